#pragma once
// The frame rate the developer tools show: the scaled frame time smoothed over
// recent frames, shown as whole frames a second. A stopped clock (time scale 0)
// keeps the last figure; before the first frame the figure is 0.

#include <string>

namespace ZendricCore {

class FrameRateMeter {
public:
    // Once a frame, with the frame's scaled time in seconds.
    void AddFrame(float deltaSeconds);
    float smoothedFrameTime() const { return smoothed_; }
    // 1 / smoothed frame time, rounded to a whole number; 0 before any frame.
    int FramesPerSecond() const;
    // "FPS:" and the frame rate.
    std::string FpsText() const;

private:
    float smoothed_ = 0;
};

}  // namespace ZendricCore

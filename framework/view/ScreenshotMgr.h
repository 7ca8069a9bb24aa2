#pragma once
// Saves the rendered screen as a PNG file. CaptureScreenshot lets the engine
// capture the whole screen into "Screenshot.png" in the folder it keeps
// captures in; CustomCaptureScreenshot reads the design-sized rectangle
// (720 x 1280 from the lower-left corner, whatever the screen's size) as
// 24-bit colour, encodes it itself and replaces "Screenshot.png" in the folder
// formed from the application's data path with every "Assets" taken out.
//
// Both wait for the end of the current frame, so the picture holds every
// camera and the UI of that frame; each call is its own routine, and of two
// in one frame the later write wins. Neither checks anything beforehand: a
// rectangle the screen cannot give, or a file that cannot be written, ends the
// routine with the engine's or the file system's error line and no file.

#include <string>

#include "engine/scene/Routine.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class ScreenshotMgr : public BaseMonoMgr<ScreenshotMgr> {
public:
    ScreenshotMgr();

    const std::string fileName = "Screenshot.png";
    const int captureX = 0;
    const int captureY = 0;
    const int captureWidth;
    const int captureHeight;

    void CaptureScreenshot();
    void CustomCaptureScreenshot();

    // Where the custom capture writes.
    std::string CustomCapturePath() const;

private:
    engine::Routine CaptureRoutine();
    engine::Routine CustomCaptureRoutine();
};

}  // namespace ZendricCore

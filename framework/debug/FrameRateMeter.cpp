#include "framework/debug/FrameRateMeter.h"

#include <cmath>

namespace ZendricCore {

namespace {
// The share of a new frame in the smoothed time: about the last ten frames count.
constexpr float NewFrameWeight = 0.2f;
}  // namespace

void FrameRateMeter::AddFrame(float deltaSeconds) {
    if (deltaSeconds <= 0) return;
    smoothed_ = smoothed_ <= 0 ? deltaSeconds : smoothed_ + (deltaSeconds - smoothed_) * NewFrameWeight;
}

int FrameRateMeter::FramesPerSecond() const {
    return smoothed_ > 0 ? static_cast<int>(std::lround(1.0f / smoothed_)) : 0;
}

std::string FrameRateMeter::FpsText() const { return "FPS:" + std::to_string(FramesPerSecond()); }

}  // namespace ZendricCore

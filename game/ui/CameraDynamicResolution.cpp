/*
 * Samples frame times on each update and steps the render scale when a button is pressed, then
 * shows both in one status text. Update and Press meet only in the stored scales: Press changes
 * them and resizes the buffers, and the next update that gets past the first two frames writes
 * them into the text.
 */
#include "game/ui/CameraDynamicResolution.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/runtime/DynamicResolution.h"
#include "engine/runtime/FrameTimings.h"
#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/util/math/NumberFormat.h"

namespace ProjectApp {

using ZendricCore::FixedPointText;

const char* CameraDynamicResolution::ButtonTitle(Button button) {
    return button == Button::Lower ? "--" : "++";
}

void CameraDynamicResolution::Update() {
    ++frameCount_;
    if (frameCount_ <= 2) return;
    engine::Host& host = owner()->host();
    engine::frameTimings::CaptureFrameTimings(host);
    const std::vector<engine::FrameTiming> timings = engine::frameTimings::GetLatestTimings(2);
    if (timings.size() < 2) {
        ZendricCore::LogUtil::LogFormat("Skipping frame {0}, didn't get enough frame timings.", frameCount_);
    } else {
        // The front entry is the newest timing; the second one serves only as proof that enough
        // frames were captured.
        gpuFrameTime_ = timings.front().gpuFrameTime;
        cpuFrameTime_ = timings.front().cpuFrameTime;
    }
    RebuildStatus();
}

void CameraDynamicResolution::Press(Button button) {
    const float oldWidth = widthScale_;
    const float oldHeight = heightScale_;
    if (button == Button::Lower) {
        // Each side is clamped on its own. With the default limits, a width of 0.15 steps down to
        // 0.1 rather than 0.05, and another press leaves it there.
        widthScale_ = std::max(minResolutionWidthScale, widthScale_ - scaleWidthIncrement);
        heightScale_ = std::max(minResolutionHeightScale, heightScale_ - scaleHeightIncrement);
    } else {
        widthScale_ = std::min(maxResolutionWidthScale, widthScale_ + scaleWidthIncrement);
        heightScale_ = std::min(maxResolutionHeightScale, heightScale_ + scaleHeightIncrement);
    }
    // At a limit both scales come back unchanged, so repeated presses there cause no further
    // resize.
    if (widthScale_ != oldWidth || heightScale_ != oldHeight) ModifiedResolution(widthScale_, heightScale_);
}

void CameraDynamicResolution::ModifiedResolution(float widthScale, float heightScale) {
    engine::dynamicResolution::ResizeBuffers(widthScale, heightScale);
}

void CameraDynamicResolution::RebuildStatus() {
    const engine::DeviceFacts& device = owner()->host().device();
    // These factors come from the engine, not from widthScale_ and heightScale_, so the text can
    // show a requested scale beside a different applied one.
    const float widthFactor = engine::dynamicResolution::WidthScaleFactor();
    const float heightFactor = engine::dynamicResolution::HeightScaleFactor();
    // In single precision, as the engine multiplies: 0.1 x 720 is 72, not 73.
    const float scaledWidth = std::ceil(widthFactor * static_cast<float>(device.screenWidth));
    const float scaledHeight = std::ceil(heightFactor * static_cast<float>(device.screenHeight));
    statusText_ = "Scale: " + FixedPointText(widthScale_, 3) + "x" + FixedPointText(heightScale_, 3) +
                  "\nResolution: " + FixedPointText(scaledWidth, 3) + "x" + FixedPointText(scaledHeight, 3) +
                  "\nScaleFactor: " + FixedPointText(widthFactor, 3) + "x" + FixedPointText(heightFactor, 3) +
                  "\nGPU: " + FixedPointText(gpuFrameTime_, 3) + " CPU: " + FixedPointText(cpuFrameTime_, 3);
}

}  // namespace ProjectApp

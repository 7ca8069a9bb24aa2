#pragma once
// A tuning aid for devices with dynamic resolution, carried by a scene's
// camera object when a developer wants it: it reads the engine's frame
// timings every frame and lets the render buffers be scaled down and up
// while the game runs.
//
// From its third frame on, each frame it captures the engine's frame timings
// and asks for the latest two: with fewer than two it logs "Skipping frame
// {0}, didn't get enough frame timings." with its frame count and keeps the
// previous times, else it keeps the newest timing's GPU and CPU times. Then
// it rebuilds its status text: the current scales, the scaled resolution
// (each side the ceiling of the engine's scale factor times the screen's
// side), the engine's scale factors and the two times, every number with
// three decimals.
//
// Its controls are the two buttons "--" (both scales down by their
// increments, not below the minimums) and "++" (up, not above the maximums)
// beside a label showing the status text; when a press changes a scale, the
// engine's dynamic-resolution buffers are resized to the new scales. The host
// draws no immediate-mode controls, so the component holds them as state:
// Press runs a button, statusText is the label.

#include <string>

#include "engine/scene/SceneObject.h"

namespace ProjectApp {

class CameraDynamicResolution : public engine::Cloneable<CameraDynamicResolution> {
public:
    enum class Button { Lower, Raise };
    static const char* ButtonTitle(Button button);

    float maxResolutionWidthScale = 1;
    float maxResolutionHeightScale = 1;
    float minResolutionWidthScale = 0.1f;
    float minResolutionHeightScale = 0.1f;
    float scaleWidthIncrement = 0.1f;
    float scaleHeightIncrement = 0.1f;

    float widthScale() const { return widthScale_; }
    float heightScale() const { return heightScale_; }
    double gpuFrameTime() const { return gpuFrameTime_; }
    double cpuFrameTime() const { return cpuFrameTime_; }
    const std::string& statusText() const { return statusText_; }

    void Update() override;
    void Press(Button button);
    // Resizes the engine's buffers to these scales, leaving the current scales as they are.
    void ModifiedResolution(float widthScale, float heightScale);

private:
    void RebuildStatus();

    float widthScale_ = 1;
    float heightScale_ = 1;
    double gpuFrameTime_ = 0;
    double cpuFrameTime_ = 0;
    int frameCount_ = 0;
    std::string statusText_;
};

}  // namespace ProjectApp

#pragma once
// The component on a camera that drives mipmap streaming for what the camera
// sees. Headless nothing is streamed; the settings are kept for code and tests.

#include "engine/scene/SceneObject.h"

namespace engine {

class MipStreamingController : public Cloneable<MipStreamingController> {
public:
    // Added to the mip level chosen for every texture this camera sees.
    float streamingMipmapBias = 0;
};

}  // namespace engine

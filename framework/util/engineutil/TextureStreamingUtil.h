#pragma once
// The engine's mipmap streaming controls: a texture's requested level and
// bias, and the streaming controller a camera carries.

#include "engine/media/BlockTexture.h"
#include "engine/media/MipStreamingController.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

namespace TextureStreamingUtil {

// Asks for the texture to be streamed at that mipmap level.
void RequestMip(engine::BlockTexture& texture, int level);
// Withdraws the request.
void ClearRequestedMip(engine::BlockTexture& texture);
// Adds delta to the texture's mipmap bias.
void AddMipBias(engine::BlockTexture& texture, int delta);
// The streaming controller added to the object (a camera); null for no object.
engine::MipStreamingController* AddStreamingController(engine::SceneObject* sceneObject);

}  // namespace TextureStreamingUtil

}  // namespace ZendricCore

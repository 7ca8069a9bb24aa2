/*
 * Thin forwarding to the engine's texture and scene objects, with no state of its own.
 */
#include "framework/util/engineutil/TextureStreamingUtil.h"

namespace ZendricCore::TextureStreamingUtil {

void RequestMip(engine::BlockTexture& texture, int level) { texture.RequestMipmapLevel(level); }

void ClearRequestedMip(engine::BlockTexture& texture) { texture.ClearRequestedMipmapLevel(); }

// Changes the current bias, so calls add up: a delta of 1 twice raises it by 2, and -2 then undoes
// both.
void AddMipBias(engine::BlockTexture& texture, int delta) { texture.mipMapBias += static_cast<float>(delta); }

engine::MipStreamingController* AddStreamingController(engine::SceneObject* sceneObject) {
    if (!sceneObject) return nullptr;
    return sceneObject->AddComponent<engine::MipStreamingController>();
}

}  // namespace ZendricCore::TextureStreamingUtil

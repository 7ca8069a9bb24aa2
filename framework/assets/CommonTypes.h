#pragma once
// The engine type of each asset kind, the table the asset loaders name when
// they load by kind. Entry n is the type of AssetType n: any engine object
// (Generic, and Object again), the scene-object template (Prefab, and
// GameObject again: a new scene object is made from the template), sprite,
// texture, audio clip, text asset, material, shader, font, video clip,
// animation controller and data asset. The first entry, the most general
// type, is the type of a request that names no kind (CommonTypeOf of a kind
// outside the table).
//
// A callback load of a sprite reads the template that carries it
// (CallbackReadType); a direct load reads the sprite asset itself.

#include <array>
#include <cstddef>

#include "engine/io/DataAsset.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/Audio.h"
#include "engine/media/Font.h"
#include "engine/media/Material.h"
#include "engine/media/Shader.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"
#include "engine/media/VideoClip.h"
#include "framework/assets/AssetType.h"
#include "framework/assets/EngineAssetType.h"

namespace ZendricCore {

inline constexpr std::array<EngineAssetType, 14> CommonTypes = {
    EngineAssetType::Of<engine::Asset>(),
    EngineAssetType::Of<engine::Asset>(),
    EngineAssetType::Of<engine::ObjectTemplate>(),
    EngineAssetType::Of<engine::ObjectTemplate>(),
    EngineAssetType::Of<engine::Sprite>(),
    EngineAssetType::Of<engine::Texture>(),
    EngineAssetType::Of<engine::AudioClip>(),
    EngineAssetType::Of<engine::TextAsset>(),
    EngineAssetType::Of<engine::Material>(),
    EngineAssetType::Of<engine::Shader>(),
    EngineAssetType::Of<engine::Font>(),
    EngineAssetType::Of<engine::VideoClip>(),
    EngineAssetType::Of<engine::AnimatorController>(),
    EngineAssetType::Of<engine::DataAsset>(),
};

// The kind's entry; the first entry for a kind outside the table.
constexpr EngineAssetType CommonTypeOf(AssetType kind) {
    const auto index = static_cast<size_t>(kind);
    return index < CommonTypes.size() ? CommonTypes[index] : CommonTypes.front();
}

// What a callback load of the kind reads from a bundle or the resources.
constexpr EngineAssetType CallbackReadType(AssetType kind) {
    return CommonTypeOf(kind == AssetType::Sprite ? AssetType::Prefab : kind);
}

}  // namespace ZendricCore

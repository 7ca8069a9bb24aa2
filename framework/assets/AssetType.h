#pragma once
// The kinds of asset a load asks for. The kind decides which engine type is
// read and what the caller receives (AssetKindTraits). Lists of assets to load
// (the permanent list, preload lists) use Object to ScriptableObject only.

#include <cstdint>
#include <map>
#include <string>

namespace ZendricCore {

enum class AssetType : std::int32_t {
    Generic = 0,  // the type given by the caller of a generic load
    Object = 1,
    Prefab = 2,
    GameObject = 3,
    Sprite = 4,
    Texture = 5,
    AudioClip = 6,
    TextAsset = 7,
    Material = 8,
    Shader = 9,
    Font = 10,
    VideoClip = 11,
    RuntimeAnimatorController = 12,
    ScriptableObject = 13,
};

// Whether the kind may stand in a list of assets to load (1 to 13).
constexpr bool IsListAssetType(AssetType type) {
    return type >= AssetType::Object && type <= AssetType::ScriptableObject;
}

// A list of assets to load: resource path to kind.
using AssetList = std::map<std::string, AssetType, std::less<>>;

}  // namespace ZendricCore

#pragma once
// What each asset kind reads from the engine and hands to the caller:
//   Engine  - the engine type asked of the built-in resources;
//   Cached  - the type a cache entry of the kind is read as;
//   Result  - what a load of the kind returns or calls back with.
// A template kind (Prefab, GameObject, Sprite) reads the object template;
// GameObject hands a new scene object made from it and Sprite the sprite of
// its sprite renderer.

#include <functional>
#include <memory>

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

namespace ZendricCore {

template <typename T>
using AssetCallback = std::function<void(std::shared_ptr<const T>)>;
using AnyAssetCallback = AssetCallback<engine::Asset>;

// The kinds whose engine type is the kind's own type.
template <typename T>
struct PlainAssetKind {
    using Engine = T;
    using Cached = T;
    using Result = std::shared_ptr<const T>;
    static Result FromLoaded(const std::shared_ptr<const Engine>& loaded) { return loaded; }
    static Result FromCached(const std::shared_ptr<const Cached>& cached) { return cached; }
};

template <AssetType K>
struct AssetKindTraits;

template <>
struct AssetKindTraits<AssetType::Object> : PlainAssetKind<engine::Asset> {};
template <>
struct AssetKindTraits<AssetType::Prefab> : PlainAssetKind<engine::ObjectTemplate> {};
template <>
struct AssetKindTraits<AssetType::GameObject> {
    using Engine = engine::ObjectTemplate;
    using Cached = engine::ObjectTemplate;
    using Result = engine::SceneObject*;
    static Result FromLoaded(const std::shared_ptr<const Engine>& prefab) {
        return prefab ? prefab->Instantiate() : nullptr;
    }
    static Result FromCached(const std::shared_ptr<const Cached>& prefab) { return FromLoaded(prefab); }
};
template <>
struct AssetKindTraits<AssetType::Sprite> {
    using Engine = engine::ObjectTemplate;
    using Cached = engine::Sprite;
    using Result = std::shared_ptr<const engine::Sprite>;
    static Result FromLoaded(const std::shared_ptr<const Engine>& prefab) {
        return prefab ? engine::Sprite::FromTemplate(*prefab) : nullptr;
    }
    static Result FromCached(const std::shared_ptr<const Cached>& sprite) { return sprite; }
};
template <>
struct AssetKindTraits<AssetType::Texture> : PlainAssetKind<engine::Texture> {};
template <>
struct AssetKindTraits<AssetType::AudioClip> : PlainAssetKind<engine::AudioClip> {};
template <>
struct AssetKindTraits<AssetType::TextAsset> : PlainAssetKind<engine::TextAsset> {};
template <>
struct AssetKindTraits<AssetType::Material> : PlainAssetKind<engine::Material> {};
template <>
struct AssetKindTraits<AssetType::Shader> : PlainAssetKind<engine::Shader> {};
template <>
struct AssetKindTraits<AssetType::Font> : PlainAssetKind<engine::Font> {};
template <>
struct AssetKindTraits<AssetType::VideoClip> : PlainAssetKind<engine::VideoClip> {};
template <>
struct AssetKindTraits<AssetType::RuntimeAnimatorController> : PlainAssetKind<engine::AnimatorController> {};
template <>
struct AssetKindTraits<AssetType::ScriptableObject> : PlainAssetKind<engine::DataAsset> {};

template <AssetType K>
using KindResult = typename AssetKindTraits<K>::Result;
template <AssetType K>
using KindCallback = std::function<void(KindResult<K>)>;

// A completion that hands a loaded object to a kind's callback in the kind's
// form (nothing when the object is not of the kind's engine type).
using LoadedObjectCallback = std::function<void(const engine::AssetPtr&)>;
template <AssetType K>
LoadedObjectCallback CompletionOfKind(KindCallback<K> callback) {
    using Traits = AssetKindTraits<K>;
    return [callback = std::move(callback)](const engine::AssetPtr& loaded) {
        callback(Traits::FromLoaded(std::dynamic_pointer_cast<const typename Traits::Engine>(loaded)));
    };
}
// The same for a generic load of engine type T: the object as T.
template <typename T>
LoadedObjectCallback CompletionOfType(AssetCallback<T> callback) {
    return [callback = std::move(callback)](const engine::AssetPtr& loaded) {
        callback(std::dynamic_pointer_cast<const T>(loaded));
    };
}

// The kind an object-callback or object-returning load reads for a type. An
// engine object cannot be a new scene object (it is no asset, and one handed
// into an asset cache would sit in the scene unowned), so GameObject reads and
// hands on the template; whoever needs a scene object makes it from that.
constexpr AssetType ObjectFormOf(AssetType type) {
    return type == AssetType::GameObject ? AssetType::Prefab : type;
}

// Calls fn.template operator()<K>() with the kind as a constant; false (fn not
// called) for a type outside 1 to 13.
template <typename F>
bool VisitListAssetType(AssetType type, F&& fn) {
    switch (type) {
        case AssetType::Object: fn.template operator()<AssetType::Object>(); return true;
        case AssetType::Prefab: fn.template operator()<AssetType::Prefab>(); return true;
        case AssetType::GameObject: fn.template operator()<AssetType::GameObject>(); return true;
        case AssetType::Sprite: fn.template operator()<AssetType::Sprite>(); return true;
        case AssetType::Texture: fn.template operator()<AssetType::Texture>(); return true;
        case AssetType::AudioClip: fn.template operator()<AssetType::AudioClip>(); return true;
        case AssetType::TextAsset: fn.template operator()<AssetType::TextAsset>(); return true;
        case AssetType::Material: fn.template operator()<AssetType::Material>(); return true;
        case AssetType::Shader: fn.template operator()<AssetType::Shader>(); return true;
        case AssetType::Font: fn.template operator()<AssetType::Font>(); return true;
        case AssetType::VideoClip: fn.template operator()<AssetType::VideoClip>(); return true;
        case AssetType::RuntimeAnimatorController:
            fn.template operator()<AssetType::RuntimeAnimatorController>();
            return true;
        case AssetType::ScriptableObject: fn.template operator()<AssetType::ScriptableObject>(); return true;
        case AssetType::Generic: break;
    }
    return false;
}

}  // namespace ZendricCore

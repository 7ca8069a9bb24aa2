#pragma once
// The loads named by asset kind (LoadTexture, SyncLoadFont, ...) that every
// loader of the resource family offers, each one the loader's own kind load
// for that kind. A loader derives from NamedKindLoads<itself> and provides
//     template <AssetType K> void LoadKind(path, KindCallback<K>, bool sync);
//     template <AssetType K> KindResult<K> SyncLoadKind(path);
// so that the thirteen callback and thirteen direct loads are written once.

#include <string_view>
#include <utility>

#include "framework/assets/AssetKindTraits.h"

namespace ZendricCore {

template <typename Loader>
class NamedKindLoads {
public:
    void LoadObject(std::string_view p, KindCallback<AssetType::Object> cb, bool sync) {
        Forward<AssetType::Object>(p, std::move(cb), sync);
    }
    void LoadPrefab(std::string_view p, KindCallback<AssetType::Prefab> cb, bool sync) {
        Forward<AssetType::Prefab>(p, std::move(cb), sync);
    }
    void LoadGameObject(std::string_view p, KindCallback<AssetType::GameObject> cb, bool sync) {
        Forward<AssetType::GameObject>(p, std::move(cb), sync);
    }
    void LoadSprite(std::string_view p, KindCallback<AssetType::Sprite> cb, bool sync) {
        Forward<AssetType::Sprite>(p, std::move(cb), sync);
    }
    void LoadTexture(std::string_view p, KindCallback<AssetType::Texture> cb, bool sync) {
        Forward<AssetType::Texture>(p, std::move(cb), sync);
    }
    void LoadAudioClip(std::string_view p, KindCallback<AssetType::AudioClip> cb, bool sync) {
        Forward<AssetType::AudioClip>(p, std::move(cb), sync);
    }
    void LoadTextAsset(std::string_view p, KindCallback<AssetType::TextAsset> cb, bool sync) {
        Forward<AssetType::TextAsset>(p, std::move(cb), sync);
    }
    void LoadMaterial(std::string_view p, KindCallback<AssetType::Material> cb, bool sync) {
        Forward<AssetType::Material>(p, std::move(cb), sync);
    }
    void LoadShader(std::string_view p, KindCallback<AssetType::Shader> cb, bool sync) {
        Forward<AssetType::Shader>(p, std::move(cb), sync);
    }
    void LoadFont(std::string_view p, KindCallback<AssetType::Font> cb, bool sync) {
        Forward<AssetType::Font>(p, std::move(cb), sync);
    }
    void LoadVideoClip(std::string_view p, KindCallback<AssetType::VideoClip> cb, bool sync) {
        Forward<AssetType::VideoClip>(p, std::move(cb), sync);
    }
    void LoadAnimatorController(std::string_view p, KindCallback<AssetType::RuntimeAnimatorController> cb, bool sync) {
        Forward<AssetType::RuntimeAnimatorController>(p, std::move(cb), sync);
    }
    void LoadScriptableObject(std::string_view p, KindCallback<AssetType::ScriptableObject> cb, bool sync) {
        Forward<AssetType::ScriptableObject>(p, std::move(cb), sync);
    }

    KindResult<AssetType::Object> SyncLoadObject(std::string_view p) { return ForwardSync<AssetType::Object>(p); }
    KindResult<AssetType::Prefab> SyncLoadPrefab(std::string_view p) { return ForwardSync<AssetType::Prefab>(p); }
    // A new scene object made from SyncLoadPrefab(path); null without a template.
    engine::SceneObject* SyncLoadGameObject(std::string_view p) {
        return AssetKindTraits<AssetType::GameObject>::FromLoaded(SyncLoadPrefab(p));
    }
    KindResult<AssetType::Sprite> SyncLoadSprite(std::string_view p) { return ForwardSync<AssetType::Sprite>(p); }
    KindResult<AssetType::Texture> SyncLoadTexture(std::string_view p) { return ForwardSync<AssetType::Texture>(p); }
    KindResult<AssetType::AudioClip> SyncLoadAudioClip(std::string_view p) { return ForwardSync<AssetType::AudioClip>(p); }
    KindResult<AssetType::TextAsset> SyncLoadTextAsset(std::string_view p) { return ForwardSync<AssetType::TextAsset>(p); }
    KindResult<AssetType::Material> SyncLoadMaterial(std::string_view p) { return ForwardSync<AssetType::Material>(p); }
    KindResult<AssetType::Shader> SyncLoadShader(std::string_view p) { return ForwardSync<AssetType::Shader>(p); }
    KindResult<AssetType::Font> SyncLoadFont(std::string_view p) { return ForwardSync<AssetType::Font>(p); }
    KindResult<AssetType::VideoClip> SyncLoadVideoClip(std::string_view p) { return ForwardSync<AssetType::VideoClip>(p); }
    KindResult<AssetType::RuntimeAnimatorController> SyncLoadAnimatorController(std::string_view p) {
        return ForwardSync<AssetType::RuntimeAnimatorController>(p);
    }
    KindResult<AssetType::ScriptableObject> SyncLoadScriptableObject(std::string_view p) {
        return ForwardSync<AssetType::ScriptableObject>(p);
    }

private:
    template <AssetType K>
    void Forward(std::string_view p, KindCallback<K> cb, bool sync) {
        static_cast<Loader&>(*this).template LoadKind<K>(p, std::move(cb), sync);
    }
    template <AssetType K>
    KindResult<K> ForwardSync(std::string_view p) {
        return static_cast<Loader&>(*this).template SyncLoadKind<K>(p);
    }
};

}  // namespace ZendricCore

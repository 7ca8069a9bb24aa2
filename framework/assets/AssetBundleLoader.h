#pragma once
// Loads assets out of bundles by (bundle name, asset name): direct loads that
// return the asset at once, and callback loads that call back at once (sync
// flag set) or once the bundle and the asset are read in the background. A
// bundle is loaded with its dependencies first (the manifest's full list), and
// every asset handed out adds a reference to its bundle (AssetBundleMgr).
//
// Callback loads of one bundle share one routine through the bundle's pending
// list: they are served in the order they were asked. A dependency that
// another routine is loading is awaited (checked once per frame) rather than
// opened again; every such wait ends when the other load ends, loaded or not.
//
// No file is opened twice: a background open of a bundle that is already
// being opened waits for that open, and a direct load that needs a bundle
// (the bundle itself or one of its dependencies) whose background open is
// under way gives nothing with the error "[AssetBundleLoader]SyncLoadBundle
// Error: Loading In Background " + name, taking no reference; the background
// load goes on and serves its own requests.
//
// Failures give nothing, never a crash: an unknown name ("[AssetBundleMgr]
// GetCheckABPakName Error:"), a bundle that cannot be made complete
// ("[AssetBundleLoader]SyncGetAssetBundle Error: " / "OnGetAssetBundle Error:
// Dependency Incomplete "), a missing asset ("[AssetBundleLoader]Loaded Asset
// Is Null:{0}->{1}", the bundle still gains its reference), and a record whose
// file the engine could not open (its loads give nothing with the missing-asset
// error and "[AssetBundleLoader]Bundle Not Open:" + name).
//
// A component singleton under "[Loader]": the background loads are routines
// of its object. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/AssetBundle.h"
#include "engine/scene/Routine.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/assets/AssetKindTraits.h"
#include "framework/assets/AssetLoadRequest.h"
#include "framework/assets/EngineAssetType.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class AssetBundleLoader : public SingletonMono<AssetBundleLoader> {
public:
    const char* RootName() const override { return "[Loader]"; }

    // ---- callback loads (bundle name, asset name, callback, sync flag) ----
    template <AssetType K>
    void LoadKind(std::string_view bundle, std::string_view asset, KindCallback<K> callback, bool sync) {
        StartRequest(bundle, asset, AssetLoadRequest::OfKind<K>(std::move(callback), sync));
    }
    template <typename T>
    void Load(std::string_view bundle, std::string_view asset, AssetCallback<T> callback, bool sync) {
        StartRequest(bundle, asset, AssetLoadRequest::OfType<T>(std::move(callback), sync));
    }
    void LoadObject(std::string_view b, std::string_view a, KindCallback<AssetType::Object> cb, bool sync) {
        LoadKind<AssetType::Object>(b, a, std::move(cb), sync);
    }
    void LoadPrefab(std::string_view b, std::string_view a, KindCallback<AssetType::Prefab> cb, bool sync) {
        LoadKind<AssetType::Prefab>(b, a, std::move(cb), sync);
    }
    void LoadGameObject(std::string_view b, std::string_view a, KindCallback<AssetType::GameObject> cb, bool sync) {
        LoadKind<AssetType::GameObject>(b, a, std::move(cb), sync);
    }
    // Loads the template that carries the sprite and hands on its sprite.
    void LoadSprite(std::string_view b, std::string_view a, KindCallback<AssetType::Sprite> cb, bool sync) {
        LoadKind<AssetType::Sprite>(b, a, std::move(cb), sync);
    }
    void LoadTexture(std::string_view b, std::string_view a, KindCallback<AssetType::Texture> cb, bool sync) {
        LoadKind<AssetType::Texture>(b, a, std::move(cb), sync);
    }
    void LoadAudioClip(std::string_view b, std::string_view a, KindCallback<AssetType::AudioClip> cb, bool sync) {
        LoadKind<AssetType::AudioClip>(b, a, std::move(cb), sync);
    }
    void LoadTextAsset(std::string_view b, std::string_view a, KindCallback<AssetType::TextAsset> cb, bool sync) {
        LoadKind<AssetType::TextAsset>(b, a, std::move(cb), sync);
    }
    void LoadMaterial(std::string_view b, std::string_view a, KindCallback<AssetType::Material> cb, bool sync) {
        LoadKind<AssetType::Material>(b, a, std::move(cb), sync);
    }
    void LoadShader(std::string_view b, std::string_view a, KindCallback<AssetType::Shader> cb, bool sync) {
        LoadKind<AssetType::Shader>(b, a, std::move(cb), sync);
    }
    void LoadFont(std::string_view b, std::string_view a, KindCallback<AssetType::Font> cb, bool sync) {
        LoadKind<AssetType::Font>(b, a, std::move(cb), sync);
    }
    void LoadVideoClip(std::string_view b, std::string_view a, KindCallback<AssetType::VideoClip> cb, bool sync) {
        LoadKind<AssetType::VideoClip>(b, a, std::move(cb), sync);
    }
    void LoadAnimatorController(std::string_view b, std::string_view a,
                                KindCallback<AssetType::RuntimeAnimatorController> cb, bool sync) {
        LoadKind<AssetType::RuntimeAnimatorController>(b, a, std::move(cb), sync);
    }
    void LoadScriptableObject(std::string_view b, std::string_view a, KindCallback<AssetType::ScriptableObject> cb,
                              bool sync) {
        LoadKind<AssetType::ScriptableObject>(b, a, std::move(cb), sync);
    }

    // ---- direct loads (bundle name, asset name): the asset or nothing ----
    template <typename T>
    std::shared_ptr<const T> SyncLoad(std::string_view bundle, std::string_view asset) {
        const std::optional<std::string> checked = AssetBundleMgr::Instance().GetCheckABPakName(bundle);
        if (!checked) return nullptr;
        return std::dynamic_pointer_cast<const T>(SyncGetAsset(*checked, asset, EngineAssetType::Of<T>()));
    }
    std::shared_ptr<const engine::Asset> SyncLoadObject(std::string_view b, std::string_view a) {
        return SyncLoad<engine::Asset>(b, a);
    }
    std::shared_ptr<const engine::ObjectTemplate> SyncLoadPrefab(std::string_view b, std::string_view a) {
        return SyncLoad<engine::ObjectTemplate>(b, a);
    }
    // The bundle's sprite asset itself.
    std::shared_ptr<const engine::Sprite> SyncLoadSprite(std::string_view b, std::string_view a) {
        return SyncLoad<engine::Sprite>(b, a);
    }
    std::shared_ptr<const engine::Texture> SyncLoadTexture(std::string_view b, std::string_view a) {
        return SyncLoad<engine::Texture>(b, a);
    }
    std::shared_ptr<const engine::AudioClip> SyncLoadAudioClip(std::string_view b, std::string_view a) {
        return SyncLoad<engine::AudioClip>(b, a);
    }
    std::shared_ptr<const engine::TextAsset> SyncLoadTextAsset(std::string_view b, std::string_view a) {
        return SyncLoad<engine::TextAsset>(b, a);
    }
    std::shared_ptr<const engine::Material> SyncLoadMaterial(std::string_view b, std::string_view a) {
        return SyncLoad<engine::Material>(b, a);
    }
    std::shared_ptr<const engine::Shader> SyncLoadShader(std::string_view b, std::string_view a) {
        return SyncLoad<engine::Shader>(b, a);
    }
    std::shared_ptr<const engine::Font> SyncLoadFont(std::string_view b, std::string_view a) {
        return SyncLoad<engine::Font>(b, a);
    }
    std::shared_ptr<const engine::VideoClip> SyncLoadVideoClip(std::string_view b, std::string_view a) {
        return SyncLoad<engine::VideoClip>(b, a);
    }
    std::shared_ptr<const engine::AnimatorController> SyncLoadAnimatorController(std::string_view b,
                                                                                 std::string_view a) {
        return SyncLoad<engine::AnimatorController>(b, a);
    }
    std::shared_ptr<const engine::DataAsset> SyncLoadScriptableObject(std::string_view b, std::string_view a) {
        return SyncLoad<engine::DataAsset>(b, a);
    }

    // Opens bundle root + name at once: no record, no dependencies; null when it cannot be opened.
    static std::shared_ptr<engine::AssetBundle> SyncLoadSingleAB(std::string_view name);
    // The asset of type T from an open bundle; the missing-asset error when there is none.
    template <typename T>
    static std::shared_ptr<const T> SyncLoadAssetFormAB(engine::AssetBundle& bundle, std::string_view asset) {
        auto loaded = bundle.LoadAsset<T>(asset);
        CheckLoadedAsset(loaded.get(), bundle.name(), asset);
        return loaded;
    }
    // The same after opening bundle root + name (no record; the bundle stays open while the asset is held).
    template <typename T>
    static std::shared_ptr<const T> SyncLoadAssetFormAB(std::string_view bundleName, std::string_view asset) {
        std::shared_ptr<engine::AssetBundle> bundle = SyncLoadSingleAB(bundleName);
        if (!bundle) {
            CheckLoadedAsset(nullptr, bundleName, asset);
            return nullptr;
        }
        return SyncLoadAssetFormAB<T>(*bundle, asset);
    }

    // Logs "[AssetBundleLoader]Loaded Asset Is Null:{0}->{1}" when the asset is missing.
    static void CheckLoadedAsset(const void* asset, std::string_view bundleName, std::string_view assetName);

private:
    void StartRequest(std::string_view bundle, std::string_view asset, AssetLoadRequest request);
    // The asset of a checked bundle name at once, loading the bundle with its dependencies when needed.
    engine::AssetPtr SyncGetAsset(const std::string& name, std::string_view asset,
                                  EngineAssetType asType);
    void SyncLoadBundle(AssetBundleMgr& mgr, const std::string& name);
    void SyncLoadDependencies(AssetBundleMgr& mgr, const std::string& name);
    // True when the bundle or one of its dependencies is being opened in the background.
    static bool NeedsBackgroundOpen(const AssetBundleMgr& mgr, const std::string& name);

    engine::Routine ServeRequestsRoutine(std::shared_ptr<AssetBundleMgr> mgr, std::string name);
    engine::Routine LoadBundleRoutine(std::shared_ptr<AssetBundleMgr> mgr, std::string name);
    engine::Routine LoadDependencyBundleRoutine(std::shared_ptr<AssetBundleMgr> mgr, std::string name);
    engine::Routine LoadDependenciesRoutine(std::shared_ptr<AssetBundleMgr> mgr, std::string name);
};

}  // namespace ZendricCore

#pragma once
// The one resource manager: owns the permanent list, the shared cache and the
// dynamic cache of loaded assets, and the loader shared by the framework's own
// services. Every load ends here and is forwarded to ResourcesLoader; features
// load through an owner loader (AssetLoader, DynamicAssetLoader), which looks
// in these caches first.
//
// Cache rules: adding never replaces (the first object stored under a path
// stays until the path is removed or the dynamic cache is emptied), and an
// empty result is an entry like any other. The shared cache survives scene
// changes; the dynamic cache is emptied at each one. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "engine/io/AsyncOperation.h"
#include "framework/assets/AssetKindTraits.h"
#include "framework/assets/AssetType.h"
#include "framework/assets/NamedKindLoads.h"
#include "framework/assets/ResourcesLoader.h"
#include "framework/assets/TextureMapData.h"
#include "framework/core/Singleton.h"

namespace engine {
class GuiPackage;
}

namespace ZendricCore {

class AssetLoader;

class ResMgr : public BaseMgr<ResMgr>,
               public NamedKindLoads<ResMgr>,
               public std::enable_shared_from_this<ResMgr> {
public:
    using Cache = std::map<std::string, engine::AssetPtr, std::less<>>;

    ResMgr();
    ~ResMgr() override;

    void Construct() override {}
    // Base dispose, then the shared loader's dispose; both caches are emptied.
    void Dispose() override;

    // AssetsInit: posts AppMsg 7 before it returns.
    void InitAssets();
    // PermanentAssetsInit: loads the permanent list into the shared cache, then
    // builds the permanent assets, runs the permanent-clips hook and posts AppMsg 8.
    void LoadPermanentAssets();
    void SetPermanentAssets(AssetList list) { permanent_ = std::move(list); }
    AssetList& GetPermanentAssets() { return permanent_; }

    // Installed by the audio manager: keeps the permanent audio clips once the
    // permanent list is loaded. Process-wide, like the shared loader.
    static void SetPermanentAudioClipHook(std::function<void()> hook);

    // The loader of the framework's own services, made on first use.
    static AssetLoader& SharedLoader();
    // Disposes and forgets the shared loader; the next SharedLoader() makes a new one.
    static void DisposeSharedLoader();

    // Registers the UI package at the resource path with the UI toolkit; null when it cannot be read.
    engine::GuiPackage* AddUIPackage(std::string_view path);
    // Registers the UI package a bundle holds: its description is the bundle's text
    // asset whose name ends in ".json" (the first one, in the bundle's order), and the
    // package is known by the path "<bundle name>/<asset name without .json>". Null,
    // logged, when the bundle holds no such asset or the toolkit refuses it.
    engine::GuiPackage* AddUIPackage(engine::AssetBundle& bundle);

    // ---- loads, forwarded to ResourcesLoader ----
    template <AssetType K>
    void LoadKind(std::string_view path, KindCallback<K> callback, bool sync) {
        if (ResourcesLoader* loader = ResourcesLoader::Instance()) {
            loader->LoadKind<K>(path, std::move(callback), sync);
        } else {
            ResourcesLoader::CheckLoaded(nullptr, path);
            callback(KindResult<K>{});
        }
    }
    template <AssetType K>
    KindResult<K> SyncLoadKind(std::string_view path) {
        return ResourcesLoader::SyncLoadKind<K>(path);
    }
    template <typename T>
    void Load(std::string_view path, AssetCallback<T> callback, bool sync) {
        if (ResourcesLoader* loader = ResourcesLoader::Instance()) {
            loader->Load<T>(path, std::move(callback), sync);
        } else {
            ResourcesLoader::CheckLoaded(nullptr, path);
            callback(nullptr);
        }
    }
    template <typename T>
    std::shared_ptr<const T> SyncLoad(std::string_view path) {
        return ResourcesLoader::SyncLoad<T>(path);
    }


    // ---- shared cache ----
    // True for an entry, also an empty one.
    bool HasCachedAsset(std::string_view path) const { return shared_.contains(path); }
    // Adds only when the path has no entry.
    void AddCachedAsset(std::string_view path, engine::AssetPtr object);
    // Logs "[ResMgr]Del Cache Asset Is Null:" and the path when there is no entry.
    void RemoveCachedAsset(std::string_view path);
    // The entry as T; null when there is none, it is empty or it holds another type.
    template <typename T>
    std::shared_ptr<const T> GetCachedAsset(std::string_view path) const {
        return Entry<T>(shared_, path);
    }
    // A new scene object made from the entry's object template; null without one.
    engine::SceneObject* InstantiateCachedAsset(std::string_view path);
    std::vector<std::string> GetCachedPaths() const { return PathsOf(shared_); }

    // ---- dynamic cache (emptied at every scene change) ----
    bool HasDynamicAsset(std::string_view path) const { return dynamic_.contains(path); }
    void AddDynamicAsset(std::string_view path, engine::AssetPtr object);
    // Logs "[ResMgr]Del Dynamic Asset Cache Is Null:" and the path when there is no entry.
    void RemoveDynamicAsset(std::string_view path);
    template <typename T>
    std::shared_ptr<const T> GetDynamicAsset(std::string_view path) const {
        return Entry<T>(dynamic_, path);
    }
    std::vector<std::string> GetDynamicPaths() const { return PathsOf(dynamic_); }
    void ClearDynamicCache() { dynamic_.clear(); }

    // ---- release and unload ----
    // Scene-change hook; holds nothing to release in this system.
    void ReleaseSceneAssets() {}
    // Release hook of configuration files; they hold nothing to release in this system.
    void ReleaseAsset(std::string_view) {}
    void UnloadAsset(const engine::Asset& asset);
    // With forceCollect: a full collection and a wait for finalizers first. The
    // returned operation is done once every unreferenced asset is unloaded.
    std::shared_ptr<engine::AsyncOperation> UnloadUnusedAssets(bool forceCollect);
    std::vector<engine::AssetPtr> FindAllObjects() const;

    // ---- bundles ----
    // The bundle file name of the naming rules (BundleNameRuleLookup); empty for a path they do not cover.
    std::string GetBundleName(std::string_view path) const;
    // The bundle name and the asset name: the text after the last '/' (the whole path without one).
    void SplitAssetPath(std::string_view path, std::string& bundleName, std::string& assetName) const;
    // The packed bundle and the texture map that ResourcesLoader::DecryptSyncLoad reads
    // (PakBundleLoader gives both); none until they are set.
    void SetPakBundle(std::shared_ptr<engine::AssetBundle> bundle) { pakBundle_ = std::move(bundle); }
    engine::AssetBundle* GetPakBundle() const { return pakBundle_.get(); }
    void SetTextureMap(TextureMapData map) { textureMap_ = std::move(map); }
    const TextureMapData& GetTextureMap() const { return textureMap_; }

private:
    template <typename T>
    static std::shared_ptr<const T> Entry(const Cache& cache, std::string_view path) {
        auto it = cache.find(path);
        return it == cache.end() ? nullptr : std::dynamic_pointer_cast<const T>(it->second);
    }
    static std::vector<std::string> PathsOf(const Cache& cache);
    void OnPermanentAssetsLoaded();

    AssetList permanent_;
    Cache shared_;
    Cache dynamic_;
    std::function<void()> permanentDone_;
    std::shared_ptr<engine::AssetBundle> pakBundle_;
    TextureMapData textureMap_;  // made on the first permanent load, reused by every later one
};

}  // namespace ZendricCore

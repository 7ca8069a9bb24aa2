#pragma once
// The loader an owner (a scene class, the audio manager, the configuration
// reader, the resource manager's own services) loads through: it answers from
// the resource manager's shared cache and forwards a miss to the manager,
// recording every path it had to load so that the owner can drop exactly
// those entries from the shared cache again (ReleaseLoadedAssets).
//
// Only the caching load SyncLoad<T>(path, type) (and LoadGameObject(path),
// built on it) stores what it read in the shared cache; every other load only
// reads the cache and records its misses. A path is recorded once per missed
// load, so it can be recorded more than once. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/AssetKindTraits.h"
#include "framework/assets/NamedKindLoads.h"
#include "framework/assets/ResMgr.h"

namespace ZendricCore {

class AssetLoader : public NamedKindLoads<AssetLoader> {
public:
    static constexpr bool IsResourcesMode = true;  // every load reads the built-in resources
    static constexpr bool IsSyncMode = false;

    AssetLoader() = default;
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // The callback load of a kind: a cached path calls back at once (GameObject:
    // a new scene object from the cached template); a miss is forwarded with
    // the callback and sync flag and recorded.
    template <AssetType K>
    void LoadKind(std::string_view path, KindCallback<K> callback, bool sync) {
        ResMgr& mgr = ResMgr::Instance();
        if (mgr.HasCachedAsset(path)) {
            callback(AssetKindTraits<K>::FromCached(mgr.GetCachedAsset<typename AssetKindTraits<K>::Cached>(path)));
            return;
        }
        mgr.LoadKind<K>(path, std::move(callback), sync);
        AddLoadedPath(path);
    }
    // The direct load of a kind: cached, the entry; a miss, the manager's load, recorded, not cached.
    template <AssetType K>
    KindResult<K> SyncLoadKind(std::string_view path) {
        ResMgr& mgr = ResMgr::Instance();
        if (mgr.HasCachedAsset(path)) {
            return AssetKindTraits<K>::FromCached(mgr.GetCachedAsset<typename AssetKindTraits<K>::Cached>(path));
        }
        auto result = mgr.SyncLoadKind<K>(path);
        AddLoadedPath(path);
        return result;
    }

    // The callback load of the type, handing the result on as an engine object.
    // A type outside 1 to 13 starts no load and never calls back. GameObject
    // hands on the template (see the source).
    void Load(std::string_view path, AssetType type, AnyAssetCallback callback, bool sync);
    template <typename T>
    void Load(std::string_view path, AssetCallback<T> callback, bool sync) {
        ResMgr& mgr = ResMgr::Instance();
        if (mgr.HasCachedAsset(path)) {
            callback(mgr.GetCachedAsset<T>(path));
            return;
        }
        mgr.Load<T>(path, std::move(callback), sync);
        AddLoadedPath(path);
    }


    // The direct load of the type as an engine object; nothing for a type
    // outside 1 to 13 (GameObject: the template, as in Load).
    engine::AssetPtr SyncLoad(std::string_view path, AssetType type);
    template <typename T>
    std::shared_ptr<const T> SyncLoad(std::string_view path) {
        ResMgr& mgr = ResMgr::Instance();
        if (mgr.HasCachedAsset(path)) return mgr.GetCachedAsset<T>(path);
        auto result = mgr.SyncLoad<T>(path);
        AddLoadedPath(path);
        return result;
    }
    // The caching load: reads and stores the path when the shared cache has no
    // entry for it, then returns the entry as T.
    template <typename T>
    std::shared_ptr<const T> SyncLoad(std::string_view path, AssetType type) {
        ResMgr& mgr = ResMgr::Instance();
        if (!mgr.HasCachedAsset(path)) mgr.AddCachedAsset(path, SyncLoad(path, type));
        return mgr.GetCachedAsset<T>(path);
    }
    // A new scene object made from the template, which stays in the shared cache.
    engine::SceneObject* LoadGameObject(std::string_view path);
    using NamedKindLoads<AssetLoader>::LoadGameObject;

    template <typename T>
    std::shared_ptr<const T> GetCachedAsset(std::string_view path) const {
        return ResMgr::Instance().GetCachedAsset<T>(path);
    }
    void AddLoadedPath(std::string_view path) { loadedPaths_.emplace_back(path); }
    // Removes every recorded path from the shared cache, in order; the record stays.
    void ReleaseLoadedAssets();
    void ClearLoadedPaths() { loadedPaths_.clear(); }
    // Empties the record; the loader is not used afterwards.
    void Dispose();
    const std::vector<std::string>& loadedPaths() const { return loadedPaths_; }

private:
    std::vector<std::string> loadedPaths_;
};

}  // namespace ZendricCore

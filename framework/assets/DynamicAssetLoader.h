#pragma once
// The loader of short-lived owners (screens, UI components, object pools, the
// board's effects). The twin of AssetLoader, with one difference: what its
// direct loads read is kept in the resource manager's dynamic cache, which is
// emptied at every scene change, so later direct loads of the path in the same
// scene are answered at once, a missing asset included (it stays an empty
// entry until the scene changes). Lookups ask the dynamic cache first, then
// the shared cache. Callback loads that miss are forwarded and recorded but
// cached nowhere. Releasing the loader only forgets its paths. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/AssetKindTraits.h"
#include "framework/assets/NamedKindLoads.h"
#include "framework/assets/ResMgr.h"

namespace ZendricCore {

class DynamicAssetLoader : public NamedKindLoads<DynamicAssetLoader> {
public:
    static constexpr bool IsResourcesMode = true;  // every load reads the built-in resources
    static constexpr bool IsSyncMode = false;

    DynamicAssetLoader() = default;
    DynamicAssetLoader(const DynamicAssetLoader&) = delete;
    DynamicAssetLoader& operator=(const DynamicAssetLoader&) = delete;

    template <AssetType K>
    void LoadKind(std::string_view path, KindCallback<K> callback, bool sync) {
        using Traits = AssetKindTraits<K>;
        ResMgr& mgr = ResMgr::Instance();
        if (auto cached = Lookup<typename Traits::Cached>(mgr, path)) {
            callback(Traits::FromCached(*cached));
            return;
        }
        mgr.LoadKind<K>(path, std::move(callback), sync);
        AddLoadedPath(path);
    }
    // A miss reads through the manager, is recorded and stays in the dynamic cache.
    template <AssetType K>
    KindResult<K> SyncLoadKind(std::string_view path) {
        using Traits = AssetKindTraits<K>;
        ResMgr& mgr = ResMgr::Instance();
        if (auto cached = Lookup<typename Traits::Cached>(mgr, path)) return Traits::FromCached(*cached);
        auto result = mgr.SyncLoadKind<K>(path);
        AddLoadedPath(path);
        mgr.AddDynamicAsset(path, result);
        return result;
    }

    // As AssetLoader::Load: a type outside 1 to 13 does nothing; GameObject hands on the template.
    void Load(std::string_view path, AssetType type, AnyAssetCallback callback, bool sync);
    template <typename T>
    void Load(std::string_view path, AssetCallback<T> callback, bool sync) {
        ResMgr& mgr = ResMgr::Instance();
        if (auto cached = Lookup<T>(mgr, path)) {
            callback(*cached);
            return;
        }
        mgr.Load<T>(path, std::move(callback), sync);
        AddLoadedPath(path);
    }


    // The direct load of the type as an engine object; nothing for a type outside 1 to 13.
    engine::AssetPtr SyncLoad(std::string_view path, AssetType type);
    template <typename T>
    std::shared_ptr<const T> SyncLoad(std::string_view path) {
        ResMgr& mgr = ResMgr::Instance();
        if (auto cached = Lookup<T>(mgr, path)) return *cached;
        auto result = mgr.SyncLoad<T>(path);
        AddLoadedPath(path);
        CacheDynamicAsset(path, result);
        return result;
    }
    // The caching load: the shared entry when there is one; otherwise the direct
    // load of the type (which fills the dynamic cache), also stored in the shared cache.
    template <typename T>
    std::shared_ptr<const T> SyncLoad(std::string_view path, AssetType type) {
        ResMgr& mgr = ResMgr::Instance();
        if (!mgr.HasCachedAsset(path)) mgr.AddCachedAsset(path, SyncLoad(path, type));
        return mgr.GetCachedAsset<T>(path);
    }

    template <typename T>
    std::shared_ptr<const T> GetCachedAsset(std::string_view path) const {
        return ResMgr::Instance().GetCachedAsset<T>(path);
    }
    template <typename T>
    std::shared_ptr<const T> GetDynamicAsset(std::string_view path) const {
        return ResMgr::Instance().GetDynamicAsset<T>(path);
    }
    // Adds only when the path has no dynamic entry.
    void CacheDynamicAsset(std::string_view path, engine::AssetPtr object) {
        ResMgr::Instance().AddDynamicAsset(path, std::move(object));
    }
    void AddLoadedPath(std::string_view path) { loadedPaths_.emplace_back(path); }
    // Forgets the recorded paths; the dynamic cache keeps its entries.
    void ClearLoadedPaths() { loadedPaths_.clear(); }
    // Empties the record; the loader is not used afterwards.
    void Dispose();
    bool isDisposed() const { return disposed_; }
    const std::vector<std::string>& loadedPaths() const { return loadedPaths_; }

private:
    // The entry of the dynamic cache, else of the shared cache, as T; nothing
    // when neither has the path (an entry that is empty or of another type
    // gives an empty pointer).
    template <typename T>
    static std::optional<std::shared_ptr<const T>> Lookup(const ResMgr& mgr, std::string_view path) {
        if (mgr.HasDynamicAsset(path)) return mgr.GetDynamicAsset<T>(path);
        if (mgr.HasCachedAsset(path)) return mgr.GetCachedAsset<T>(path);
        return std::nullopt;
    }

    std::vector<std::string> loadedPaths_;
    bool disposed_ = false;
};

}  // namespace ZendricCore

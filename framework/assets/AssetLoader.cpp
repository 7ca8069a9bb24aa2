/*
 * Turns a kind known only at run time into the matching per-kind template call, and drops the
 * recorded paths from the shared cache on request.
 */
#include "framework/assets/AssetLoader.h"

namespace ZendricCore {

void AssetLoader::Load(std::string_view path, AssetType type, AnyAssetCallback callback, bool sync) {
    VisitListAssetType(ObjectFormOf(type), [&]<AssetType K>() {
        if constexpr (K != AssetType::GameObject) {
            // The inner callback keeps its own copy of the caller's, since a missed load may
            // finish after this returns.
            LoadKind<K>(path, KindCallback<K>([callback](KindResult<K> result) { callback(std::move(result)); }),
                        sync);
        }
    });
}

engine::AssetPtr AssetLoader::SyncLoad(std::string_view path, AssetType type) {
    engine::AssetPtr result;
    VisitListAssetType(ObjectFormOf(type), [&]<AssetType K>() {
        if constexpr (K != AssetType::GameObject) result = SyncLoadKind<K>(path);
    });
    return result;
}

engine::SceneObject* AssetLoader::LoadGameObject(std::string_view path) {
    auto prefab = SyncLoad<engine::ObjectTemplate>(path, AssetType::Prefab);
    return prefab ? prefab->Instantiate() : nullptr;
}

// Call before Dispose or ClearLoadedPaths, which empty the list walked here; a path recorded twice
// is simply removed twice.
void AssetLoader::ReleaseLoadedAssets() {
    ResMgr& mgr = ResMgr::Instance();
    for (const std::string& path : loadedPaths_) mgr.RemoveCachedAsset(path);
}

void AssetLoader::Dispose() {
    loadedPaths_.clear();
    loadedPaths_.shrink_to_fit();
}

}  // namespace ZendricCore

/*
 * Picks the per-kind load for a kind known at run time; the templates it calls do the cache
 * lookups and the path recording.
 */
#include "framework/assets/DynamicAssetLoader.h"

namespace ZendricCore {

void DynamicAssetLoader::Load(std::string_view path, AssetType type, AnyAssetCallback callback, bool sync) {
    VisitListAssetType(ObjectFormOf(type), [&]<AssetType K>() {
        if constexpr (K != AssetType::GameObject) {
            LoadKind<K>(path, KindCallback<K>([callback](KindResult<K> result) { callback(std::move(result)); }),
                        sync);
        }
    });
}

engine::AssetPtr DynamicAssetLoader::SyncLoad(std::string_view path, AssetType type) {
    engine::AssetPtr result;
    VisitListAssetType(ObjectFormOf(type), [&]<AssetType K>() {
        // A miss also fills the dynamic cache; a type outside 1 to 13 leaves the result null.
        if constexpr (K != AssetType::GameObject) result = SyncLoadKind<K>(path);
    });
    return result;
}

void DynamicAssetLoader::Dispose() {
    loadedPaths_.clear();
    loadedPaths_.shrink_to_fit();
    disposed_ = true;
}

}  // namespace ZendricCore

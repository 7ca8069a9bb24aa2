#include "framework/assets/DynamicAssetLoader.h"

#include <map>

#include "framework/core/Singleton.h"

namespace ZendricCore {

namespace {
using Cache = std::map<std::string, std::shared_ptr<const engine::ObjectTemplate>, std::less<>>;
Cache& DynamicCache() {
    static Cache cache;
    static const bool registered = (detail::RegisterSlotReset([] { DynamicCache().clear(); }), true);
    (void)registered;
    return cache;
}
}  // namespace

std::shared_ptr<const engine::ObjectTemplate> DynamicAssetLoader::SyncLoadPrefab(std::string_view path) {
    Cache& cache = DynamicCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto prefab = engine::Resources::LoadTemplate(path);
    if (!prefab) return nullptr;
    loadedPaths_.emplace_back(path);
    cache.emplace(std::string(path), prefab);
    return prefab;
}

void DynamicAssetLoader::ClearDynamicCache() { DynamicCache().clear(); }
size_t DynamicAssetLoader::DynamicCacheSize() { return DynamicCache().size(); }

}  // namespace ZendricCore

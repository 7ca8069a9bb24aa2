#pragma once
// A loader of assets that live only as long as the current scene: the loaded
// templates stay in a shared dynamic cache, emptied on every scene switch, and
// the loader remembers which paths it loaded.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Resources.h"

namespace ZendricCore {

class DynamicAssetLoader {
public:
    DynamicAssetLoader() = default;

    // The object template at a resource path, or null (logged by the engine) when
    // it cannot be loaded: from the dynamic cache, else from the engine's kept
    // templates or a fresh load, which is then recorded and added to the cache.
    // Callers copy the template; they never change it.
    std::shared_ptr<const engine::ObjectTemplate> SyncLoadPrefab(std::string_view path);

    // Forgets the loaded paths; the assets stay in the dynamic cache.
    void ClearLoadedPaths() { loadedPaths_.clear(); }
    void Dispose() {
        ClearLoadedPaths();
        loadedPaths_.shrink_to_fit();
        disposed_ = true;
    }
    bool isDisposed() const { return disposed_; }
    const std::vector<std::string>& loadedPaths() const { return loadedPaths_; }

    // The shared dynamic cache (emptied on a scene switch).
    static void ClearDynamicCache();
    static size_t DynamicCacheSize();

private:
    std::vector<std::string> loadedPaths_;
    bool disposed_ = false;
};

}  // namespace ZendricCore

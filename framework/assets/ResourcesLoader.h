#pragma once
// Reads assets of a given kind from the engine's built-in resources by
// resource path, as a direct load that returns the asset at once or as a
// callback load that calls back at once (sync flag set) or once the engine
// has read it in the background (on a later frame, in no fixed order among
// several loads). It keeps no cache: caching is the resource manager's and
// the owner loaders' business.
//
// A missing asset is logged as "[ResourcesLoader]Load Asset Is Null:{0}" with
// the path, once per load; a direct load then returns nothing and a callback
// load calls back once with nothing. A component singleton under "[Loader]":
// the background loads are routines of its object. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "framework/assets/AssetKindTraits.h"
#include "framework/assets/NamedKindLoads.h"
#include "framework/assets/ResourceLoadRequest.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class ResourcesLoader : public SingletonMono<ResourcesLoader>, public NamedKindLoads<ResourcesLoader> {
public:
    const char* RootName() const override { return "[Loader]"; }

    // The callback load of a kind.
    template <AssetType K>
    void LoadKind(std::string_view path, KindCallback<K> callback, bool sync);
    // The direct load of a kind.
    template <AssetType K>
    static KindResult<K> SyncLoadKind(std::string_view path) {
        return AssetKindTraits<K>::FromLoaded(SyncLoad<typename AssetKindTraits<K>::Engine>(path));
    }

    // Generic loads: the engine type T, the object as loaded.
    template <typename T>
    void Load(std::string_view path, AssetCallback<T> callback, bool sync);
    template <typename T>
    static std::shared_ptr<const T> SyncLoad(std::string_view path) {
        auto loaded = engine::Resources::Load<T>(path);
        CheckLoaded(loaded.get(), path);
        return loaded;
    }


    // The asset of type T that the resource manager's texture map names for the
    // path, from its packed bundle; nothing (with the missing-asset error) when
    // either is not set up, the map has no name for the path or the bundle no such asset.
    template <typename T>
    static std::shared_ptr<const T> DecryptSyncLoad(std::string_view path) {
        auto loaded = std::dynamic_pointer_cast<const T>(DecryptLoadAny(path));
        CheckLoaded(loaded.get(), path);
        return loaded;
    }

    // Logs the missing-asset error when the object is missing.
    static void CheckLoaded(const void* object, std::string_view path);

private:
    // The packed bundle's asset that the texture map names for the path, whatever its type.
    static engine::AssetPtr DecryptLoadAny(std::string_view path);
    // A callback load of engine type T: at once with the sync flag, else in the background.
    template <typename T>
    void Start(ResourceLoadRequest request) {
        if (request.sync()) {
            request.Complete(SyncLoad<T>(request.path()));
            return;
        }
        auto pending = engine::Resources::LoadAsync<T>(request.path());
        StartRoutine(LoadRoutine<T>(std::move(pending), std::move(request)));
    }
    // Waits for the engine's background read, then completes the request with its result as T.
    template <typename T>
    engine::Routine LoadRoutine(std::shared_ptr<engine::ResourceRequest> pending, ResourceLoadRequest request) {
        co_yield std::static_pointer_cast<engine::WaitObject>(pending);
        auto loaded = std::dynamic_pointer_cast<const T>(pending->asset());
        CheckLoaded(loaded.get(), request.path());
        request.Complete(loaded);
    }
};

template <typename T>
void ResourcesLoader::Load(std::string_view path, AssetCallback<T> callback, bool sync) {
    Start<T>(ResourceLoadRequest::OfType<T>(path, std::move(callback), sync));
}

template <AssetType K>
void ResourcesLoader::LoadKind(std::string_view path, KindCallback<K> callback, bool sync) {
    Start<typename AssetKindTraits<K>::Engine>(ResourceLoadRequest::OfKind<K>(path, std::move(callback), sync));
}

}  // namespace ZendricCore

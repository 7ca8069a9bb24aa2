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
//
// Once the content's bundles are set up (AssetBundleMgr::InitAssetBundle, when
// the content lives in the data folder), a path whose asset the content's
// bundles hold is read from its bundle through the bundle loader, at once or
// in the background as asked; every other path still comes from the built-in
// resources. A content update thus replaces exactly the assets it carries.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "framework/assets/AssetBundleLoader.h"
#include "framework/assets/AssetBundleMgr.h"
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
        if (auto content = LocateInContent(path)) {
            if (AssetBundleLoader* bundles = AssetBundleLoader::Instance())
                return bundles->SyncLoad<T>(content->bundle, content->asset);
        }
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
    // Where the content's bundles hold the path's asset; nothing without content bundles.
    static std::optional<AssetBundleMgr::ContentLocation> LocateInContent(std::string_view path);
    // The packed bundle's asset that the texture map names for the path, whatever its type.
    static engine::AssetPtr DecryptLoadAny(std::string_view path);
    // A callback load of engine type T: at once with the sync flag, else in the background.
    template <typename T>
    void Start(ResourceLoadRequest request) {
        if (request.sync()) {
            request.Complete(SyncLoad<T>(request.path()));
            return;
        }
        if (auto content = LocateInContent(request.path())) {
            if (AssetBundleLoader* bundles = AssetBundleLoader::Instance()) {
                // The bundle loader's callback is copied; the request is completed once, by it.
                auto held = std::make_shared<ResourceLoadRequest>(std::move(request));
                bundles->Load<T>(content->bundle, content->asset,
                                 [held](std::shared_ptr<const T> loaded) { held->Complete(std::move(loaded)); }, false);
                return;
            }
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

/*
 * Serves asset requests from bundles, opening each bundle's dependencies before the bundle itself.
 * A synchronous request is answered within StartRequest; the others wait in a list per bundle, and
 * one routine works through that list. AssetBundleMgr holds the shared state: records of loaded
 * bundles, pending lists, and the in-flight and opening marks by which routines avoid loading the
 * same bundle twice. Since any wait lets other routines change that state, it is looked up again
 * after each one.
 */
#include "framework/assets/AssetBundleLoader.h"

#include "framework/core/LogUtil.h"

namespace ZendricCore {

// Opens the file alone: no record, no reference and no dependencies.
std::shared_ptr<engine::AssetBundle> AssetBundleLoader::SyncLoadSingleAB(std::string_view name) {
    return engine::AssetBundle::LoadFromFile(AssetBundleMgr::Instance().GetBundlePath(name));
}

// Only reports; the caller goes on and hands out the null asset.
void AssetBundleLoader::CheckLoadedAsset(const void* asset, std::string_view bundleName, std::string_view assetName) {
    if (!asset)
        LogUtil::LogErrorFormat("[AssetBundleLoader]Loaded Asset Is Null:{0}->{1}", std::string(bundleName),
                                std::string(assetName));
}

void AssetBundleLoader::StartRequest(std::string_view bundle, std::string_view asset, AssetLoadRequest request) {
    std::shared_ptr<AssetBundleMgr> mgr = AssetBundleMgr::InstancePtr();
    const std::optional<std::string> checked = mgr->GetCheckABPakName(bundle);
    request.SetNames(checked.value_or(std::string()), std::string(asset));
    // A name that fails the check is still answered, with null.
    if (!checked) {
        request.Complete(nullptr);
        return;
    }
    if (request.sync()) {
        request.Complete(SyncGetAsset(*checked, asset, request.engineType()));
        return;
    }
    // A list exists as long as a routine serves this bundle, so a later request just joins it.
    if (std::vector<AssetLoadRequest>* pending = mgr->PendingRequests(*checked)) {
        pending->push_back(std::move(request));
        return;
    }
    // The request has to be listed before the routine starts, because the routine treats a missing
    // list as an error.
    mgr->AddPendingList(*checked, std::move(request));
    StartRoutine(ServeRequestsRoutine(mgr, *checked));
}

engine::AssetPtr AssetBundleLoader::SyncGetAsset(const std::string& name, std::string_view asset,
                                                 EngineAssetType asType) {
    AssetBundleMgr& mgr = AssetBundleMgr::Instance();
    LoadedAssetBundle* record = mgr.GetLoadedBundle(name);
    if (!record) {
        SyncLoadBundle(mgr, name);
        // Looked up again because SyncLoadBundle returns nothing and may have given up.
        record = mgr.GetLoadedBundle(name);
    }
    if (!record) {
        LogUtil::LogError("[AssetBundleLoader]SyncGetAssetBundle Error: " + name);
        return nullptr;
    }
    engine::AssetPtr loaded;
    if (engine::AssetBundle* bundle = record->GetBundle()) {
        loaded = asType(bundle->LoadAnyAsset(asset));
    } else {
        LogUtil::LogError("[AssetBundleLoader]Bundle Not Open:" + name);
    }
    CheckLoadedAsset(loaded.get(), name, asset);
    // Counted per request served, whether or not the asset was found.
    record->AddRef();
    return loaded;
}

bool AssetBundleLoader::NeedsBackgroundOpen(const AssetBundleMgr& mgr, const std::string& name) {
    if (mgr.IsOpening(name)) return true;
    for (const std::string& dependency : mgr.GetAllDependencies(name))
        if (mgr.IsOpening(dependency)) return true;
    return false;
}

void AssetBundleLoader::SyncLoadBundle(AssetBundleMgr& mgr, const std::string& name) {
    // A synchronous call cannot wait for the frames a background open needs, and going on would
    // open the same file a second time.
    if (NeedsBackgroundOpen(mgr, name)) {
        LogUtil::LogError("[AssetBundleLoader]SyncLoadBundle Error: Loading In Background " + name);
        return;
    }
    SyncLoadDependencies(mgr, name);
    if (!mgr.FindRecord(name))
        mgr.AddLoadedBundle(name, engine::AssetBundle::LoadFromFile(mgr.GetBundlePath(name)));
}

void AssetBundleLoader::SyncLoadDependencies(AssetBundleMgr& mgr, const std::string& name) {
    const std::vector<std::string> dependencies = mgr.GetAllDependencies(name);
    if (dependencies.empty()) return;
    if (!mgr.HasDependencyList(name)) mgr.SetDependencyList(name, dependencies);
    for (const std::string& dependency : dependencies) {
        // Goes back through SyncLoadBundle, so the dependency's own dependencies are opened before
        // it.
        if (!mgr.FindRecord(dependency)) SyncLoadBundle(mgr, dependency);
        mgr.TakeDependencyRef(name, dependency);
    }
}

// The manager and the name are taken by value: the coroutine keeps its own copies, while
// references could dangle once the caller has returned.
engine::Routine AssetBundleLoader::ServeRequestsRoutine(std::shared_ptr<AssetBundleMgr> mgr, std::string name) {
    if (!mgr->GetLoadedBundle(name)) {
        co_yield LoadBundleRoutine(mgr, name);
        if (!mgr->GetLoadedBundle(name)) {
            mgr->RemovePendingList(name);
            LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: Dependency Incomplete " + name);
            co_return;
        }
    }
    if (!mgr->PendingRequests(name)) {
        mgr->RemovePendingList(name);
        LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: LoadReqs Is Null " + name);
        co_return;
    }
    // By position: requests appended while this routine waits are served too.
    for (size_t i = 0;; ++i) {
        // Fetched anew on each pass, as the list may have grown or gone during the wait. If C
        // arrives while A of A and B is loading, the size becomes 3 and C is served at i = 2.
        std::vector<AssetLoadRequest>* pending = mgr->PendingRequests(name);
        if (!pending || i >= pending->size()) break;
        // A copy, because a request appended during the wait can reallocate the vector and
        // invalidate a reference into it.
        const AssetLoadRequest request = (*pending)[i];
        engine::AssetPtr loaded;
        LoadedAssetBundle* record = mgr->FindRecord(name);
        if (record && record->GetBundle()) {
            std::shared_ptr<engine::AssetBundleRequest> load = request.LoadFromAsync(*record->GetBundle());
            co_yield std::static_pointer_cast<engine::WaitObject>(load);
            loaded = load->asset();
            record = mgr->FindRecord(name);  // unload-all may have run meanwhile
        } else if (record) {
            LogUtil::LogError("[AssetBundleLoader]Bundle Not Open:" + name);
        }
        CheckLoadedAsset(loaded.get(), name, request.assetName());
        if (record) record->AddRef();
        request.Complete(loaded);
    }
    // There is no wait between finding the end of the list and removing it, so no request is lost
    // in between. The next one starts a new routine.
    mgr->RemovePendingList(name);
}

engine::Routine AssetBundleLoader::LoadBundleRoutine(std::shared_ptr<AssetBundleMgr> mgr, std::string name) {
    co_yield LoadDependenciesRoutine(mgr, name);
    // Another routine may have recorded the bundle while the dependencies were loading.
    if (mgr->FindRecord(name)) co_return;
    if (mgr->IsOpening(name)) {
        // Another routine opens the file; its end is this wait's end.
        while (mgr->IsOpening(name)) co_yield engine::kEndOfFrame;
        co_return;
    }
    // Set before the first wait, so that other routines wait and synchronous loads refuse.
    mgr->AddOpening(name);
    std::shared_ptr<engine::AssetBundleCreateRequest> open =
        engine::AssetBundle::LoadFromFileAsync(mgr->GetBundlePath(name));
    co_yield std::static_pointer_cast<engine::WaitObject>(open);
    mgr->RemoveOpening(name);
    // A record made during the wait is kept and not replaced.
    if (!mgr->FindRecord(name)) mgr->AddLoadedBundle(name, open->assetBundle());
}

engine::Routine AssetBundleLoader::LoadDependencyBundleRoutine(std::shared_ptr<AssetBundleMgr> mgr, std::string name) {
    co_yield LoadBundleRoutine(mgr, name);
    // Cleared however the load ended; otherwise routines polling this mark would never go on.
    mgr->RemoveInFlight(name);
}

engine::Routine AssetBundleLoader::LoadDependenciesRoutine(std::shared_ptr<AssetBundleMgr> mgr, std::string name) {
    const std::vector<std::string> dependencies = mgr->GetAllDependencies(name);
    if (dependencies.empty()) co_return;
    if (!mgr->HasDependencyList(name)) mgr->SetDependencyList(name, dependencies);
    for (const std::string& dependency : dependencies) {
        if (!mgr->FindRecord(dependency)) {
            // If a and b both need c, the routine for a marks c in flight and loads it, and the
            // routine for b sees the mark and polls. The polling ends with a record or when all
            // three marks are gone, so a failed load does not hold it up.
            if (!mgr->HasPendingRequests(dependency) && !mgr->IsInFlight(dependency) && !mgr->IsOpening(dependency)) {
                mgr->AddInFlight(dependency);
                co_yield LoadDependencyBundleRoutine(mgr, dependency);
            } else {
                // Another routine loads it: checked at the end of every frame until that load has ended.
                while (!mgr->FindRecord(dependency) &&
                       (mgr->HasPendingRequests(dependency) || mgr->IsInFlight(dependency) ||
                        mgr->IsOpening(dependency)))
                    co_yield engine::kEndOfFrame;
            }
        }
        // Also reached when the dependency was loaded long before, so this bundle's use of it is
        // registered too.
        mgr->TakeDependencyRef(name, dependency);
    }
}

}  // namespace ZendricCore

#pragma once
// The bundle manager: knows every bundle of the content from the platform's
// manifest bundle (bundle root + the platform name, e.g. "www/Android/Android"),
// keeps the loaded bundles with their reference counts and recorded dependency
// lists, the requests waiting for a bundle's background load, and unloads
// bundles when their last reference is given back.
//
// Names are the bundle file names of the naming rules ("atlas/common.bytes"),
// checked in lower case against the manifest. Every asset handed out from a
// bundle adds one reference to it; loading a bundle with its dependencies adds
// one reference to each dependency, given back when the bundle is unloaded.
// A resident bundle stays loaded when its count reaches 0; unload-all unloads
// it too. A bundle with requests still pending is not unloaded.
//
// Besides the records it tracks which bundles are being opened in the
// background, so that no file is opened twice: the loader waits for such an
// open instead of starting another, and refuses a direct load that would need
// it (see AssetBundleLoader). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/AssetBundleManifest.h"
#include "framework/assets/AssetLoadRequest.h"
#include "framework/assets/LoadedAssetBundle.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class AssetBundleMgr : public BaseMgr<AssetBundleMgr> {
public:
    AssetBundleMgr();
    ~AssetBundleMgr() override;

    // Logs "[AssetBundleMgr]Init AssetBundle", sets the bundle root to the local
    // platform folder, loads the manifest and runs the done action.
    void InitAssetBundle(const std::function<void()>& done);
    // Opens the manifest bundle named after the platform, keeps its manifest and
    // every bundle name, and unloads the bundle without its objects. A missing
    // manifest is logged and leaves no bundle known.
    void LoadManifest();

    // Resident names are kept and compared in lower case, like checked names.
    void AddResidentBundle(std::string_view name);
    bool IsResident(std::string_view name) const;

    // The name in lower case when the manifest lists it; else the error
    // "[AssetBundleMgr]GetCheckABPakName Error:" + that name, and nothing.
    std::optional<std::string> GetCheckABPakName(std::string_view name) const;

    // Gives back one reference of a loaded bundle; unloads it (and gives back its
    // dependencies' references) when it can be unloaded and nothing is pending for it.
    void Unload(std::string_view name, BundleObjects objects);
    // Unloads every loaded bundle, resident ones too, with their objects.
    void UnloadAllLoadedAB();

    // The record of a loaded bundle whose recorded dependencies are all loaded; else null.
    LoadedAssetBundle* GetLoadedBundle(std::string_view name) const;
    std::vector<LoadedAssetBundle*> GetLoadedBundles() const;
    std::string GetBundlePath(std::string_view name) const { return bundleRoot_ + std::string(name); }
    // The manifest's full (direct and indirect) dependency list; empty without a manifest.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

    // Where the content's bundles hold the asset of a resource path: the
    // checked bundle name and the asset name (the path after its last '/').
    // Nothing, quietly, without a manifest, for a path the naming rules do not
    // cover, a bundle the manifest does not list or one that does not hold the
    // asset: such paths stay with the built-in resources. A bundle's asset
    // names are read from its file once, on the first question about it.
    struct ContentLocation {
        std::string bundle;
        std::string asset;
    };
    std::optional<ContentLocation> LocateContentAsset(std::string_view path);

    // Base dispose, unload-all, then every collection and the manifest dropped.
    void Dispose() override;

    // ---- the loader's bookkeeping ----
    const std::string& bundleRoot() const { return bundleRoot_; }
    void SetBundleRoot(std::string root) { bundleRoot_ = std::move(root); }
    const engine::AssetBundleManifest* manifest() const { return manifest_.get(); }
    // The record whatever the state of its dependencies.
    LoadedAssetBundle* FindRecord(std::string_view name) const;
    LoadedAssetBundle& AddLoadedBundle(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle);
    bool HasDependencyList(std::string_view name) const { return dependencies_.contains(name); }
    void SetDependencyList(const std::string& name, std::vector<std::string> dependencies);
    // Adds the dependent bundle's one reference to a loaded dependency, unless it
    // holds one already (whichever road loads the dependent, it takes one). A
    // dependency that is unloaded takes its holders' references with it, so a
    // later load of it takes them anew. False when the dependency is not loaded.
    bool TakeDependencyRef(const std::string& dependent, const std::string& dependency);

    // Requests waiting for a bundle's background load, served in order by one routine.
    std::vector<AssetLoadRequest>* PendingRequests(std::string_view name);
    bool HasPendingRequests(std::string_view name) const { return pending_.contains(name); }
    void AddPendingList(const std::string& name, AssetLoadRequest first);
    void RemovePendingList(std::string_view name);

    bool IsInFlight(std::string_view name) const { return inFlight_.contains(name); }
    void AddInFlight(const std::string& name) { inFlight_.insert(name); }
    void RemoveInFlight(std::string_view name);

    // Bundles whose file is being opened in the background.
    bool IsOpening(std::string_view name) const { return opening_.contains(name); }
    void AddOpening(const std::string& name) { opening_.insert(name); }
    void RemoveOpening(std::string_view name);

    // Gives back one reference (see Unload) of a checked name.
    void ReleaseBundle(std::string_view name, BundleObjects objects);

private:
    void UnloadBundle(const std::string& name, BundleObjects objects);
    void ReleaseDependencies(const std::string& name, BundleObjects objects);

    using Names = std::set<std::string, std::less<>>;
    // Per listed bundle, the asset names its file holds (empty when it cannot be opened).
    std::map<std::string, Names, std::less<>> contentAssets_;
    std::string bundleRoot_;
    std::shared_ptr<const engine::AssetBundleManifest> manifest_;
    Names allBundles_;
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies_;
    // dependent -> the dependencies it holds a reference on
    std::map<std::string, Names, std::less<>> heldDependencies_;
    std::map<std::string, std::unique_ptr<LoadedAssetBundle>, std::less<>> loaded_;
    std::map<std::string, std::vector<AssetLoadRequest>, std::less<>> pending_;
    Names inFlight_;
    Names opening_;
    Names resident_;
    std::vector<std::string> unloadScratch_;
};

}  // namespace ZendricCore

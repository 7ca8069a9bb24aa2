/*
 * Keeps the books on bundles: the names the manifest lists, the loaded records, their dependency
 * lists and the marks for loads under way, in maps and sets keyed by bundle name. A release runs
 * from Unload through ReleaseBundle to UnloadBundle, whose ReleaseDependencies calls ReleaseBundle
 * again, so one release can unload a chain of bundles. InitAssetBundle has to come first, because
 * GetCheckABPakName accepts a name only once the manifest has listed it. Most lookups use the name
 * as given, so callers pass checked, lower-case names.
 */
#include "framework/assets/AssetBundleMgr.h"

#include <cctype>

#include "framework/assets/AssetBundleLoader.h"
#include "framework/assets/BundleNameRuleLookup.h"
#include "framework/core/LogUtil.h"
#include "framework/core/PlatformInfo.h"
#include "framework/util/engineutil/PathUtil.h"

namespace ZendricCore {

namespace {

std::string Lower(std::string_view name) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

AssetBundleMgr::AssetBundleMgr() = default;
AssetBundleMgr::~AssetBundleMgr() = default;

void AssetBundleMgr::InitAssetBundle(const std::function<void()>& done) {
    LogUtil::Log("[AssetBundleMgr]Init AssetBundle");
    // The root is set before the manifest is read, since the manifest bundle is itself opened
    // under it.
    bundleRoot_ = PathUtil::PlatformDataPath();
    LoadManifest();
    // Runs even when the manifest could not be loaded; manifest() is then null.
    if (done) done();
}

void AssetBundleMgr::LoadManifest() {
    // Cleared up front so that each early return below leaves no bundle known, rather than names
    // from an earlier manifest.
    manifest_.reset();
    allBundles_.clear();
    const std::optional<std::string> platform = PlatformInfo::GetPlatformName();
    if (!platform) {
        LogUtil::LogError("[AssetBundleMgr]LoadManifest Error: the platform has no name");
        return;
    }
    std::shared_ptr<engine::AssetBundle> bundle = AssetBundleLoader::SyncLoadSingleAB(*platform);
    if (!bundle) {
        LogUtil::LogError("[AssetBundleMgr]LoadManifest Error: no manifest bundle " + GetBundlePath(*platform));
        return;
    }
    manifest_ = bundle->LoadAsset<engine::AssetBundleManifest>(engine::AssetBundleManifest::kAssetName);
    // Closed before the null check, so the bundle is released on both paths; passing false leaves
    // the manifest object usable.
    bundle->Unload(false);
    if (!manifest_) {
        LogUtil::LogError("[AssetBundleMgr]LoadManifest Error: no manifest in " + GetBundlePath(*platform));
        return;
    }
    for (std::string& name : manifest_->GetAllAssetBundles()) allBundles_.insert(std::move(name));
}

// Only fills the set: a record is marked resident in AddLoadedBundle, so a name added after its
// bundle was loaded takes effect at the next load.
void AssetBundleMgr::AddResidentBundle(std::string_view name) { resident_.insert(Lower(name)); }

bool AssetBundleMgr::IsResident(std::string_view name) const { return resident_.contains(Lower(name)); }

std::optional<std::string> AssetBundleMgr::GetCheckABPakName(std::string_view name) const {
    std::string lower = Lower(name);
    if (allBundles_.contains(lower)) return lower;
    LogUtil::LogError("[AssetBundleMgr]GetCheckABPakName Error:" + lower);
    return std::nullopt;
}

void AssetBundleMgr::Unload(std::string_view name, BundleObjects objects) {
    if (const std::optional<std::string> checked = GetCheckABPakName(name)) ReleaseBundle(*checked, objects);
}

void AssetBundleMgr::ReleaseBundle(std::string_view name, BundleObjects objects) {
    LoadedAssetBundle* record = GetLoadedBundle(name);
    if (!record) return;
    record->ReleaseRef();
    // The reference is given back even while requests are pending; only the unload is held off.
    if (record->CanUnload() && !HasPendingRequests(name)) UnloadBundle(record->name(), objects);
}

void AssetBundleMgr::UnloadBundle(const std::string& name, BundleObjects objects) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) return;
    const std::string kept = name;  // the record that owns `name` goes away below
    it->second->Unload(objects);
    loaded_.erase(it);
    // Holders forget the reference that went with the record. Otherwise they would later release a
    // reloaded bundle they never counted on, and TakeDependencyRef would refuse them a new one.
    for (auto& [dependent, held] : heldDependencies_) held.erase(kept);
    // Comes after the record is erased, so releases that recurse back to this name find nothing to
    // unload. Example: A lists B and C, and B lists C, so C has 2 references. Releasing A drops B
    // to 0, B's unload takes C to 1, and A's own release takes it to 0.
    ReleaseDependencies(kept, objects);
}

void AssetBundleMgr::ReleaseDependencies(const std::string& name, BundleObjects objects) {
    auto it = dependencies_.find(name);
    if (it == dependencies_.end()) return;
    // Both the list and the held set are moved into locals, because the releases below recurse and
    // change the same maps.
    const std::vector<std::string> dependencies = std::move(it->second);
    dependencies_.erase(it);
    Names held;
    if (auto h = heldDependencies_.find(name); h != heldDependencies_.end()) {
        held = std::move(h->second);
        heldDependencies_.erase(h);
    }
    for (const std::string& dependency : dependencies)
        if (held.contains(dependency)) ReleaseBundle(dependency, objects);
}

void AssetBundleMgr::UnloadAllLoadedAB() {
    unloadScratch_.clear();
    // The names are copied first, since UnloadBundle erases from the map being walked. An earlier
    // unload may also have taken a later name with it, hence the second check.
    for (const auto& [name, record] : loaded_) unloadScratch_.push_back(name);
    for (const std::string& name : unloadScratch_)
        if (loaded_.contains(name)) UnloadBundle(name, BundleObjects::Unload);
    unloadScratch_.clear();
    LogUtil::Log("[AssetBundleMgr]UnloadAllLoadedAB");
}

LoadedAssetBundle* AssetBundleMgr::FindRecord(std::string_view name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

LoadedAssetBundle* AssetBundleMgr::GetLoadedBundle(std::string_view name) const {
    LoadedAssetBundle* record = FindRecord(name);
    if (!record) return nullptr;
    // A record with no recorded list counts as complete. With a list of B and C and only B loaded,
    // the result is null although FindRecord would return the record.
    if (auto it = dependencies_.find(name); it != dependencies_.end())
        for (const std::string& dependency : it->second)
            if (!loaded_.contains(dependency)) return nullptr;
    return record;
}

std::vector<LoadedAssetBundle*> AssetBundleMgr::GetLoadedBundles() const {
    std::vector<LoadedAssetBundle*> records;
    for (const auto& [name, record] : loaded_) records.push_back(record.get());
    return records;
}

std::vector<std::string> AssetBundleMgr::GetAllDependencies(std::string_view name) const {
    return manifest_ ? manifest_->GetAllDependencies(name) : std::vector<std::string>{};
}

LoadedAssetBundle& AssetBundleMgr::AddLoadedBundle(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle) {
    auto& slot = loaded_[name];
    // An existing record under this name is replaced, which ends the life of pointers to it.
    slot = std::make_unique<LoadedAssetBundle>(name, std::move(bundle));
    if (IsResident(name)) slot->MarkResident();
    return *slot;
}

void AssetBundleMgr::SetDependencyList(const std::string& name, std::vector<std::string> dependencies) {
    dependencies_[name] = std::move(dependencies);
}

bool AssetBundleMgr::TakeDependencyRef(const std::string& dependent, const std::string& dependency) {
    LoadedAssetBundle* record = FindRecord(dependency);
    if (!record) return false;
    // The insert succeeds only the first time for a pair, so repeated calls by one dependent raise
    // the count by one in total.
    if (heldDependencies_[dependent].insert(dependency).second) record->AddRef();
    return true;
}

// The pointer is good until the list is removed; adding lists for other bundles does not move it,
// but appending to this one may move its requests.
std::vector<AssetLoadRequest>* AssetBundleMgr::PendingRequests(std::string_view name) {
    auto it = pending_.find(name);
    return it == pending_.end() ? nullptr : &it->second;
}

void AssetBundleMgr::AddPendingList(const std::string& name, AssetLoadRequest first) {
    pending_[name].push_back(std::move(first));
}

void AssetBundleMgr::RemovePendingList(std::string_view name) {
    // What counts as pending is the entry, not its length: an emptied list still blocks
    // ReleaseBundle from unloading until it is erased here.
    if (auto it = pending_.find(name); it != pending_.end()) pending_.erase(it);
}

void AssetBundleMgr::RemoveInFlight(std::string_view name) {
    if (auto it = inFlight_.find(name); it != inFlight_.end()) inFlight_.erase(it);
}

void AssetBundleMgr::RemoveOpening(std::string_view name) {
    if (auto it = opening_.find(name); it != opening_.end()) opening_.erase(it);
}

void AssetBundleMgr::Dispose() {
    BaseMgr<AssetBundleMgr>::Dispose();
    // Goes before the clears, because it needs the records to unload the bundles.
    UnloadAllLoadedAB();
    dependencies_.clear();
    heldDependencies_.clear();
    loaded_.clear();
    pending_.clear();
    inFlight_.clear();
    opening_.clear();
    resident_.clear();
    allBundles_.clear();
    contentAssets_.clear();
    manifest_.reset();
}

std::optional<AssetBundleMgr::ContentLocation> AssetBundleMgr::LocateContentAsset(std::string_view path) {
    if (!manifest_) return std::nullopt;
    const std::optional<std::string> named = BundleNameRuleLookup::FindBundleFileName(path);
    if (!named) return std::nullopt;
    std::string bundle = Lower(*named);
    // Tests the set directly, as GetCheckABPakName would log an error for a path that simply is
    // not in a bundle.
    if (!allBundles_.contains(bundle)) return std::nullopt;
    auto names = contentAssets_.find(bundle);
    if (names == contentAssets_.end()) {
        Names held;
        if (std::shared_ptr<engine::AssetBundle> file = engine::AssetBundle::LoadFromFile(GetBundlePath(bundle))) {
            for (std::string& name : file->GetAllAssetNames()) held.insert(std::move(name));
            file->Unload(false);
        }
        // Stored even when the file could not be opened, so the empty set answers later questions
        // without another attempt.
        names = contentAssets_.emplace(bundle, std::move(held)).first;
    }
    const size_t slash = path.rfind('/');
    // "Atlas/Common/icon" gives "icon". Unlike the bundle name, the asset name keeps its case and
    // must match the file's spelling exactly.
    std::string asset(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (!names->second.contains(asset)) return std::nullopt;
    return ContentLocation{std::move(bundle), std::move(asset)};
}

}  // namespace ZendricCore

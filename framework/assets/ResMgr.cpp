/*
 * Holds loaded assets in two caches keyed by path, next to the packed bundle and its texture map,
 * and runs the permanent load. LoadPermanentAssets hands the list to the pipeline; its completion
 * builds the permanent assets, runs the hook and only then dispatches the ready message, so
 * listeners find both steps done. The shared loader and the hook live in process-wide state:
 * Dispose drops the loader, but the hook stays installed for the next manager.
 */
#include "framework/assets/ResMgr.h"

#include "engine/gui/GuiPackage.h"
#include "engine/io/Memory.h"
#include "engine/io/TextAsset.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/BundleNameRuleLookup.h"
#include "framework/assets/LoadPipelineMgr.h"
#include "framework/assets/PermanentAssetMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"

namespace ZendricCore {

namespace {

// The process-wide state that outlives a manager instance; cleared between test cases.
struct ProcessState {
    std::unique_ptr<AssetLoader> sharedLoader;
    std::function<void()> permanentAudioClipHook;
};
ProcessState& Process() {
    static ProcessState state;
    // The comma expression makes the registration part of a static initializer, so it happens
    // once, on the first call. RegisterSlotReset must only store the function: running it at once
    // would re-enter this initializer, which C++ leaves undefined.
    static const bool registered = (detail::RegisterSlotReset([] { Process() = ProcessState{}; }), true);
    (void)registered;
    return state;
}

}  // namespace

ResMgr::ResMgr() = default;
ResMgr::~ResMgr() = default;

void ResMgr::Dispose() {
    BaseMgr<ResMgr>::Dispose();
    DisposeSharedLoader();
    shared_.clear();
    dynamic_.clear();
    pakBundle_.reset();
    textureMap_ = {};
}

void ResMgr::InitAssets() { AppDispatcher::Instance().Dispatch(AppMsg::AssetsInitDone, Payload{}); }

void ResMgr::LoadPermanentAssets() {
    // The completion may come frames later; a manager disposed meanwhile is not called.
    if (!permanentDone_) {
        // Built once and reused by later loads. The manager stores this function itself, so
        // capturing a shared pointer would make the manager keep itself alive; the weak one avoids
        // that cycle.
        permanentDone_ = [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->OnPermanentAssetsLoaded();
        };
    }
    LoadPipelineMgr::Instance().LoadPermanentAssets(permanent_, permanentDone_);
}

void ResMgr::OnPermanentAssetsLoaded() {
    PermanentAssetMgr::Instance().BuildPermanentAssets();
    // The hook is copied before the call, so a hook that installs another one does not destroy the
    // function being run.
    if (auto hook = Process().permanentAudioClipHook) hook();
    AppDispatcher::Instance().Dispatch(AppMsg::PermanentAssetsReady, Payload{});
}

void ResMgr::SetPermanentAudioClipHook(std::function<void()> hook) {
    Process().permanentAudioClipHook = std::move(hook);
}

AssetLoader& ResMgr::SharedLoader() {
    auto& loader = Process().sharedLoader;
    if (!loader) loader = std::make_unique<AssetLoader>();
    return *loader;
}

void ResMgr::DisposeSharedLoader() {
    auto& loader = Process().sharedLoader;
    if (!loader) return;
    // The pointer is reset only after Dispose returns, so a SharedLoader() call made meanwhile
    // gets this loader instead of making a new one.
    loader->Dispose();
    loader.reset();
}

engine::GuiPackage* ResMgr::AddUIPackage(std::string_view path) { return engine::GuiPackage::AddPackage(path); }

engine::GuiPackage* ResMgr::AddUIPackage(engine::AssetBundle& bundle) {
    constexpr std::string_view kDescription = ".json";
    for (const std::string& name : bundle.GetAllAssetNames()) {
        if (!name.ends_with(kDescription)) continue;
        const auto text = bundle.LoadAsset<engine::TextAsset>(name);
        // A matching name that does not load as text is passed over and the search goes on; the
        // first one that loads decides the result, even when the toolkit refuses it.
        if (!text) continue;
        // Asset "main.json" in a bundle named "ui" gives the path "ui/main".
        const std::string path = bundle.name() + "/" + name.substr(0, name.size() - kDescription.size());
        engine::GuiPackage* package = engine::GuiPackage::AddPackageFromText(text->text(), path);
        if (!package) LogUtil::LogError("[ResMgr]AddUIPackage Error: the UI toolkit refused " + path);
        return package;
    }
    LogUtil::LogError("[ResMgr]AddUIPackage Error: no package description in bundle " + bundle.name());
    return nullptr;
}

void ResMgr::AddCachedAsset(std::string_view path, engine::AssetPtr object) {
    if (!shared_.contains(path)) shared_.emplace(std::string(path), std::move(object));
}

void ResMgr::RemoveCachedAsset(std::string_view path) {
    auto it = shared_.find(path);
    if (it == shared_.end()) {
        LogUtil::LogError("[ResMgr]Del Cache Asset Is Null:" + std::string(path));
        return;
    }
    shared_.erase(it);
}

engine::SceneObject* ResMgr::InstantiateCachedAsset(std::string_view path) {
    auto prefab = GetCachedAsset<engine::ObjectTemplate>(path);
    return prefab ? prefab->Instantiate() : nullptr;
}

void ResMgr::AddDynamicAsset(std::string_view path, engine::AssetPtr object) {
    if (!dynamic_.contains(path)) dynamic_.emplace(std::string(path), std::move(object));
}

void ResMgr::RemoveDynamicAsset(std::string_view path) {
    auto it = dynamic_.find(path);
    if (it == dynamic_.end()) {
        LogUtil::LogError("[ResMgr]Del Dynamic Asset Cache Is Null:" + std::string(path));
        return;
    }
    dynamic_.erase(it);
}

// The result holds copies in ascending path order, so a caller may remove cache entries while
// walking it.
std::vector<std::string> ResMgr::PathsOf(const Cache& cache) {
    std::vector<std::string> paths;
    paths.reserve(cache.size());
    for (const auto& [path, object] : cache) paths.push_back(path);
    return paths;
}

void ResMgr::UnloadAsset(const engine::Asset& asset) { engine::Resources::UnloadAsset(asset); }

std::shared_ptr<engine::AsyncOperation> ResMgr::UnloadUnusedAssets(bool forceCollect) {
    // The collection runs first so that references dropped by finalizers no longer count when the
    // engine looks for unused assets.
    if (forceCollect) {
        engine::Memory::CollectGarbage();
        engine::Memory::WaitForPendingFinalizers();
    }
    return engine::Resources::UnloadUnusedAssets();
}

std::vector<engine::AssetPtr> ResMgr::FindAllObjects() const { return engine::Resources::FindAllObjects(); }

std::string ResMgr::GetBundleName(std::string_view path) const { return BundleNameRuleLookup::GetBundleFileName(path); }

void ResMgr::SplitAssetPath(std::string_view path, std::string& bundleName, std::string& assetName) const {
    // This output is written before the path is searched, so the path must not be a view into
    // bundleName.
    bundleName = GetBundleName(path);
    const auto slash = path.find_last_of('/');
    // "ui/icons/a.png" gives "a.png", and a path ending in '/' gives an empty asset name.
    assetName = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace ZendricCore

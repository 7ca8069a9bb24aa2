#include "framework/assets/LoadPipelineMgr.h"

#include "framework/assets/AssetLoader.h"
#include "framework/assets/LoadPipelineUtil.h"
#include "framework/assets/ResMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/util/time/TimeUtil.h"

namespace ZendricCore {

void LoadPipelineMgr::Init() {
    BaseMgr<LoadPipelineMgr>::Init();
    LoadPipelineUtil::RecordMainThread();
    batchSize_ = LoadPipelineUtil::BatchSize();
}

void LoadPipelineMgr::Dispose() {
    BaseMgr<LoadPipelineMgr>::Dispose();
    loaders_.clear();
}

void LoadPipelineMgr::PreLoad(std::int32_t id, AssetLoader* loader, const AssetList* list,
                              ProgressCallback progress, std::function<void()> done) {
    if (busy_) {
        LogUtil::LogError("[LoadPipelineMgr]Error:PreLoading Now");
        return;
    }
    if (loaders_.contains(id)) {
        LogUtil::LogError("[LoadPipelineMgr]Error:Repeat PreLoad " + std::to_string(id));
        return;
    }
    LogUtil::Log("[LoadPipelineMgr]PreLoad: " + std::to_string(id));
    preloadDone_ = std::move(done);
    if (!list || list->empty()) {
        CompletePreload(id);
        return;
    }
    if (!loader) {
        LogUtil::LogError("[LoadPipelineMgr]Error:PreLoad Without Loader " + std::to_string(id));
        preloadDone_ = nullptr;
        return;
    }
    currentId_ = id;
    busy_ = true;
    preloadTotal_ = static_cast<int>(list->size());
    preloadLoaded_ = 0;
    progress_ = std::move(progress);
    loaders_[id] = loader;
    auto weak = weak_from_this();
    const bool started = StartLoadRoutine(loader, *list, [weak](const std::string& path, const engine::AssetPtr& obj) {
        if (auto self = weak.lock()) self->OnPreloadAsset(path, obj);
    });
    if (!started) busy_ = false;
}

void LoadPipelineMgr::ReleasePreload(std::int32_t id) {
    auto it = loaders_.find(id);
    if (it == loaders_.end()) return;
    AssetLoader* loader = it->second;
    loaders_.erase(it);
    loader->ReleaseLoadedAssets();
    loader->ClearLoadedPaths();
}

void LoadPipelineMgr::LoadPermanentAssets(const AssetList& list, std::function<void()> done) {
    LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
    permanentDone_ = std::move(done);
    permanentTotal_ = static_cast<int>(list.size());
    permanentLoaded_ = 0;
    if (list.empty()) {
        CompletePermanentLoad();
        return;
    }
    auto weak = weak_from_this();
    StartLoadRoutine(&ResMgr::SharedLoader(), list, [weak](const std::string& path, const engine::AssetPtr& obj) {
        if (auto self = weak.lock()) self->OnPermanentAsset(path, obj);
    });
}

bool LoadPipelineMgr::StartLoadRoutine(AssetLoader* loader, const AssetList& list, OnLoaded onLoaded) {
    CoroutineMgr* host = CoroutineMgr::Instance();
    if (!host) {
        LogUtil::LogError("[LoadPipelineMgr]Error:No Routine Host");
        return false;
    }
    // The list is copied: the caller may replace its map before the last load has started.
    host->StartRoutine(LoadRoutine(loader, list, batchSize_, std::move(onLoaded)));
    return true;
}

engine::Routine LoadPipelineMgr::LoadRoutine(AssetLoader* loader, AssetList list, int batchSize, OnLoaded onLoaded) {
    const int batch = batchSize > 0 ? batchSize : LoadPipelineUtil::BatchSize();
    co_yield WaitConst::EndOfFrame;
    int index = 0;
    for (const auto& [path, type] : list) {
        if (index % batch == 0) co_yield WaitConst::EndOfFrame;
        ++index;
        if (!IsListAssetType(type)) {
            // The owner loader would never call back; count the entry as loaded with nothing.
            LogUtil::LogError("[LoadPipelineMgr]Error:Unknown Asset Type " +
                              std::to_string(static_cast<int>(type)) + " " + path);
            onLoaded(path, nullptr);
            continue;
        }
        loader->Load(path, type, AnyAssetCallback([onLoaded, path](engine::AssetPtr obj) { onLoaded(path, obj); }), false);
    }
}

void LoadPipelineMgr::OnPreloadAsset(const std::string& path, const engine::AssetPtr& object) {
    ++preloadLoaded_;
    ResMgr::Instance().AddCachedAsset(path, object);
    if (progress_) progress_(preloadLoaded_, preloadTotal_);
    if (preloadLoaded_ == preloadTotal_) CompletePreload(currentId_);
}

void LoadPipelineMgr::CompletePreload(std::int32_t id) {
    LogUtil::Log("[LoadPipelineMgr]AllPreLoadComplete: " + std::to_string(id));
    preloadLoaded_ = 0;
    busy_ = false;
    auto done = std::exchange(preloadDone_, nullptr);
    if (done) done();
}

void LoadPipelineMgr::OnPermanentAsset(const std::string& path, const engine::AssetPtr& object) {
    ++permanentLoaded_;
    ResMgr::Instance().AddCachedAsset(path, object);
    if (permanentLoaded_ == permanentTotal_) CompletePermanentLoad();
}

void LoadPipelineMgr::CompletePermanentLoad() {
    LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
    permanentLoaded_ = 0;
    auto done = std::exchange(permanentDone_, nullptr);
    if (done) done();
}

}  // namespace ZendricCore

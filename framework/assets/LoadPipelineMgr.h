#pragma once
// Loads lists of assets (path to kind) in the background, a few per frame,
// and puts every result, an empty one included, into the resource manager's
// shared cache, so that later loads of those paths are answered at once.
//
// Two kinds of list: the permanent list, loaded once at start-up through the
// shared loader and never released, and scene preloads, each started with an
// id and the scene's loader and released by that id (which drops from the
// shared cache every path that loader recorded). One preload runs at a time;
// a refused PreLoad (one running, or its id not yet released) only logs and
// never runs its done action. Completion is decided by the count of
// callbacks alone, so their order does not matter. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/io/Asset.h"
#include "engine/scene/Routine.h"
#include "framework/assets/AssetType.h"
#include "framework/assets/LoadPipelineUtil.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class AssetLoader;

using ProgressCallback = std::function<void(int loaded, int total)>;

class LoadPipelineMgr : public BaseMgr<LoadPipelineMgr>, public std::enable_shared_from_this<LoadPipelineMgr> {
public:
    void Init() override;
    void Dispose() override;

    // Starts a preload of the list through the loader, which the caller keeps
    // alive until it has released the preload. An empty or absent list
    // completes before the call returns and registers nothing.
    void PreLoad(std::int32_t id, AssetLoader* loader, const AssetList* list, ProgressCallback progress,
                 std::function<void()> done);
    // Releases what the preload of the id recorded; an unknown id does nothing.
    void ReleasePreload(std::int32_t id);
    // The id of the last preload whose list was not empty (0 before the first).
    std::int32_t CurrentPreloadId() const { return currentId_; }
    bool IsPreloading() const { return busy_; }

    // Loads a permanent list through the shared loader, then runs done.
    void LoadPermanentAssets(const AssetList& list, std::function<void()> done);

private:
    using OnLoaded = std::function<void(const std::string& path, const engine::AssetPtr& object)>;
    // Static: the routine may outlive a disposed manager; the callback holds it weakly.
    static engine::Routine LoadRoutine(AssetLoader* loader, AssetList list, int batchSize, OnLoaded onLoaded);
    bool StartLoadRoutine(AssetLoader* loader, const AssetList& list, OnLoaded onLoaded);
    void OnPreloadAsset(const std::string& path, const engine::AssetPtr& object);
    void CompletePreload(std::int32_t id);
    void OnPermanentAsset(const std::string& path, const engine::AssetPtr& object);
    void CompletePermanentLoad();

    std::map<std::int32_t, AssetLoader*> loaders_;  // not owned: each belongs to its scene class
    bool busy_ = false;
    std::int32_t currentId_ = 0;
    int preloadTotal_ = 0;
    int preloadLoaded_ = 0;
    int batchSize_ = LoadPipelineUtil::BatchSize();
    ProgressCallback progress_;
    std::function<void()> preloadDone_;
    int permanentLoaded_ = 0;
    int permanentTotal_ = 0;
    std::function<void()> permanentDone_;
};

}  // namespace ZendricCore

/*
 * Drives a scene's preload and ties it to the loading progress. OnEnter starts listening,
 * OnSceneReady starts the preload, and its two callbacks move the progress and then complete it,
 * which comes back through the dispatcher to OnProgressComplete. The loader lives in a slot owned
 * by the derived class and held here by reference.
 */
#include "game/shell/PreloadScene.h"

#include <utility>

#include "framework/app/LaunchFlow.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/LoadPipelineMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"

namespace ProjectApp {

using namespace ZendricCore;

PreloadScene::PreloadScene(int id, std::string loadingText, std::string showSceneLog, PreloadListOnLeave onLeave,
                           std::unique_ptr<AssetLoader>& sharedLoader)
    : id_(id),
      loadingText_(std::move(loadingText)),
      showSceneLog_(std::move(showSceneLog)),
      onLeave_(onLeave),
      sharedLoader_(sharedLoader) {}

AssetLoader* PreloadScene::GetAssetLoader() {
    if (!sharedLoader_) sharedLoader_ = std::make_unique<AssetLoader>();
    return sharedLoader_.get();
}

void PreloadScene::Dispose() {
    AppDispatcher::Instance().RemoveListener(AppMsg::LaunchProgressComplete,
                                             AppDispatcher::Callback(this, &PreloadScene::OnProgressComplete));
    // The slot may be empty if no loader was ever requested. Resetting it after Dispose lets
    // GetAssetLoader build a new one.
    if (sharedLoader_) {
        sharedLoader_->Dispose();
        sharedLoader_.reset();
    }
}

void PreloadScene::OnEnter() {
    AppDispatcher::Instance().AddListener(AppMsg::LaunchProgressComplete,
                                          AppDispatcher::Callback(this, &PreloadScene::OnProgressComplete));
    LaunchFlow::ReportProgress(loadingText_, 0, true);
}

void PreloadScene::OnSceneReady(const std::any&) {
    LoadPipelineMgr::Instance().PreLoad(
        id_, GetAssetLoader(), &preloadList_, [this](int loaded, int total) { OnPreloadProgress(loaded, total); },
        [this] { OnPreloadFinished(); });
}

void PreloadScene::OnPreloadProgress(int loaded, int total) {
    // An empty list may report a total of 0, which must not reach the division.
    if (total <= 0) return;
    // The fraction is cut off: 2 of 3 gives 66.67 and is reported as 66.
    const float percent = static_cast<float>(loaded) * 100.0f / static_cast<float>(total);
    LaunchFlow::SetProgressValue(static_cast<int>(percent), true);
}

void PreloadScene::OnPreloadFinished() { LaunchFlow::CompleteProgress(true); }

void PreloadScene::OnProgressComplete(const Payload&) {
    ShowScene();
    CloseLoading(false);
}

void PreloadScene::ShowScene() { LogUtil::Log(showSceneLog_); }

void PreloadScene::OnLeave() {
    // The callback must name the same object and method as in OnEnter to match that listener.
    AppDispatcher::Instance().RemoveListener(AppMsg::LaunchProgressComplete,
                                             AppDispatcher::Callback(this, &PreloadScene::OnProgressComplete));
    // PreLoad received the address of preloadList_, so the group is released before the list is
    // emptied.
    LoadPipelineMgr::Instance().ReleasePreload(id_);
    if (onLeave_ == PreloadListOnLeave::Clear) preloadList_.clear();
}

}  // namespace ProjectApp

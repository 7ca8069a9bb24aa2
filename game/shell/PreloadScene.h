#pragma once
// The common form of the lobby and game scene controllers, which the game
// registers but never switches to; they answer a switch if one is requested.
//
// Entering reports the scene's loading text at 0 % and listens for the end of
// the progress (AppMsg LaunchProgressComplete). Once the scene is loaded it
// preloads its list under its preload group through the class's shared
// loader, reporting loaded * 100 / total as the progress (smoothed), and
// completes the progress when the preload is done; the end of the progress
// shows the scene (logs "[<Name>Scene]ShowScene") and closes the loading
// screen. Leaving stops listening and releases the preload, and empties the
// preload list when the scene asks for it. Dispose releases the shared loader,
// so the next request makes a new one. Main thread only.

#include <any>
#include <memory>
#include <string>

#include "framework/assets/AssetType.h"
#include "framework/dispatch/Payload.h"
#include "framework/scene/BaseScene.h"

namespace ProjectApp {

// What leaving does with the preload list.
enum class PreloadListOnLeave { Keep, Clear };

class PreloadScene : public ZendricCore::BaseScene {
public:
    PreloadScene(const PreloadScene&) = delete;
    PreloadScene& operator=(const PreloadScene&) = delete;

    int SceneId() const override { return id_; }
    int GetPreloadGroup() const override { return id_; }
    // The class's shared loader, made on first request.
    ZendricCore::AssetLoader* GetAssetLoader() override;
    void Dispose() override;

    ZendricCore::AssetList& preloadList() { return preloadList_; }

protected:
    // sharedLoader: the slot of the derived class's shared loader, which outlives the controller.
    PreloadScene(int id, std::string loadingText, std::string showSceneLog, PreloadListOnLeave onLeave,
                 std::unique_ptr<ZendricCore::AssetLoader>& sharedLoader);

    void OnEnter() override;
    void OnLeave() override;
    void OnSceneReady(const std::any& data) override;

private:
    void OnPreloadProgress(int loaded, int total);
    void OnPreloadFinished();
    void OnProgressComplete(const ZendricCore::Payload& payload);
    void ShowScene();

    const int id_;
    const std::string loadingText_;
    const std::string showSceneLog_;
    const PreloadListOnLeave onLeave_;
    std::unique_ptr<ZendricCore::AssetLoader>& sharedLoader_;
    ZendricCore::AssetList preloadList_;
};

}  // namespace ProjectApp

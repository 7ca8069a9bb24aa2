#include "game/shell/LobbyScene.h"

#include <memory>

#include "framework/assets/AssetLoader.h"

namespace ProjectApp {

namespace {
// The class's loader; it outlives the controllers, as each restart makes new ones.
std::unique_ptr<ZendricCore::AssetLoader> sharedLoader;
}  // namespace

LobbyScene::LobbyScene()
    : PreloadScene(Id, LoadingText, "[LobbyScene]ShowScene", PreloadListOnLeave::Keep, sharedLoader) {}

}  // namespace ProjectApp

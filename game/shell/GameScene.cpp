#include "game/shell/GameScene.h"

#include <memory>

#include "framework/assets/AssetLoader.h"

namespace ProjectApp {

namespace {
// The class's loader; it outlives the controllers, as each restart makes new ones.
std::unique_ptr<ZendricCore::AssetLoader> sharedLoader;
}  // namespace

GameScene::GameScene()
    : PreloadScene(Id, LoadingText, "[GameScene]ShowScene", PreloadListOnLeave::Clear, sharedLoader) {}

}  // namespace ProjectApp

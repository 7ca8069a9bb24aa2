#pragma once
// The controller of scene 2, the game scene: a preloading scene (see
// PreloadScene) whose loading text is "加载玩法" and whose preload list is
// emptied when it is left. The game never switches to it; the board lives in
// the main scene. Main thread only.

#include "game/shell/PreloadScene.h"

namespace ProjectApp {

class GameScene : public PreloadScene {
public:
    static constexpr int Id = 2;
    static constexpr const char* LoadingText = "加载玩法";

    GameScene();
};

}  // namespace ProjectApp

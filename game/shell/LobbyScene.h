#pragma once
// The controller of scene 1, the lobby scene: a preloading scene (see
// PreloadScene) whose loading text is "加载大厅". The game never switches to
// it; the lobby screens live in the main scene. Main thread only.

#include "game/shell/PreloadScene.h"

namespace ProjectApp {

class LobbyScene : public PreloadScene {
public:
    static constexpr int Id = 1;
    static constexpr const char* LoadingText = "加载大厅";

    LobbyScene();
};

}  // namespace ProjectApp

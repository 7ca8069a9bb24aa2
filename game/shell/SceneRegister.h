#pragma once
// The registration of the game's scene controllers with SceneMgr. A table
// lists scene makers in registration order; registering it makes a fresh
// controller of each and hands it to SceneMgr, which files it under its scene
// id unless the id is taken: the first controller of an id stays. The game's
// table is expanded from the list of game/defs/SceneNames.h. Main thread only.

#include <memory>
#include <span>

#include "framework/scene/BaseScene.h"

namespace ProjectApp::SceneRegister {

using SceneMaker = std::shared_ptr<ZendricCore::BaseScene> (*)();

template <typename T>
std::shared_ptr<ZendricCore::BaseScene> Make() {
    return std::make_shared<T>();
}

void RegisterScenes(std::span<const SceneMaker> scenes);

// The game's table.
std::span<const SceneMaker> GameScenes();

}  // namespace ProjectApp::SceneRegister

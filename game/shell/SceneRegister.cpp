/*
 * Turns the scene name list into a compile-time table of maker functions, and walks whatever table
 * it is given to hand SceneMgr a new controller per entry.
 */
#include "game/shell/SceneRegister.h"

#include <array>

#include "framework/scene/SceneMgr.h"
#include "game/defs/SceneNames.h"
#include "game/shell/GameScene.h"
#include "game/shell/LobbyScene.h"
#include "game/shell/MainScene.h"

namespace ProjectApp::SceneRegister {

namespace {

// An entry Foo becomes &Make<FooScene>, so that class must be declared by the includes above.
#define QX_SCENE_MAKER_(name, text) &Make<name##Scene>,
constexpr std::array<SceneMaker, SceneNames::count> kScenes{QX_SCENE_NAMES(QX_SCENE_MAKER_)};
#undef QX_SCENE_MAKER_

}  // namespace

void RegisterScenes(std::span<const SceneMaker> scenes) {
    ZendricCore::SceneMgr& sceneMgr = ZendricCore::SceneMgr::Instance();
    for (SceneMaker make : scenes) sceneMgr.RegisterScene(make());
}

std::span<const SceneMaker> GameScenes() { return kScenes; }

}  // namespace ProjectApp::SceneRegister

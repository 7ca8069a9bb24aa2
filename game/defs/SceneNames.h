#pragma once
// The names of the game's scene controllers. The controller of a name is the
// class of that name followed by "Scene" (Main: MainScene), filed by the scene
// manager under its scene id; nothing looks scenes up by these names.
//
// QX_SCENE_NAMES is the one list of the game's scenes, in registration order,
// one NAME(Name, "Name") line per scene: this table and the start-up
// registration are both expanded from it.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_SCENE_NAMES(NAME) \
    NAME(Game, "Game") \
    NAME(Lobby, "Lobby") \
    NAME(Main, "Main")
// clang-format on

struct SceneNames {
    QX_NAME_TABLE(QX_SCENE_NAMES)
    QX_NAME_TABLE_SELF_NAMED(QX_SCENE_NAMES)
    static_assert(NamesAreUnique(names), "a scene is registered once");
};

}  // namespace ProjectApp

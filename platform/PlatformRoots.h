#pragma once
// The scene objects of the platform holders ("[PlatformOS]", "[CoreSDK]",
// "[Channel]"): each made fresh by its holder's Init under the framework root
// "[ZendricFrame]" (a root object when there is none), and destroyed when the
// holder lets its object go, so that only one object of each name is ever
// found. Main thread only.

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace ZendricPlugin::PlatformRoots {

// Whether Create records the object in the framework's root table.
enum class RootTable { Record, Skip };

// A new object named `name` under the framework root, kept world pose off.
engine::SceneObject* Create(std::string_view name, RootTable table);
// Destroys the object when it still lives (and forgets it in the root table
// when it is the one recorded there); empties the handle.
void Destroy(engine::Ref<engine::SceneObject>& root);

}  // namespace ZendricPlugin::PlatformRoots

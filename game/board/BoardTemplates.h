#pragma once
// Instantiating the game's object templates (board pieces, flown coins and
// cash, merge stars, guide and panel effects). The loader is the caller's
// (the world's assetLoader); without one, the current scene's shared loader
// (the main scene's in the game); while neither exists (a board built on its
// own, as in tools and tests) a loader of this file's own, so the same
// templates load either way. Templates go through the loader's caching load
// (as its LoadGameObject does): the first load of a path reads it, records
// it once and keeps the template in the shared cache, and later loads are
// served from there, so neither the reads nor the loader's record grow with
// play. A template that cannot be loaded gives null and an error line naming
// the path and the caller's tag. Main thread only.

#include <memory>
#include <string_view>

#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {
class AssetLoader;
}

namespace ProjectApp::BoardTemplates {

// The parsed template at the path, or null (logged).
std::shared_ptr<const engine::ObjectTemplate> Load(ZendricCore::AssetLoader* loader, std::string_view path,
                                                   std::string_view tag);
// A new object tree from the template under `parent` (a root when null), or null (logged).
engine::SceneObject* Instantiate(ZendricCore::AssetLoader* loader, std::string_view path,
                                 engine::SceneObject* parent, std::string_view tag);

}  // namespace ProjectApp::BoardTemplates

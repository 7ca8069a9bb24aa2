/*
 * Keeps one scene object as the shared parent for world-space things: Init creates it and records
 * it in AppRoots, In reparents objects to it, and OnDestroy takes it down again.
 */
#include "game/ui/WorldSpaceMgr.h"

#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "framework/core/LogUtil.h"

namespace ProjectApp {

using ZendricCore::AppRoots;

void WorldSpaceMgr::Init() {
    BaseMonoMgr::Init();
    if (worldSpace_ || !owner()) return;
    engine::SceneObject* root =
        owner()->host().CreateObject(AppRoots::WorldSpaceName, AppRoots::Get(AppRoots::ZendricFrameName));
    worldSpace_ = root->ref();
    AppRoots::Set(AppRoots::WorldSpaceName, root);
}

bool WorldSpaceMgr::In(engine::SceneObject* object) {
    engine::SceneObject* root = worldSpace_.get();
    if (!root || !object) {
        ZendricCore::LogUtil::LogWarning("[WorldSpaceMgr]In: no world space or no object");
        return false;
    }
    object->SetParent(root, false);
    return true;
}

void WorldSpaceMgr::OnDestroy() {
    if (engine::SceneObject* root = worldSpace_.get()) {
        // The entry is cleared only while it still names this root, so a different object recorded
        // under the name since then stays.
        if (AppRoots::Get(AppRoots::WorldSpaceName) == root) AppRoots::Set(AppRoots::WorldSpaceName, nullptr);
        root->host().Destroy(root);
    }
    worldSpace_.reset();
    BaseMonoMgr::OnDestroy();
}

}  // namespace ProjectApp

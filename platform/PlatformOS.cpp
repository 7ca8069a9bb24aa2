/*
 * Keeps the platform-OS object, its kind, its scene object and the callback component in
 * file-level variables that change together. Init clears them through Dispose and then fills them;
 * the getters only read them.
 */
#include "platform/PlatformOS.h"

#include "framework/core/AppRoots.h"
#include "framework/core/LogUtil.h"
#include "platform/PlatformRoots.h"

namespace ZendricPlugin::PlatformOS {

namespace {
std::unique_ptr<BasePlatformOS> g_current;
PlatformOSKind g_kind = PlatformOSKind::None;
engine::Ref<engine::SceneObject> g_root;
engine::Ref<PlatformOSCallBackApi> g_callBack;
}  // namespace

void PreInit() {}

void Init(std::unique_ptr<BasePlatformOS> os) {
    Dispose();
    ZendricCore::LogUtil::Log("[PlatformOS]Init");
    engine::SceneObject* root =
        PlatformRoots::Create(ZendricCore::AppRoots::PlatformOSName, PlatformRoots::RootTable::Record);
    g_root = root->ref();
    // The component needs the scene object to exist, so it is added after Create.
    g_callBack = root->AddComponent<PlatformOSCallBackApi>()->refAs<PlatformOSCallBackApi>();
    g_current = os ? std::move(os) : std::make_unique<DefaultPlatformOS>();
    // The kind is read once and kept, so GetKind needs no object and answers None after Dispose.
    g_kind = g_current->GetKind();
}

void Dispose() {
    g_current.reset();
    g_kind = PlatformOSKind::None;
    g_callBack.reset();
    PlatformRoots::Destroy(g_root);
}

PlatformOSKind GetKind() { return g_kind; }
BasePlatformOS* Current() { return g_current.get(); }
engine::SceneObject* Root() { return g_root.get(); }
PlatformOSCallBackApi* CallBackApi() { return g_callBack.get(); }

}  // namespace ZendricPlugin::PlatformOS

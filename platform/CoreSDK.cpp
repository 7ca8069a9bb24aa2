/*
 * Keeps one core-SDK object and its scene object in two file-level variables, which the getters
 * read. Init begins with Dispose, so a repeated Init replaces the pair. Pointers from the getters
 * are borrowed and must not be held across Init or Dispose.
 */
#include "platform/CoreSDK.h"

#include "framework/core/LogUtil.h"
#include "platform/AndroidCoreSDK.h"
#include "platform/PlatformRoots.h"

namespace ZendricPlugin::CoreSDK {

namespace {
std::unique_ptr<BaseCoreSDK> g_current;
engine::Ref<engine::SceneObject> g_root;
}  // namespace

void PreInit() {}

void Init(std::unique_ptr<BaseCoreSDK> sdk) {
    Dispose();
    ZendricCore::LogUtil::Log("[CoreSDK]Init");
    engine::SceneObject* root = PlatformRoots::Create(RootName, PlatformRoots::RootTable::Skip);
    g_root = root->ref();
    g_current = sdk ? std::move(sdk) : std::make_unique<AndroidCoreSDK>();
    // g_current is already set here, so Current() returns the object even while its own Init runs.
    g_current->Init(root);
}

void Dispose() {
    g_current.reset();
    PlatformRoots::Destroy(g_root);
}

BaseCoreSDK* Current() { return g_current.get(); }
std::string GetPlatformWord() { return g_current ? g_current->GetPlatformWord() : std::string(); }
CoreSDKCallBackApi* GetCallBackApi() { return g_current ? g_current->GetCallBackApi() : nullptr; }
engine::SceneObject* Root() { return g_root.get(); }

}  // namespace ZendricPlugin::CoreSDK

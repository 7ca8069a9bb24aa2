#include "platform/PlatformOS.h"

#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "framework/core/LogUtil.h"

namespace ZendricPlugin {

using ZendricCore::AppRoots;

void PlatformOS::Init(std::shared_ptr<BasePlatformOS> os) {
    Dispose();
    ZendricCore::LogUtil::Log("[PlatformOS]Init");
    engine::Host& host = engine::Host::Current();
    engine::SceneObject* root = host.CreateObject(AppRoots::PlatformOSName);
    AppRoots::Set(AppRoots::PlatformOSName, root);
    if (engine::SceneObject* frame = AppRoots::Get(AppRoots::ZendricFrameName)) root->SetParent(frame, false);
    root_ = root->ref();
    callback_ = root->AddComponent<PlatformOSCallBackApi>()->refAs<PlatformOSCallBackApi>();
    current_ = os ? std::move(os) : std::make_shared<DefaultPlatformOS>();
    kind_ = current_->GetKind();
}

}  // namespace ZendricPlugin

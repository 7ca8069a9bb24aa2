#pragma once
// The platform-OS holder: the platform-OS object (which operating system the
// client runs on), its kind, and the scene object "[PlatformOS]" with its
// callback component.
//
// Init runs once when the framework application enables itself (with no
// object) and again from the SDK launcher; each run lets the previous object
// and "[PlatformOS]" go and makes them anew, so the last given object is the
// one held. Main thread only.

#include <memory>

#include "engine/scene/SceneObject.h"
#include "platform/BasePlatformOS.h"
#include "platform/PlatformOSCallBackApi.h"

namespace ZendricPlugin::PlatformOS {

void PreInit();
// Logs "[PlatformOS]Init", makes "[PlatformOS]" under the framework root (and
// records it in the root table) with its callback component, and keeps the
// given object, or a DefaultPlatformOS when none is given.
void Init(std::unique_ptr<BasePlatformOS> os = nullptr);
// Lets the held object and "[PlatformOS]" go.
void Dispose();

// The held object's kind; None while nothing is held.
PlatformOSKind GetKind();
BasePlatformOS* Current();
engine::SceneObject* Root();
PlatformOSCallBackApi* CallBackApi();

}  // namespace ZendricPlugin::PlatformOS

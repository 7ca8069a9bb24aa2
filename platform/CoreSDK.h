#pragma once
// The core-SDK holder: the core analytics object (CoreSDK::Current) and its
// scene object "[CoreSDK]". Init lets the previous object and "[CoreSDK]" go,
// logs "[CoreSDK]Init", makes "[CoreSDK]" under the framework root, keeps the
// given object (a new AndroidCoreSDK when none is given) and initialises it on
// that object. Main thread only.

#include <memory>
#include <string>

#include "platform/BaseCoreSDK.h"

namespace ZendricPlugin::CoreSDK {

inline constexpr const char* RootName = "[CoreSDK]";

void PreInit();
void Init(std::unique_ptr<BaseCoreSDK> sdk = nullptr);
void Dispose();

// Null until Init and after Dispose.
BaseCoreSDK* Current();
// The platform word of the current object; empty without one.
std::string GetPlatformWord();
CoreSDKCallBackApi* GetCallBackApi();
engine::SceneObject* Root();

}  // namespace ZendricPlugin::CoreSDK

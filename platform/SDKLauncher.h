#pragma once
// Picks and starts the three platform objects: the platform-OS object, the
// core analytics object and the platform channel.
//
// Init reads the SDK object list of the built-in settings (AppConst::SdkEntries,
// names of the classes below; the game configures none). Walking it in order
// and skipping empty entries, a platform-OS class becomes the platform-OS
// choice, else a core-SDK class the core-SDK choice, else a channel class the
// channel choice; a later entry of a kind replaces an earlier one, and a name
// of no kind is logged and ignored. Then PlatformOS::Init, CoreSDK::Init and
// Channel::Init run in that order, each with its choice (nothing: its
// default); the channel given to Init wins over the configured one.
//
// Names: BasePlatformOS, PlatformOSKind1, DefaultPlatformOS, PlatformOSKind3,
// BaseCoreSDK, AndroidCoreSDK, iOSCoreSDK, BaseChannel, AndroidChannel,
// iOSChannel. Main thread only.

#include <memory>

#include "platform/BaseChannel.h"

namespace ZendricPlugin::SDKLauncher {

// The pre-init steps of PlatformOS, Channel and CoreSDK, in that order.
void PreInit();
void Init(std::unique_ptr<BaseChannel> channel);
// Lets the three objects and their scene objects go: the channel first, so
// that nothing reaches it while the others go.
void Dispose();

}  // namespace ZendricPlugin::SDKLauncher

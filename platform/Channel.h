#pragma once
// The platform channel holder: the one channel of the running platform
// (Channel::Current), the build mode taken from it, and the scene object
// "[Channel]" that carries the channel's callback component.
//
// Init lets the previous channel and "[Channel]" go, makes "[Channel]" under
// the framework root (recorded in the root table), keeps the given channel (a
// new AndroidChannel when none is given) and initialises it on that object.
// It then makes the channel the framework's: the DeviceChannel of VibrationUtil
// and the language helpers, the string cipher of the codec
// (ChannelStringCipher) and the network query of NetConst. From the channel's
// debug answer, asked once, come the build mode (LocalDebug when true, else
// NetRelease; NetCheck is never produced here), the log viewer's open-gesture
// circle count (AppSetting's 10 in LocalDebug, its 50 otherwise; handed to the
// log-viewer hook when one is set) and AppSetting's file-log switch.
//
// Dispose undoes all of it, so that nothing reaches a channel that is gone.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "framework/core/BuildKinds.h"
#include "platform/BaseChannel.h"

namespace ZendricPlugin {

// LocalDebug 0, NetCheck 1, NetRelease 2: the framework's channel kinds.
using BuildMode = ZendricCore::ChannelType;

namespace Channel {

void PreInit();
void Init(std::unique_ptr<BaseChannel> channel = nullptr);
void Dispose();

// Null until Init and after Dispose.
BaseChannel* Current();
BuildMode GetBuildMode();
// The platform word of the current channel; empty without one.
std::string GetPlatformWord();
ChannelCallBackApi* GetCallBackApi();
engine::SceneObject* Root();
// The circle count Init chose for the log viewer's open gesture.
int GetLogViewerCircleCount();
// Receives that count at every Init; set by the owner of the log viewer.
void SetLogViewerCircleHook(std::function<void(int circleCount)> hook);

}  // namespace Channel

}  // namespace ZendricPlugin

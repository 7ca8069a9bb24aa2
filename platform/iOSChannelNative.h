#pragma once
// The entry points of the iOS native library that the iOS channel and core
// SDK call: one per forwarded operation, reached by the operation's name
// ("lang", "showVideoAd", "onLoginSuccess", ...) with the operation's
// arguments and result.
//
// Here the host's scripted native layer stands in for the linked library,
// under the entry names "quorlantix_" + operation. A build without the library
// (a platform other than iPhone, or no native layer) has only stubs: every
// entry point fails with NativeCallError "not implemented", as the Android
// build's stubs do. Main thread only.

#include <string_view>

#include "engine/native/NativeBridge.h"

namespace ZendricPlugin::iOSChannelNative {

bool IsLinked();
// Throws NativeCallError when the library is not linked or the entry point fails.
engine::NativeValue Call(std::string_view operation, engine::NativeType type, engine::NativeArgs args = {});

}  // namespace ZendricPlugin::iOSChannelNative

/*
 * Checks for the library before each call, then passes the operation to the native layer under its
 * full name.
 */
#include "platform/iOSChannelNative.h"

#include <string>

#include "engine/scene/Host.h"

namespace ZendricPlugin::iOSChannelNative {

bool IsLinked() {
    const engine::Host* host = engine::Host::TryCurrent();
    // Order matters: the host pointer is tested before app() is read through it, so having no host
    // gives false.
    return host && host->app().platform == engine::Platform::IPhone && engine::NativeLayer::Current();
}

engine::NativeValue Call(std::string_view operation, engine::NativeType type, engine::NativeArgs args) {
    if (!IsLinked()) throw engine::NativeCallError("not implemented: " + std::string(operation));
    return engine::NativeLayer::Current()->Call(engine::NativeLayer::FullName(operation), type, std::move(args));
}

}  // namespace ZendricPlugin::iOSChannelNative

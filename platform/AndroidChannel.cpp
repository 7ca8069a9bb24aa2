/*
 * Carries bridge calls to the native layer under prefixed method names. CallVoidApi and
 * CallReturnApi get the name from GetMethodName and the layer from CallTarget, and catch what the
 * call throws. OnInit has to run before them, since it sets both the prefix and the flag that
 * CallTarget tests.
 */
#include "platform/AndroidChannel.h"

#include <exception>

#include "engine/scene/Host.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricPlugin {

using ZendricCore::AppConst;
using ZendricCore::AppSetting;
using ZendricCore::LogUtil;

void AndroidChannel::OnInit() {
    prefix_ = AppConst::BridgeCode;
    className_ = AppSetting::NativeActivityClass;
    // The early returns below leave this false, so without Android or a native layer later calls
    // end in the logged failure path.
    onAndroid_ = false;
    if (prefix_.empty()) LogUtil::LogError("[AndroidChannel]OnInit: no bridge code word; no native method will be found");
    const engine::Host* host = engine::Host::TryCurrent();
    if (!host || host->app().platform != engine::Platform::Android) return;
    engine::NativeLayer* layer = engine::NativeLayer::Current();
    if (!layer) return;
    onAndroid_ = true;
    if (className_.find(engine::NativeLayer::kPlayerActivityClass) != std::string::npos) return;
    // A bridge class of the application's own: its instance is set up first.
    try {
        // This goes straight to the layer because CallVoidApi would add the prefix to the name. If
        // it fails, the target is given up for all later calls.
        layer->CallVoid("init");
    } catch (...) {
        onAndroid_ = false;
        LogBridgeFailure("init", "[AndroidChannel]OnInit Exception: ", std::current_exception(), {});
    }
}

const std::string& AndroidChannel::GetMethodName(std::string_view name) {
    // Names are kept with the prefix they were built with: prefix "abc" and call "show" give
    // "abc_show", and a later OnInit does not rebuild it. The returned reference stays valid as
    // names are added, since map nodes do not move.
    if (auto it = methodNames_.find(name); it != methodNames_.end()) return it->second;
    return methodNames_.emplace(std::string(name), ZendricCore::StringFormat("{0}_{1}", prefix_, name)).first->second;
}

// The layer is fetched anew for each call rather than kept. The exception is meant for the try
// blocks of the two call methods, which both call this inside them.
engine::NativeLayer& AndroidChannel::CallTarget() const {
    engine::NativeLayer* layer = onAndroid_ ? engine::NativeLayer::Current() : nullptr;
    if (!layer) throw engine::NativeCallError("no Android object to call: not running on Android");
    return *layer;
}

void AndroidChannel::CallVoidApi(std::string_view name, engine::NativeArgs args) {
    const std::string& method = GetMethodName(name);
    try {
        CallTarget().CallVoid(method, args);
    } catch (...) {
        LogBridgeFailure(name, "[AndroidChannel]CallVoidApi Exception: ", std::current_exception(), args);
    }
}

engine::NativeValue AndroidChannel::CallReturnApi(std::string_view name, engine::NativeType type,
                                                  engine::NativeArgs args) {
    const std::string& method = GetMethodName(name);
    try {
        return CallTarget().Call(method, type, args);
    } catch (...) {
        LogBridgeFailure(name, "[AndroidChannel]CallReturnApi Exception: ", std::current_exception(), args);
        return engine::QuietAnswer(type);
    }
}

BuildType AndroidChannel::buildType() {
    if (!AppConst::IsNativeBuildType) return BuildType::Release;
    return BaseChannel::buildType();
}

}  // namespace ZendricPlugin

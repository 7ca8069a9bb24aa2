#pragma once
// The platform channel of an Android phone: every bridge call becomes a call
// of the activity object's method "<bridge code word>_<call>" (the code word
// of the built-in settings, AppConst::BridgeCode: "quorlantix_debug"), with
// the call's arguments in their order, through the engine's native bridge.
//
// OnInit reads the code word and the bridge class name (AppSetting) once and
// resolves the call target: nothing when the engine does not report the
// Android platform; the current activity when the class is the engine's player
// activity class; otherwise the class's own instance, which first gets its
// unprefixed "init". Full method names are built once per call name and kept.
//
// A call that fails (no call target, a missing method, a native exception) is
// caught and logged as "[AndroidChannel]CallVoidApi Exception: " or
// "[AndroidChannel]CallReturnApi Exception: " with the failure's text (masked
// when it looks personal), and a returning call answers false, 0 or the empty
// text; the caller never sees the failure. The failure of "reportError" is
// logged as a warning, since an error line would be reported again.
// The build type is asked of the native layer only while the built-in
// settings' switch (AppConst::IsNativeBuildType) is on; otherwise it is Release.
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/BaseChannel.h"

namespace ZendricPlugin {

class AndroidChannel : public BaseChannel {
public:
    static constexpr std::string_view kTag = "[AndroidChannel]";

    void SetPlatformWord() override { platformWord_ = "Android"; }
    void OnInit() override;
    void CallVoidApi(std::string_view name, engine::NativeArgs args) override;
    // A call asking for a result of the type (bool, int or text).
    engine::NativeValue CallReturnApi(std::string_view name, engine::NativeType type, engine::NativeArgs args = {});
    // The full native method name of a call, built on first use and kept.
    const std::string& GetMethodName(std::string_view name);
    size_t CachedMethodNameCount() const { return methodNames_.size(); }
    // Whether OnInit found an object to call.
    bool HasCallTarget() const { return onAndroid_; }

    BuildType buildType() override;

protected:
    bool Forwards(std::string_view) const override { return true; }
    std::string_view ForwardTag() const override { return kTag; }
    void ForwardVoid(std::string_view call, engine::NativeArgs args) override { CallVoidApi(call, std::move(args)); }
    engine::NativeValue ForwardReturn(std::string_view call, engine::NativeType type, engine::NativeArgs args) override {
        return CallReturnApi(call, type, std::move(args));
    }

private:
    // The object whose methods are called; throws NativeCallError when there is none.
    engine::NativeLayer& CallTarget() const;

    std::string prefix_;
    std::string className_;
    bool onAndroid_ = false;
    std::map<std::string, std::string, std::less<>> methodNames_;
};

}  // namespace ZendricPlugin

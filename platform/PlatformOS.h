#pragma once
// The platform-OS holder: which operating system the client runs on, and the
// scene object "[PlatformOS]" that receives the native layer's answers.

#include <memory>

#include "engine/scene/SceneObject.h"

namespace ZendricPlugin {

enum class PlatformOSKind { None = 0, Window = 1, Android = 2, iOS = 3 };

class BasePlatformOS {
public:
    virtual ~BasePlatformOS() = default;
    virtual PlatformOSKind GetKind() const { return PlatformOSKind::None; }
};
class PlatformOSKind1 : public BasePlatformOS {
public:
    PlatformOSKind GetKind() const override { return PlatformOSKind::Window; }
};
class DefaultPlatformOS : public BasePlatformOS {
public:
    PlatformOSKind GetKind() const override { return PlatformOSKind::Android; }
};
class PlatformOSKind3 : public BasePlatformOS {
public:
    PlatformOSKind GetKind() const override { return PlatformOSKind::iOS; }
};

// The callback component on "[PlatformOS]".
class PlatformOSCallBackApi : public engine::Component {};

class PlatformOS {
public:
    // Makes a fresh "[PlatformOS]" under the framework root and keeps the given
    // object, or a DefaultPlatformOS when none is given.
    static void Init(std::shared_ptr<BasePlatformOS> os = nullptr);
    static PlatformOSKind GetKind() { return kind_; }
    static BasePlatformOS* Current() { return current_.get(); }
    static engine::SceneObject* Root() { return root_.get(); }
    static PlatformOSCallBackApi* CallBackApi() { return callback_.get(); }
    static void Dispose() { current_.reset(); }
    static void PreInit() {}

private:
    static inline std::shared_ptr<BasePlatformOS> current_;
    static inline PlatformOSKind kind_ = PlatformOSKind::None;
    static inline engine::Ref<engine::SceneObject> root_;
    static inline engine::Ref<PlatformOSCallBackApi> callback_;
};

}  // namespace ZendricPlugin

#pragma once
// The platform-OS object: which operating system the client runs on. The
// family answers one fixed kind each; the platform-OS holder (PlatformOS)
// keeps one of them.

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

// The one the holder keeps when it is given none.
class DefaultPlatformOS : public BasePlatformOS {
public:
    PlatformOSKind GetKind() const override { return PlatformOSKind::Android; }
};

class PlatformOSKind3 : public BasePlatformOS {
public:
    PlatformOSKind GetKind() const override { return PlatformOSKind::iOS; }
};

}  // namespace ZendricPlugin

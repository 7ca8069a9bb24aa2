#pragma once
// The framework's key-value store keys. Each is "<OwningClass>_<field>".

namespace ZendricCore {

struct PrefsKeys {
    static constexpr const char* IsHDMode = "Application_isHDMode";
    static constexpr const char* IsHFRMode = "Application_isHFRMode";
    static constexpr const char* BeforeInstallCode = "VersionUpdateMgr_beforeInstallCode";
    static constexpr const char* IsOpenBGM = "AudioMgr_isOpenBGM";
    static constexpr const char* IsOpenEffect = "AudioMgr_isOpenEffect";
    static constexpr const char* NewAidTest = "Channel_newAidTest";
    static constexpr const char* BeforeRedDotRecords = "RedDotDispatcher_beforeRedDotRecords";
    static constexpr const char* IsOpenVibration = "Common_isOpenVibration";
    static constexpr const char* WssGameConfigLocalHash = "LoginCtrl_wssGameConfigLocalHash";
};

}  // namespace ZendricCore

#pragma once
// The fixture of the banner and countdown tests: a fresh host on the virtual
// clock with the screen manager over the packaged UI data and every package
// binder run, the sounds asked for recorded (by clip path) and a platform
// channel that records its toasts.

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioMgr.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"

namespace overlaytest {

class ToastChannel : public ZendricPlugin::BaseChannel {
public:
    explicit ToastChannel(std::vector<std::string>* toasts) : toasts_(toasts) {}
    void toast(const std::string& text) override { toasts_->push_back(text); }

private:
    std::vector<std::string>* toasts_;
};

class OverlayScreenTest : public qxtest::FrameworkTest {
protected:
    OverlayScreenTest() {
        ProjectApp::UIPackageRegister::BindAllPackages();
        mgr().Init();
        ZendricPlugin::Channel::Init(std::make_unique<ToastChannel>(&toasts));
        ZendricCore::AudioMgr::ClipLoader = [this](const std::string& path) {
            clips.push_back(path);
            return engine::AudioClipPtr{};
        };
    }
    ~OverlayScreenTest() override {
        ZendricCore::AudioMgr::ClipLoader = nullptr;
        ZendricPlugin::Channel::Dispose();
    }
    // Closes every screen at once, so that none outlives its controller.
    void CloseScreens() {
        mgr().SetTweenEnabled(false);
        mgr().CloseAllUI();
    }

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    // Frames of 0.05 s until `seconds` have passed.
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
    }
    bool IsOpen(const char* uiName) const { return mgr().IsExistUI(uiName); }

    std::vector<std::string> clips;
    std::vector<std::string> toasts;
};

}  // namespace overlaytest

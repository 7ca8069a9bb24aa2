#pragma once
// The fixture of the banner and countdown tests: the common-window screen
// fixture (the screen manager over the packaged UI data), the sounds asked for recorded (by clip path) and a platform
// channel that records its toasts.

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioMgr.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"

namespace overlaytest {

class ToastChannel : public ZendricPlugin::BaseChannel {
public:
    explicit ToastChannel(std::vector<std::string>* toasts) : toasts_(toasts) {}
    void toast(const std::string& text) override { toasts_->push_back(text); }

private:
    std::vector<std::string>* toasts_;
};

class OverlayScreenTest : public qxtest::WindowScreenTest {
protected:
    OverlayScreenTest() {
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
    bool IsOpen(const char* uiName) const { return mgr().IsExistUI(uiName); }

    std::vector<std::string> clips;
    std::vector<std::string> toasts;
};

}  // namespace overlaytest

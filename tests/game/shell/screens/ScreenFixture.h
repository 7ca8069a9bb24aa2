#pragma once
// A host on the virtual clock with the screen manager initialised over the
// packaged UI data and every package binder run, as the game has them before
// its first screen opens. Controllers started through Start() are disposed,
// and the platform channel let go, when the case ends.

#include <memory>
#include <string>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"

namespace qxtest {

// A channel whose debug answer decides the build mode and which records every
// store hand-off (updateApp) instead of leaving the application.
class RecordingChannel : public ZendricPlugin::BaseChannel {
public:
    RecordingChannel(bool debug, std::vector<std::string>* storeCalls) : debug_(debug), storeCalls_(storeCalls) {}
    bool debug() override { return debug_; }
    void updateApp(const std::string& json) override {
        if (storeCalls_) storeCalls_->push_back(json);
    }

private:
    bool debug_;
    std::vector<std::string>* storeCalls_;
};

class ScreenFixture : public FrameworkTest {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // Constructs and initialises a controller, as the module manager does.
    template <typename TCtrl>
    TCtrl& Start() {
        auto ctrl = std::make_unique<TCtrl>();
        ctrl->Construct();
        ctrl->Init();
        TCtrl& started = *ctrl;
        ctrls_.push_back(std::move(ctrl));
        return started;
    }
    // Installs a channel of that build mode: LocalDebug or NetRelease, the two
    // the channel holder produces.
    void UseChannel(ZendricPlugin::BuildMode mode);
    // Runs frames of 1/32 s on the virtual clock, as many as come closest to `seconds`.
    void Advance(float seconds);
    // How many screens of that name the screen manager holds open.
    static int OpenCount(const std::string& uiName);

    std::vector<std::string> storeCalls;

private:
    std::vector<std::unique_ptr<ZendricCore::BaseUICtrl>> ctrls_;
};

}  // namespace qxtest

#pragma once
// The screen fixture of the flight tests: a fresh host on the virtual clock
// with the screen manager initialised over the packaged UI data, every
// package binder run, and the board's input switch recorded.

#include <vector>

#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "support/FrameworkTest.h"

namespace flighttest {

class FlightScreenTest : public qxtest::FrameworkTest {
protected:
    FlightScreenTest() {
        ProjectApp::UIPackageRegister::BindAllPackages();
        mgr().Init();
        mgr().SetSceneInputSwitch([this](bool allowed) { boardInput.push_back(allowed); });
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
    // Whether the board takes input: the last report of the switch (true before any).
    bool BoardInputAllowed() const { return boardInput.empty() || boardInput.back(); }
    int OpenCount(const char* uiName) const {
        int count = 0;
        for (const auto& ui : mgr().openUIs()) count += ui->uiName == uiName ? 1 : 0;
        return count;
    }

    std::vector<bool> boardInput;
};

}  // namespace flighttest

#pragma once
// The cash-out fixture (local save data, balances, the device wall clock
// standing still until moved, client tables of the test's own) with the
// screens on top: the packaged UI data copied next to the tables, every
// package binder run, the screen manager initialised with tweens off, and
// the balance fly screens initialised over a fresh flight mask, so that a
// reward's or an exchange's flight really flies.

#include <filesystem>

#include "CashoutFixture.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardTrasitionCloneUICtrl.h"
#include "game/ui/rewards/RewardTrasitionUI.h"
#include "game/ui/rewards/RewardTrasitionUICtrl.h"

namespace cashouttest {

class CashoutScreenFixture : public CashoutFixture {
protected:
    CashoutScreenFixture() {
        std::filesystem::copy(std::filesystem::path(QX_PACKAGED_ASSETS) / "UI", packaged / "UI");
        ProjectApp::UIPackageRegister::BindAllPackages();
        mgr().Init();
        mgr().SetTweenEnabled(false);
        ProjectApp::RewardFlyTargets::Reset();
        ProjectApp::RewardTrasitionUI::ResetFlightMask();
        flyCtrl.Init();
        flyCloneCtrl.Init();
    }
    ~CashoutScreenFixture() override {
        mgr().CloseAllUI();
        flyCloneCtrl.Dispose();
        flyCtrl.Dispose();
        ProjectApp::RewardFlyTargets::Reset();
    }

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    // Frames of 0.05 s until `seconds` have passed.
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
    }
    int OpenCount(const char* uiName) const {
        int count = 0;
        for (const auto& ui : mgr().openUIs()) count += ui->uiName == uiName ? 1 : 0;
        return count;
    }

    ProjectApp::RewardTrasitionUICtrl flyCtrl;
    ProjectApp::RewardTrasitionCloneUICtrl flyCloneCtrl;
};

}  // namespace cashouttest

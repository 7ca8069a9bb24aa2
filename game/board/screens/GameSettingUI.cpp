/*
 * Wires the buttons of the in-game settings window and keeps its two switches in step with the
 * settings. OnCreate attaches the handlers and draws the switches once. After that OnClickButton
 * tells the buttons apart by pointer, then either flips a setting and redraws through
 * RefreshSwitches or turns to the controller. Other screens are opened by a message on
 * UICtrlDispatcher, and the window closes after sending it. The settings are not cached here but
 * read from VibrationUtil and GameFlowHelper at each redraw.
 */
#include "game/board/screens/GameSettingUI.h"

#include <cstdint>
#include <utility>

#include "framework/dispatch/Dispatchers.h"
#include "framework/util/device/VibrationUtil.h"
#include "game/board/GameFlowHelper.h"
#include "game/board/screens/GameSettingUICtrl.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;
using ZendricCore::UIInfo;
using ZendricCore::UILayer;

namespace {
// On gives page 0 and off gives page 1, the reverse of a plain bool-to-int conversion.
int SwitchPage(bool on) { return on ? GameSettingUI::SwitchOnPage : GameSettingUI::SwitchOffPage; }
}  // namespace

void GameSettingUI::SetUIInfo(UIInfo& info) {
    info.packageName = "G006_gameSetting";
    info.componentName = "com_setting";
    info.layer = UILayer::Top;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
    info.isMask = true;
}

// The cast is unchecked, so the window must be opened by a GameSettingUICtrl, which passes itself
// as the owner.
GameSettingUICtrl& GameSettingUI::ctrl() const { return static_cast<GameSettingUICtrl&>(*uiCtrl); }

void GameSettingUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    // Five buttons share this handler. A button added to the list also needs a branch in
    // OnClickButton, or its click does nothing.
    const engine::GuiHandler onClick(this, &GameSettingUI::OnClickButton);
    // The casts give the buttons one pointer type, which a braced list in a range-for needs to
    // deduce its element type.
    for (engine::GuiObject* button : {static_cast<engine::GuiObject*>(v->btn_close.get()),
                                      static_cast<engine::GuiObject*>(v->btn_vibrationSwitch.get()),
                                      static_cast<engine::GuiObject*>(v->btn_help.get()),
                                      static_cast<engine::GuiObject*>(v->btn_restart.get()),
                                      static_cast<engine::GuiObject*>(v->btn_musicSwitch.get())})
        button->onClick().Add(onClick);
    // The feature buttons each open their screen in place of the window.
    const std::pair<engine::GuiButton*, uint32_t> features[] = {
        {v->btn_tasks.get(), UICtrlMsg::OpenTaskAchievement}, {v->btn_raffle.get(), UICtrlMsg::OpenRaffle},
        {v->btn_wakeUp.get(), UICtrlMsg::OpenWakeUp},         {v->btn_activities.get(), UICtrlMsg::OpenActivity},
        {v->btn_signIn.get(), UICtrlMsg::OpenSignIn},
    };
    for (const auto& [button, opens] : features) {
        // A feature button the view lacks is skipped, and the others are still wired.
        if (!button) continue;
        // The message id is captured by value, because the features array is gone once OnCreate
        // returns.
        button->onClick().Add([this, opens = opens] {
            UICtrlDispatcher::Instance().Dispatch(opens, {});
            ctrl().CloseUI({});
        });
    }
    // Sets the pages to the current settings before the first click; otherwise the switches would
    // show whatever page the package starts on.
    RefreshSwitches();
    v->btn_toolsTrigger->onClick().Add(engine::GuiHandler(this, &GameSettingUI::OnToolsTap));
}

void GameSettingUI::RefreshSwitches() const {
    auto* v = binding();
    if (!v) return;
    v->btn_vibrationSwitch->ctrl_switch->SetSelectedIndex(SwitchPage(ZendricCore::VibrationUtil::IsOpen()));
    v->btn_musicSwitch->ctrl_switch->SetSelectedIndex(SwitchPage(GameFlowHelper::IsMusicOn()));
}

void GameSettingUI::OnClickButton(engine::GuiEvent& context) {
    auto* v = binding();
    if (!v) return;
    const engine::GuiObject* clicked = context.sender;
    if (clicked == v->btn_close.get()) {
        ctrl().CloseUI({});
    } else if (clicked == v->btn_vibrationSwitch.get()) {
        // The setting is written before the redraw, because RefreshSwitches reads it back; the
        // other order would show the old state.
        ZendricCore::VibrationUtil::SetOpen(!ZendricCore::VibrationUtil::IsOpen());
        RefreshSwitches();
    } else if (clicked == v->btn_help.get()) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTutorial, {});
        ctrl().CloseUI({});
    } else if (clicked == v->btn_restart.get()) {
        // The window stays open here and is closed by the controller only after a watched video.
        ctrl().ShowRestartConfirm();
    } else if (clicked == v->btn_musicSwitch.get()) {
        GameFlowHelper::SetMusicOn(!GameFlowHelper::IsMusicOn());
        RefreshSwitches();
    }
}

void GameSettingUI::OnToolsTap() {
    // The tap is counted before the test: taps one to four give 1 to 4 and return, the fifth gives
    // 5 and goes on.
    if (++toolsTapCount_ < ToolsTapsNeeded) return;
    toolsTapCount_ = 0;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenKvTools, {});
    ctrl().CloseUI({});
}

}  // namespace ProjectApp

#include "game/board/screens/GameSettingUI.h"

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

GameSettingUICtrl& GameSettingUI::ctrl() const { return static_cast<GameSettingUICtrl&>(*uiCtrl); }

void GameSettingUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    const engine::GuiHandler onClick(this, &GameSettingUI::OnClickButton);
    for (engine::GuiObject* button : {static_cast<engine::GuiObject*>(v->btn_close.get()),
                                      static_cast<engine::GuiObject*>(v->btn_vibrationSwitch.get()),
                                      static_cast<engine::GuiObject*>(v->btn_help.get()),
                                      static_cast<engine::GuiObject*>(v->btn_restart.get()),
                                      static_cast<engine::GuiObject*>(v->btn_musicSwitch.get())})
        button->onClick().Add(onClick);
    v->btn_raffle->onClick().Add(onClick);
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
        ZendricCore::VibrationUtil::SetOpen(!ZendricCore::VibrationUtil::IsOpen());
        RefreshSwitches();
    } else if (clicked == v->btn_help.get()) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTutorial, {});
        ctrl().CloseUI({});
    } else if (clicked == v->btn_raffle.get()) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRaffle, {});
        ctrl().CloseUI({});
    } else if (clicked == v->btn_restart.get()) {
        ctrl().ShowRestartConfirm();
    } else if (clicked == v->btn_musicSwitch.get()) {
        GameFlowHelper::SetMusicOn(!GameFlowHelper::IsMusicOn());
        RefreshSwitches();
    }
}

void GameSettingUI::OnToolsTap() {
    if (++toolsTapCount_ < ToolsTapsNeeded) return;
    toolsTapCount_ = 0;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenKvTools, {});
    ctrl().CloseUI({});
}

}  // namespace ProjectApp

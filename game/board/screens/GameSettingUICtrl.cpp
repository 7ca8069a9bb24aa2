/*
 * Holds the settings window and runs the restart sequence. ShowRestartConfirm builds the
 * confirmation, its YES leads to OnRestartConfirmed, which asks ChannelMgr for a rewarded video,
 * and the answer comes back to OnRestartVideoResult, where NewGame is posted. The answer can come
 * late, so it is checked against alive_ before the controller is touched.
 */
#include "game/board/screens/GameSettingUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/board/GameFlowHelper.h"
#include "game/board/screens/ScreenText.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/KVStrConst.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/ui/windows/CommonWindowUICtrl.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::GameDispatcher;
using ZendricCore::UICtrlDispatcher;

uint32_t GameSettingUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenGameSetting; }
uint32_t GameSettingUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseGameSetting; }

void GameSettingUICtrl::OpenUI(const std::any& data) { screen_.Open(this, data); }

void GameSettingUICtrl::CloseUI(const std::any&) { screen_.CloseAndDrop(); }

void GameSettingUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    UICtrlDispatcher::Instance().AddListener(
        UICtrlMsg::ShowRestartConfirm, UICtrlDispatcher::Callback(this, &GameSettingUICtrl::OnShowRestartConfirm));
}

void GameSettingUICtrl::RemoveListener() {
    // The callback is built anew from the same object and method as in AddListener; the two must
    // stay a matching pair for the removal to find its listener.
    UICtrlDispatcher::Instance().RemoveListener(
        UICtrlMsg::ShowRestartConfirm, UICtrlDispatcher::Callback(this, &GameSettingUICtrl::OnShowRestartConfirm));
    BaseUICtrl::RemoveListener();
}

// NO carries a null handler, so nothing in this controller runs on it; YES is the only way on to
// the video.
void GameSettingUICtrl::ShowRestartConfirm() {
    GameFlowHelper::CreateConfirmWindow(ScreenText::Get("RESTART"),
                                        ScreenText::Get("Are you sure to start over again?"))
        .SetLayer(ZendricCore::UILayer::Top)
        .SetSecondaryButton(KVStrConst::YES(), RestartAdIcon,
                            [this](CommonWindowUICtrl& confirm) { OnRestartConfirmed(confirm); })
        .SetPrimaryButton(KVStrConst::NO(), "", nullptr)
        .Show();
}

void GameSettingUICtrl::OnRestartConfirmed(CommonWindowUICtrl&) {
    // The answer holds a weak reference beside the raw this. Once the controller is destroyed
    // alive_ is gone, lock() gives null and this is not used.
    std::weak_ptr<const bool> alive = alive_;
    ZendricPlugin::ChannelMgr::Instance().ShowRewardVideo(
        ZendricPlugin::ChannelMgr::ResultCallback([this, alive](bool success) {
            if (alive.lock()) OnRestartVideoResult(success);
        }),
        RestartAdScene);
}

void GameSettingUICtrl::OnRestartVideoResult(bool success) {
    if (!success) return;
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // Without the local save data the video is reported as the player's first.
    RewardPopupServices::RewardedVideo(VideoRewardType::prop, local ? local->IsFirstVideo() : true);
    // The confirmation is closed by message because the controller keeps no reference to it, while
    // its own window is closed directly.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonWindow, {});
    CloseUI({});
    GameDispatcher::Instance().Dispatch(GameWorldMsg::NewGame, {});
}

}  // namespace ProjectApp

#pragma once
// The controller of the in-game settings window: UICtrlMsg OpenGameSetting
// opens it once (an open while it shows does nothing), CloseGameSetting
// closes it, ShowRestartConfirm asks for the restart confirmation.
//
// A restart costs a confirmation and a watched rewarded video. The confirm
// window's buttons read YES and NO in the player's language (KVStrConst::YES,
// NO); its YES asks for the video; a video that fails or is cancelled leaves
// both windows open, so the player may press YES again. A watched video logs
// the rewarded-video event, closes the confirmation and the settings window
// and only then posts GameWorldMsg NewGame, on which the board world
// restarts the game. Main thread only.

#include <any>
#include <cstdint>
#include <memory>

#include "framework/module/ModuleBases.h"
#include "game/board/screens/GameSettingUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class CommonWindowUICtrl;

class GameSettingUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* RestartAdIcon = "ui://A000_common/icon_ad";
    // The ad scene the restart's video is reported under.
    static constexpr const char* RestartAdScene = "INGAME_RESTART";

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    void ShowRestartConfirm();
    // The confirm window's YES: asks for the restart's video.
    void OnRestartConfirmed(CommonWindowUICtrl& confirm);
    void OnRestartVideoResult(bool success);

    // The open window, or null.
    GameSettingUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnShowRestartConfirm(const std::any&) { ShowRestartConfirm(); }

    HeldScreen<GameSettingUI> screen_;
    // Read by the video's answer, which may come after the controller is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace ProjectApp

#pragma once
// The controller of the gift-card congratulation popup: UICtrlMsg
// OpenGPCardCongratulation (with a GPCardCongratulationArgs or nothing) opens
// it, CloseGPCardCongratulation closes and forgets it. Switched by
// FeatureSwitches::IsOpenGPCardExchange (off as shipped): while off it has no
// Init or Dispose, so it listens to nothing and no popup opens.
//
// An open while the popup shows is logged and ignored; an open when no card
// may be granted (GPCardExchangeModel::CanAddGooglePlayCard) is logged and
// opens nothing. A granted video (OnVideoResult with true) adds the offered
// value to the exchange model (a fixed value keeps the card id), flies the
// popup's coins when it is open and runs the data's onRewarded; a failed one
// changes nothing. Nothing in the game offers the popup yet: the component
// that plays the video calls OnVideoResult. Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/module/ModuleBases.h"
#include "game/features/cashout/gpcard/GPCardCongratulationArgs.h"
#include "game/features/cashout/gpcard/GPCardCongratulationUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class GPCardExchangeModel;
class GPCardCongratulationModel;

class GPCardCongratulationUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[GPCardCongratulationUICtrl]";
    static constexpr const char* PopupEvent = "googleplayCard_ui_popup_level";
    static constexpr const char* VideoClickEvent = "googleplayCard_ad_click";
    static constexpr const char* VideoSuccessEvent = "googleplayCard_ad_success";

    GPCardCongratulationUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The value the popup offers: the fixed value of the data, else the current GPCard row's card.
    float GetCardValue() const;
    void OnWatchVideoClicked();
    void OnVideoResult(bool success);
    // Called by the popup when it closes.
    void OnPopupClosed();

    GPCardCongratulationUI* popup() const { return popup_.get(); }

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    HeldScreen<GPCardCongratulationUISkin> popup_;
    std::optional<GPCardCongratulationArgs> args_;
    std::weak_ptr<GPCardExchangeModel> exchangeModel_;
    std::weak_ptr<GPCardCongratulationModel> congratulationModel_;
};

}  // namespace ProjectApp

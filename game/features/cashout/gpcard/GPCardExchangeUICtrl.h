#pragma once
// The controller of the gift-card exchange screen: UICtrlMsg
// OpenGPCardExchange opens it when none is open, CloseGPCardExchange closes
// and forgets it. Switched by FeatureSwitches::IsOpenGPCardExchange (off as
// shipped): while off it has no Init or Dispose, so it listens to nothing.
// Main thread only.

#include <any>
#include <cstdint>
#include <memory>

#include "framework/module/ModuleBases.h"
#include "game/features/cashout/gpcard/GPCardExchangeUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class GPCardExchangeModel;

class GPCardExchangeUICtrl : public ZendricCore::BaseUICtrl {
public:
    GPCardExchangeUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override { screen_.Open(this, data, GPCardExchangeUI::ScreenName); }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }
    // The exchange has no road yet: the button is drawn unavailable and its handler does nothing.
    void OnExchangeClicked() {}
    // The total value of the granted gift cards; 0 without the exchange model.
    float TotalReward() const;

    GPCardExchangeUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override;
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<GPCardExchangeUISkin> screen_;
    std::weak_ptr<GPCardExchangeModel> model_;
};

}  // namespace ProjectApp

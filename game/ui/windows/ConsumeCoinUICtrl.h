#pragma once
// The controller of the coin-consumption text: UICtrlMsg::OpenConsumeCoin
// (with a ConsumeCoinData) stores the data and opens the text when none
// shows; UICtrlMsg::CloseConsumeCoin closes it. While a text drifts, a new
// request only replaces the stored data: the running text is not restarted.
// A request without a ConsumeCoinData (logged by the payload check) opens nothing.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/module/ModuleBases.h"
#include "game/ui/windows/ConsumeCoinData.h"

namespace ProjectApp {

class ConsumeCoinUI;

class ConsumeCoinUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    // Plays the stored data onto the screen: text, colour, drift, then font
    // size. Nothing without data or screen.
    void Play();

    ConsumeCoinUI* screen() const { return screen_.get(); }
    const std::optional<ConsumeCoinData>& data() const { return data_; }

protected:
    void OnInit() override {}
    void OnDispose() override {}

private:
    std::optional<ConsumeCoinData> data_;
    // Shared with the screen manager, which keeps an open screen until it is destroyed.
    std::shared_ptr<ConsumeCoinUI> screen_;
};

}  // namespace ProjectApp

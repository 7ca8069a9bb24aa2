#pragma once
// The revival offer ("RevivalUI", G103_endGame/com_revival on the Top layer,
// over a mask that also blocks the board's input, with open and close
// tweens): the player's experience, a 10-second countdown bar with its
// seconds, a give-up button and a revive-by-video button.
//
// When the screen takes its data it shows the local save data's Exp and
// hands itself to its controller (RevivalUICtrl::BindView), which starts the
// countdown and sets the two buttons' handlers. The accessors below are thin
// and do nothing on a screen without its view. Main thread only.

#include <any>
#include <functional>
#include <string>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/G103_endGame.h"

namespace ProjectApp {

class RevivalUI : public ZendricCore::BindingUI<G103_endGame::com_revival> {
public:
    static constexpr const char* ScreenName = "RevivalUI";
    static constexpr const char* PackageName = "G103_endGame";
    static constexpr const char* ComponentName = "com_revival";

    void SetCountdownText(const std::string& text);
    void SetProgress(double value);
    // The bar's value; 0 without a view.
    double GetProgress() const;
    std::string GetCountdownText() const;
    std::string GetExperienceText() const;
    // Each replaces the button's handler.
    void OnDeclineClick(std::function<void()> callback);
    void OnVideoClick(std::function<void()> callback);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
};

}  // namespace ProjectApp

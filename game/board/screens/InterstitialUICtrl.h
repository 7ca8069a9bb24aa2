#pragma once
// The controller of the interstitial countdown. UICtrlMsg 300088 opens the
// countdown with the channel manager's countdown record; 300089 closes it.
// A request while the countdown shows hands the new record to the screen on
// view, which counts again (the channel manager itself does not ask while
// the screen is open). Its own open and close ids are 0. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/board/screens/InterstitialUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class InterstitialUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* kCtrlName = "InterstitialUICtrl";

    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The countdown showing, or null.
    InterstitialUI* view() const { return view_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { view_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    HeldScreen<InterstitialUI> view_;
};

}  // namespace ProjectApp

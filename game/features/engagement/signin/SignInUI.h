#pragma once
// The seven-day sign-in screen: a box per day with the day's reward and its
// state, the collect button and the close button. On the FullScreen layer,
// full screen over the background mask, with the open tween. Made and owned
// by SignInUICtrl, which runs the collect.
//
// Contract:
// - Each box shows its day's NewSigns row (the first row for a box beyond
//   the table): the reward's icon and its amount with its currency, "DAY n",
//   and its state as a word: "TAKEN" for a finished day, "TODAY" for the day
//   to collect, "TOMORROW" for it once today is taken, "LATER" otherwise. The
//   state controllers follow (claimed for a finished day other than the day
//   to collect). The last day sits on the screen itself.
// - The collect button shows the video mark on a video day and reads what a
//   tap does; it is drawn unavailable, with its reason as its title, when
//   there is nothing to collect (today taken, or a day beyond the table or
//   its record: "NO REWARD") and while a collect waits for its ad.
// - Opening reports the module-use event ("quorlantix_modular_use",
//   {"modular":"SignIn"}).
// Main thread only.

#include <any>
#include <string>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV302_dailySignIn.h"

namespace ProjectApp {

class SignInUICtrl;

class SignInUI : public ZendricCore::BindingUI<KV302_dailySignIn::com_checkIn> {
public:
    static constexpr const char* ScreenName = "SignInUI";
    static constexpr const char* ModularName = "SignIn";
    static constexpr int OpenPage = 0;
    static constexpr int ClaimedPage = 1;
    static constexpr int PlainPage = 0;
    static constexpr int VideoPage = 1;

    static constexpr const char* CollectTitle = "COLLECT";
    static constexpr const char* VideoCollectTitle = "WATCH VIDEO TO COLLECT";
    static constexpr const char* TakenTitle = "TAKEN TODAY";
    static constexpr const char* NoRewardTitle = "NO REWARD";
    static constexpr const char* WaitingTitle = "PLEASE WAIT";

    // Fills the boxes and the collect button from the day state.
    void Refresh();
    // The box of the day (1 to 6) on the map; null beyond it.
    KV302_dailySignIn::com_box* DayBox(int day) const;
    void OnCollectClick();

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;

private:
    SignInUICtrl& ctrl() const;
    std::string StateWord(int day, bool finished) const;
    void RefreshCollectButton();
};

}  // namespace ProjectApp

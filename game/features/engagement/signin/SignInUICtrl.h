#pragma once
// The controller of the seven-day sign-in, registered as "SignInUICtrl". It
// decides when the sign-in screen shows, runs the collect and owns the
// payment of what was collected, so that a video answer or a flight outlives
// the screen.
//
// Contract:
// - A new login day (CtrlMsg LoginDaysChanged) clears today's taken mark,
//   makes sure the seven records exist and restarts a finished cycle when the
//   game asks for it (SignInModel).
// - The game start (CtrlMsg SceneShownAfter) opens the screen when ShouldShow
//   holds; so does a change of the gifts switch (CtrlMsg GiftsSwitchChanged)
//   that carries a payload. UICtrlMsg OpenSignIn opens it whatever the day
//   state (one screen at a time), CloseSignIn closes it; closing without a
//   collect changes nothing.
// - A collect pays today's reward exactly once: on a video day only after a
//   video that reports its reward, on an interstitial day after the
//   interstitial answers (whatever it answers: it is the game's ad, not the
//   player's), otherwise at once. One ad at a time on an open screen: a
//   collect while its ad has not answered is ignored. A screen opened anew
//   does not wait for an ad asked for on an earlier one (an interstitial
//   whose countdown was cut short never answers), yet every asked ad's
//   answer still counts: one that comes after the screen was closed still
//   pays, and whichever answer pays first takes the day, so the others find
//   it taken. The pay records the day in the same frame and closes the
//   screen; a day already taken, beyond the table or without its record pays
//   nothing, so the screen opened by OpenSignIn on such a day cannot pay a
//   second time.
//   Without the balances (GpCardCtrl) nothing is paid and the day is left to
//   collect, rather than recorded with its reward lost.
// - The reward flies to its balance and is credited when the flight ends,
//   also when it is cut short (SignInPayout): the application's pause and quit
//   (AppMsg ApplicationPause, ApplicationQuit) credit every flight in the air
//   at once, and Init credits what an earlier run left owed.
// The controller has no feature switch and no server listener. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "engine/scene/Math.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/engagement/signin/SignInModel.h"
#include "game/features/engagement/signin/SignInPayout.h"
#include "game/features/engagement/signin/SignInUI.h"
#include "game/ui/HeldScreen.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

class SignInUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[SignInUICtrl]";
    using AdAnswer = ZendricPlugin::ChannelMgr::ResultCallback;
    // The ad scene the sign-in's doubled collect is reported under.
    static constexpr const char* kVideoAdScene = "video_signup_double";

    SignInUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    // The screen opens by itself: today can be collected, the cycle has not
    // run past its seven days and the server's gifts switch is on.
    bool ShouldShow() const;
    void OnNewLoginDay();
    // The collect button; the reward flies from the UI-root point.
    void OnCollectClick(std::optional<engine::Vec2> flyStart);
    // The open screen's collect waits for the answer of its video or interstitial.
    bool IsCollectPending() const { return waitingTicket_.has_value(); }

    // The open screen, or null.
    SignInUI* screen() const { return screen_.get(); }
    // The "SignInModel" module; null before Init or without it.
    std::shared_ptr<SignInModel> model() const { return model_.lock(); }
    SignInPayout& payout() { return payout_; }

    // The interstitial of an interstitial day; the channel manager's leave
    // interstitial unless replaced.
    std::function<void(AdAnswer)> showInterstitial;

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    enum class AnswerNeeded { Reward, Any };
    AdAnswer AnswerFor(AnswerNeeded needed);
    void OnAdAnswer(uint64_t ticket, AnswerNeeded needed, bool rewarded);
    void Collect();
    void RefreshScreen() const;

    HeldScreen<SignInUI> screen_;
    std::weak_ptr<SignInModel> model_;
    SignInPayout payout_;
    std::optional<engine::Vec2> flyStart_;
    // The ads asked for and not answered yet, and the one the open screen waits for.
    std::set<uint64_t> unanswered_;
    std::optional<uint64_t> waitingTicket_;
    uint64_t lastTicket_ = 0;
    // Answers that arrive after Dispose find it gone.
    std::shared_ptr<int> life_;
    ZendricCore::Action<const ZendricCore::Payload&> newDayListener_;
    ZendricCore::Action<const ZendricCore::Payload&> gameStartListener_;
    ZendricCore::Action<const ZendricCore::Payload&> giftsListener_;
    ZendricCore::Action<const ZendricCore::Payload&> settleListener_;
};

}  // namespace ProjectApp

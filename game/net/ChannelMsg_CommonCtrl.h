#pragma once
// The controller of the native layer's callbacks that change the player's
// records. Registered as "ChannelMsg_CommonCtrl"; binds the "InfoModel" when
// it starts. Main thread only.
//
// Task counts: a rewarded video watched to the end (ChannelRawMsg
// VideoAdRewarded) adds one to "Watch_N_videos", a finished share
// (ChannelRawMsg ShareSuccess) one to "Have_N_share" whatever its success flag
// says, both through TaskProgressHelper.
//
// The personal section: a successful social sign-in (ChannelMsg
// LoginBindToken) replaces the personal section by the sign-in record's nick,
// icon, sex, e-mail and push token, keeping the phone number held before (a
// phone number is only ever taken from a verification), and posts
// CtrlMsg::PersonalInfoChanged; a verified phone number (ChannelRawMsg
// AccountKitMobile, not empty) becomes the section's `mobile` and posts
// CtrlMsg::MobileChanged. Both then send the section (C2S_set_personal).
// A failed sign-in changes nothing. The sign-in is logged by its success and
// provider only: its names, addresses and tokens never reach the log.
//
// A send the connection refuses is kept by PersonalSectionSender and sent at
// the next successful login (AppMsg::LoginStatusChanged LoginSuccess). The
// login reply, applied after that (CtrlMsg::InfoUpdated with the reply),
// carries what the server held before: the sent members are put back into
// the section then.
//
// Each callback counts once. The native layer reports one event with one
// callback, but a callback can arrive twice (a mediation network that reports
// its reward again, a callback relayed by two roads): a report of the same
// kind within RepeatWindowSeconds of real time after the last applied one is
// taken for the same event and ignored. No video plays, no share completes
// and no sign-in or verification finishes that fast, so no real event is
// lost. The listeners are added at most once however often AddListener runs,
// so a second registration cannot apply an event twice either.

#include <memory>
#include <optional>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class InfoModel;

class ChannelMsg_CommonCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "ChannelMsg_CommonCtrl";
    static constexpr const char* videoTaskKey = "Watch_N_videos";
    static constexpr const char* shareTaskKey = "Have_N_share";
    // Seconds of real time within which a second report is the same event.
    static constexpr double RepeatWindowSeconds = 1.0;

    ChannelMsg_CommonCtrl();

protected:
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    // One kind of callback: its name for the log and when it was last applied.
    struct CountedEvent {
        const char* name = nullptr;
        std::optional<double> lastAppliedAt;
    };

    void OnVideoAdRewarded(const ZendricCore::Payload& payload);
    void OnShareSuccess(const ZendricCore::Payload& payload);
    void OnLoginBindToken(const ZendricCore::Payload& payload);
    void OnAccountKitMobile(const ZendricCore::Payload& payload);
    void OnLoginStatusChanged(const ZendricCore::Payload& payload);
    void OnInfoUpdated(const ZendricCore::Payload& payload);

    // False, and logged, when the report repeats the last applied one;
    // otherwise notes it as applied.
    static bool TakeOnce(CountedEvent& event);
    std::shared_ptr<InfoModel> infoModel() const { return infoModel_.lock(); }

    std::weak_ptr<InfoModel> infoModel_;
    CountedEvent video_;
    CountedEvent share_;
    CountedEvent signIn_;
    CountedEvent phone_;
    ZendricCore::Action<const ZendricCore::Payload&> videoListener_;
    ZendricCore::Action<const ZendricCore::Payload&> shareListener_;
    ZendricCore::Action<const ZendricCore::Payload&> signInListener_;
    ZendricCore::Action<const ZendricCore::Payload&> phoneListener_;
    ZendricCore::Action<const ZendricCore::Payload&> loginStatusListener_;
    ZendricCore::Action<const ZendricCore::Payload&> infoUpdatedListener_;
};

}  // namespace ProjectApp

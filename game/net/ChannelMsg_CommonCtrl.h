#pragma once
// The controller of the native layer's callbacks that count towards tasks: a
// rewarded video watched to the end (ChannelRawMsg VideoAdRewarded) adds one
// to "Watch_N_videos", a finished share (ChannelRawMsg ShareSuccess) one to
// "Have_N_share" whatever its success flag says, both through
// TaskProgressHelper. Registered as "ChannelMsg_CommonCtrl".
//
// Each event counts once. The native layer reports one video or one share
// with one callback, but a callback can arrive twice (a mediation network
// that reports its reward again, a callback relayed by two roads): a report
// of the same kind within RepeatWindowSeconds of real time after the last
// counted one is taken for the same event and ignored. No video plays and no
// share completes that fast, so no real event is lost. The listeners are
// added at most once however often AddListener runs, so a second
// registration cannot count an event twice either.
//
// The account's channel messages (a social sign-in result, a verified phone
// number) belong to this controller too; their reactions join these two in
// AddListener and RemoveListener with listeners of their own. Main thread only.

#include <optional>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class ChannelMsg_CommonCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "ChannelMsg_CommonCtrl";
    static constexpr const char* videoTaskKey = "Watch_N_videos";
    static constexpr const char* shareTaskKey = "Have_N_share";
    // Seconds of real time within which a second report is the same event.
    static constexpr double RepeatWindowSeconds = 1.0;

    ChannelMsg_CommonCtrl();

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    // One counted callback: its task key and when it last counted.
    struct CountedEvent {
        const char* taskKey = nullptr;
        std::optional<double> lastCountedAt;
    };

    void OnVideoAdRewarded(const ZendricCore::Payload& payload);
    void OnShareResult(const ZendricCore::Payload& payload);
    // Counts the event unless it repeats the last counted one.
    void Count(CountedEvent& event);

    CountedEvent video_;
    CountedEvent share_;
    ZendricCore::Action<const ZendricCore::Payload&> videoListener_;
    ZendricCore::Action<const ZendricCore::Payload&> shareListener_;
};

}  // namespace ProjectApp

#pragma once
// The development peer's PayPal trial: the limits every login's
// configuration carries, and each account's trial state while the peer runs
// (kept in memory, not in the store: a restart starts every trial afresh).
//
// An account's valid online time counts from its first trial-state request
// on, plus the reductions of its watched videos, and never passes the
// required time. A reduction is done (status 0) when the trial is not got,
// today's videos are not used up, the last one is past its cooldown and more
// than the threshold is still missing; otherwise it is refused (status 1) and
// nothing changes. The day of the video count is the UTC day.
//
// Every account has the same invited development friends (kDevelopmentFriends),
// so that the friends list has rows to show. Runs on the server's network
// thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/protocol/OperationConfig.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectTools {

class PayPalTrialLedger {
public:
    static constexpr int32_t kReduced = 0;
    static constexpr int32_t kRefused = 1;
    static constexpr std::array<std::string_view, 2> kDevelopmentFriends = {"DEVFRIEND1", "DEVFRIEND2"};

    // 3 hours online and 3 friends for 1 USD; a video removes half an hour,
    // one a minute, 5 a day, none once a quarter of an hour is left.
    static ProjectApp::Protocol::PayPalTrialConf Conf();
    static std::vector<std::string> InvitedFriends();

    // The account's state; its first request starts its online count.
    ProjectApp::Protocol::PayPalTrialInfo State(const std::string& uid, int64_t now);
    // One watched video: kReduced, or kRefused when no reduction is due.
    int32_t ReduceTime(const std::string& uid, int64_t now);

private:
    struct Account {
        int64_t countingSince = 0;
        int64_t reducedSeconds = 0;
        int64_t lastAdTime = 0;
        int64_t adDay = 0;
        int32_t adsOnDay = 0;
    };
    Account& AccountOf(const std::string& uid, int64_t now);
    static int64_t ValidOnlineSeconds(const Account& account, int64_t now);

    std::map<std::string, Account, std::less<>> accounts_;
};

}  // namespace ProjectTools

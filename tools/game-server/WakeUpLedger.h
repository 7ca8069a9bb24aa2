#pragma once
// The development peer's wake-up of invited friends: each account's
// invite-wakeup summary and its friends' commission ranking, kept in memory
// while the peer runs (a restart starts every account afresh).
//
// Every account starts with the same three development friends, one of them
// active, 40 commission collected and 25 pending (10 and 15 from the first
// friend). A wake-up makes every invited friend active; a collect adds the
// pending commission to the total and to each friend's commission and
// leaves nothing pending. Both may be asked again: with nobody asleep or
// nothing pending they change nothing. The ranking lists the friends by
// commission, highest first. Runs on the server's network thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectTools {

class WakeUpLedger {
public:
    struct DevelopmentFriend {
        std::string_view uid;
        std::string_view nick;
        int32_t commission;
        std::array<std::pair<std::string_view, int32_t>, 2> pending;  // empty names are no entry
    };
    static constexpr std::array<DevelopmentFriend, 3> kDevelopmentFriends{{
        {"DEVFRIEND1", "Dev Friend One", 30, {{{"2026-01-01", 10}, {"2026-01-02", 15}}}},
        {"DEVFRIEND2", "Dev Friend Two", 10, {{{"", 0}, {"", 0}}}},
        {"DEVFRIEND3", "Dev Friend Three", 0, {{{"", 0}, {"", 0}}}},
    }};
    static constexpr int32_t kActiveAtStart = 1;

    ProjectApp::Protocol::InviteWakeup Summary(const std::string& uid);
    std::vector<ProjectApp::Protocol::WakeUpCommission> Ranking(const std::string& uid);
    // Makes every invited friend active; the number woken.
    int32_t WakeUp(const std::string& uid);
    // Moves the pending commission into the totals; the amount collected.
    int32_t Collect(const std::string& uid);

private:
    struct Friend {
        std::string uid;
        std::string nick;
        int32_t commission = 0;
        std::map<std::string, int32_t> pending;
    };
    struct Account {
        std::vector<Friend> friends;
        int32_t active = 0;
        int32_t total = 0;
    };
    Account& AccountOf(const std::string& uid);
    static int32_t Pending(const Account& account);

    std::map<std::string, Account, std::less<>> accounts_;
};

}  // namespace ProjectTools

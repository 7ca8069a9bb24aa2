#include "tools/game-server/WakeUpLedger.h"

#include <algorithm>

namespace ProjectTools {

using ProjectApp::Protocol::InviteWakeup;
using ProjectApp::Protocol::WakeUpCommission;

WakeUpLedger::Account& WakeUpLedger::AccountOf(const std::string& uid) {
    const auto [it, added] = accounts_.try_emplace(uid);
    Account& account = it->second;
    if (!added) return account;
    for (const DevelopmentFriend& known : kDevelopmentFriends) {
        Friend& f = account.friends.emplace_back();
        f.uid = known.uid;
        f.nick = known.nick;
        f.commission = known.commission;
        for (const auto& [day, amount] : known.pending)
            if (!day.empty()) f.pending[std::string(day)] = amount;
        account.total += known.commission;
    }
    account.active = kActiveAtStart;
    return account;
}

int32_t WakeUpLedger::Pending(const Account& account) {
    int32_t pending = 0;
    for (const Friend& f : account.friends)
        for (const auto& [day, amount] : f.pending) pending += amount;
    return pending;
}

InviteWakeup WakeUpLedger::Summary(const std::string& uid) {
    const Account& account = AccountOf(uid);
    InviteWakeup wakeup;
    const auto count = static_cast<int32_t>(account.friends.size());
    wakeup.can_wakeup = account.active < count;
    auto& summary = wakeup.summary.emplace();
    summary.count = count;
    summary.active = account.active;
    summary.total = account.total;
    summary.pending = Pending(account);
    summary.credit = 0;
    return wakeup;
}

std::vector<WakeUpCommission> WakeUpLedger::Ranking(const std::string& uid) {
    const Account& account = AccountOf(uid);
    std::vector<WakeUpCommission> ranking;
    for (const Friend& f : account.friends) {
        WakeUpCommission& row = ranking.emplace_back();
        row.uid = f.uid;
        row.nick = f.nick;
        row.icon = "";
        row.commission = f.commission;
        row.pending_commission = f.pending;
    }
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const WakeUpCommission& a, const WakeUpCommission& b) { return a.commission > b.commission; });
    return ranking;
}

int32_t WakeUpLedger::WakeUp(const std::string& uid) {
    Account& account = AccountOf(uid);
    const auto count = static_cast<int32_t>(account.friends.size());
    const int32_t woken = count - account.active;
    account.active = count;
    return woken;
}

int32_t WakeUpLedger::Collect(const std::string& uid) {
    Account& account = AccountOf(uid);
    int32_t collected = 0;
    for (Friend& f : account.friends) {
        for (const auto& [day, amount] : f.pending) {
            f.commission += amount;
            collected += amount;
        }
        f.pending.clear();
    }
    account.total += collected;
    return collected;
}

}  // namespace ProjectTools

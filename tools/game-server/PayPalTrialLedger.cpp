#include "tools/game-server/PayPalTrialLedger.h"

#include <algorithm>

namespace ProjectTools {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

int64_t HoursToSeconds(float hours) {
    return static_cast<int64_t>(hours * 60.0f * 60.0f);
}

}  // namespace

ProjectApp::Protocol::PayPalTrialConf PayPalTrialLedger::Conf() {
    ProjectApp::Protocol::PayPalTrialConf conf;
    conf.ads_cooldown_time = 60;
    conf.ads_daily_limit = 5;
    conf.ads_cooling_time_threshold = 0.25f;
    conf.ads_reduce_time = 0.5f;
    conf.first_redeem_usd = 1;
    conf.require_friends_count = 3;
    conf.require_online_time = 3.0f;
    return conf;
}

std::vector<std::string> PayPalTrialLedger::InvitedFriends() {
    return {kDevelopmentFriends.begin(), kDevelopmentFriends.end()};
}

PayPalTrialLedger::Account& PayPalTrialLedger::AccountOf(const std::string& uid, int64_t now) {
    const auto [it, added] = accounts_.try_emplace(uid);
    if (added) it->second.countingSince = now;
    Account& account = it->second;
    if (account.adDay != now / kSecondsPerDay) {
        account.adDay = now / kSecondsPerDay;
        account.adsOnDay = 0;
    }
    return account;
}

int64_t PayPalTrialLedger::ValidOnlineSeconds(const Account& account, int64_t now) {
    const int64_t counted = std::max<int64_t>(0, now - account.countingSince) + account.reducedSeconds;
    return std::min(counted, HoursToSeconds(Conf().require_online_time));
}

ProjectApp::Protocol::PayPalTrialInfo PayPalTrialLedger::State(const std::string& uid, int64_t now) {
    const Account& account = AccountOf(uid, now);
    ProjectApp::Protocol::PayPalTrialInfo info;
    info.is_got = false;
    info.last_ad_time = static_cast<int32_t>(account.lastAdTime);
    info.today_watchad_cnt = account.adsOnDay;
    info.valid_online_time = static_cast<int32_t>(ValidOnlineSeconds(account, now));
    info.last_beat_time = static_cast<int32_t>(now);
    return info;
}

int32_t PayPalTrialLedger::ReduceTime(const std::string& uid, int64_t now) {
    const ProjectApp::Protocol::PayPalTrialConf conf = Conf();
    Account& account = AccountOf(uid, now);
    const int64_t missing = HoursToSeconds(conf.require_online_time) - ValidOnlineSeconds(account, now);
    const bool coolingDown = account.lastAdTime != 0 && now < account.lastAdTime + conf.ads_cooldown_time;
    if (account.adsOnDay >= conf.ads_daily_limit || coolingDown ||
        missing <= HoursToSeconds(conf.ads_cooling_time_threshold))
        return kRefused;
    account.reducedSeconds += HoursToSeconds(conf.ads_reduce_time);
    account.lastAdTime = now;
    ++account.adsOnDay;
    return kReduced;
}

}  // namespace ProjectTools

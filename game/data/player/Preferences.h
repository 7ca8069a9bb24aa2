#pragma once
// The player's server-synced record: counters, day markers, balances, task
// progress, claimed task rewards and persisted local countdown timers. The
// JSON key of every member is its name as written here (leading underscores
// included). Reading starts from a default record and overwrites the keys the
// text carries, so a missing key keeps its default (`coin` 500, `_coin` "0"),
// and a map key arriving as null leaves that map empty.
//
// The record has no behaviour: PreferencesMgr owns the one live instance and
// is the only writer, so that each change is queued for upload and announced.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/util/json/JsonRecord.h"
#include "game/data/player/NetTimerData.h"
#include "game/data/TaskReward.h"

namespace ProjectApp {

struct Preferences {
    // Progress counters by task (or module) key.
    using CounterMap = std::map<std::string, int32_t>;
    // Task key, then the target value as decimal text, then the reward taken.
    using ClaimMap = std::map<std::string, std::map<std::string, TaskReward>>;
    // Timer id to timer; shared with the timer store (see NetTimerData).
    using TimerMap = std::map<std::string, std::shared_ptr<NetTimerData>>;

    // Version counter; raised by one for every batch of changes uploaded.
    int64_t data_ver = 0;
    // Day text last stored by the daily start-up check.
    std::string date;
    int32_t lastLoginDays = 0;
    // Server Unix seconds at the last pause or quit; 0 when none is pending.
    int64_t offline_timestamp = 0;
    // Raised by the size of every rise of the credit balance.
    int32_t acc_credit = 0;
    double coin = 500.0;
    double acc_coin = 0.0;
    // Big-number coin balances as decimal texts.
    std::string _coin = "0";
    std::string _acc_coin = "0";
    CounterMap moduleControlDict;
    // Lifetime (achievement) task progress.
    CounterMap life;
    // Today's task progress.
    CounterMap daily;
    ClaimMap claim_achievements;
    ClaimMap claim_dailytasks;
    TimerMap netTimers;
    int32_t gameStartCount = 0;
    int64_t lastRedeemTitleTime = 0;
    int32_t loginGameTodayTimes = 0;
    bool raffleGuide_Game = false;
    int32_t googlePlayCardID = 0;
    float totalGooglePlayCardReward = 0.0f;
    int32_t todayGooglePlayCardRewardCount = 0;
    int32_t noADReward = 0;
    int32_t haveADRewardTwo = 0;
    float haveADRewardThree = 0.0f;
    // Rewarded videos watched, as the server counts them.
    int32_t videoCount = 0;
    int32_t specCoinRedeemTimes = 0;

    ZC_JSON_RECORD(Preferences, data_ver, date, lastLoginDays, offline_timestamp, acc_credit, coin, acc_coin,
                   _coin, _acc_coin, moduleControlDict, life, daily, claim_achievements, claim_dailytasks,
                   netTimers, gameStartCount, lastRedeemTitleTime, loginGameTodayTimes, raffleGuide_Game,
                   googlePlayCardID, totalGooglePlayCardReward, todayGooglePlayCardRewardCount, noADReward,
                   haveADRewardTwo, haveADRewardThree, videoCount, specCoinRedeemTimes);
};

}  // namespace ProjectApp

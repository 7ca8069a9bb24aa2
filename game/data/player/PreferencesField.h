#pragma once
// The JSON keys of the player record's fields, one constant per field: the
// names under which changes are queued and uploaded.
//
// QX_PREFERENCES_FIELDS is the one list of the fields, in the record's order;
// the keys here and the change-event keys of PreferencesEventKey are both
// expanded from it, so a field and its event key cannot drift apart.

#include <string>

// clang-format off
#define QX_PREFERENCES_FIELDS(FIELD) \
    FIELD(data_ver) \
    FIELD(date) \
    FIELD(lastLoginDays) \
    FIELD(offline_timestamp) \
    FIELD(acc_credit) \
    FIELD(coin) \
    FIELD(acc_coin) \
    FIELD(_coin) \
    FIELD(_acc_coin) \
    FIELD(moduleControlDict) \
    FIELD(life) \
    FIELD(daily) \
    FIELD(claim_achievements) \
    FIELD(claim_dailytasks) \
    FIELD(netTimers) \
    FIELD(gameStartCount) \
    FIELD(lastRedeemTitleTime) \
    FIELD(loginGameTodayTimes) \
    FIELD(raffleGuide_Game) \
    FIELD(googlePlayCardID) \
    FIELD(totalGooglePlayCardReward) \
    FIELD(todayGooglePlayCardRewardCount) \
    FIELD(noADReward) \
    FIELD(haveADRewardTwo) \
    FIELD(haveADRewardThree) \
    FIELD(videoCount) \
    FIELD(specCoinRedeemTimes)
// clang-format on

namespace ProjectApp::PreferencesField {

#define QX_PREFERENCES_FIELD_KEY_(name) inline const std::string name = #name;
QX_PREFERENCES_FIELDS(QX_PREFERENCES_FIELD_KEY_)
#undef QX_PREFERENCES_FIELD_KEY_

}  // namespace ProjectApp::PreferencesField

#pragma once
// The change-event keys of the player record's fields: "Preferences_" and the
// field's JSON key (so "_coin" gives "Preferences__coin"). A change is heard
// under its key first on the typed PreferencesDispatcher, then on
// DataFieldDispatcher.

#include <string>

namespace ProjectApp::PreferencesEventKey {

inline const std::string data_ver = "Preferences_data_ver";
inline const std::string date = "Preferences_date";
inline const std::string lastLoginDays = "Preferences_lastLoginDays";
inline const std::string offline_timestamp = "Preferences_offline_timestamp";
inline const std::string acc_credit = "Preferences_acc_credit";
inline const std::string coin = "Preferences_coin";
inline const std::string acc_coin = "Preferences_acc_coin";
inline const std::string _coin = "Preferences__coin";
inline const std::string _acc_coin = "Preferences__acc_coin";
inline const std::string moduleControlDict = "Preferences_moduleControlDict";
inline const std::string life = "Preferences_life";
inline const std::string daily = "Preferences_daily";
inline const std::string claim_achievements = "Preferences_claim_achievements";
inline const std::string claim_dailytasks = "Preferences_claim_dailytasks";
inline const std::string netTimers = "Preferences_netTimers";
inline const std::string gameStartCount = "Preferences_gameStartCount";
inline const std::string lastRedeemTitleTime = "Preferences_lastRedeemTitleTime";
inline const std::string loginGameTodayTimes = "Preferences_loginGameTodayTimes";
inline const std::string raffleGuide_Game = "Preferences_raffleGuide_Game";
inline const std::string googlePlayCardID = "Preferences_googlePlayCardID";
inline const std::string totalGooglePlayCardReward = "Preferences_totalGooglePlayCardReward";
inline const std::string todayGooglePlayCardRewardCount = "Preferences_todayGooglePlayCardRewardCount";
inline const std::string noADReward = "Preferences_noADReward";
inline const std::string haveADRewardTwo = "Preferences_haveADRewardTwo";
inline const std::string haveADRewardThree = "Preferences_haveADRewardThree";
inline const std::string videoCount = "Preferences_videoCount";
inline const std::string specCoinRedeemTimes = "Preferences_specCoinRedeemTimes";

}  // namespace ProjectApp::PreferencesEventKey

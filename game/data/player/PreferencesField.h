#pragma once
// The JSON keys of the player record's fields, one constant per field: the
// names under which changes are queued and uploaded.

#include <string>

namespace ProjectApp::PreferencesField {

inline const std::string data_ver = "data_ver";
inline const std::string date = "date";
inline const std::string lastLoginDays = "lastLoginDays";
inline const std::string offline_timestamp = "offline_timestamp";
inline const std::string acc_credit = "acc_credit";
inline const std::string coin = "coin";
inline const std::string acc_coin = "acc_coin";
inline const std::string _coin = "_coin";
inline const std::string _acc_coin = "_acc_coin";
inline const std::string moduleControlDict = "moduleControlDict";
inline const std::string life = "life";
inline const std::string daily = "daily";
inline const std::string claim_achievements = "claim_achievements";
inline const std::string claim_dailytasks = "claim_dailytasks";
inline const std::string netTimers = "netTimers";
inline const std::string gameStartCount = "gameStartCount";
inline const std::string lastRedeemTitleTime = "lastRedeemTitleTime";
inline const std::string loginGameTodayTimes = "loginGameTodayTimes";
inline const std::string raffleGuide_Game = "raffleGuide_Game";
inline const std::string googlePlayCardID = "googlePlayCardID";
inline const std::string totalGooglePlayCardReward = "totalGooglePlayCardReward";
inline const std::string todayGooglePlayCardRewardCount = "todayGooglePlayCardRewardCount";
inline const std::string noADReward = "noADReward";
inline const std::string haveADRewardTwo = "haveADRewardTwo";
inline const std::string haveADRewardThree = "haveADRewardThree";
inline const std::string videoCount = "videoCount";
inline const std::string specCoinRedeemTimes = "specCoinRedeemTimes";

}  // namespace ProjectApp::PreferencesField

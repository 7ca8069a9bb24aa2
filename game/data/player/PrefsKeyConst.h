#pragma once
// The key texts of the engine's key-value store that the game uses: the
// device-local save data of KVLocalDataCtrl (bare field names, shared by every
// account on the device), two names kept for save data no operation uses any
// more, and the keys of the framework and game controllers that store values
// under "<Class>_<field>". Every constant's text is its own name, except
// App_isNewInstall, whose stored text is "isNewInstall".
//
// The texts are keys of data already on players' devices: they are written
// exactly as stored, odd spellings ("christmasSpinReresh") included.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_PREFS_KEY_NAMES(NAME) \
    /* ---- local save data (KVLocalDataCtrl) ---- */ \
    NAME(finishSignsList, "finishSignsList") \
    NAME(curSignDay, "curSignDay") \
    NAME(isFinishSignCurDay, "isFinishSignCurDay") \
    NAME(mainRedeemDataList, "mainRedeemDataList") \
    NAME(amazonReward, "amazonReward") \
    NAME(comboCount, "comboCount") \
    NAME(firstRedeemId, "firstRedeemId") \
    NAME(goldReward, "goldReward") \
    NAME(mainReward, "mainReward") \
    NAME(noThanksThree, "noThanksThree") \
    NAME(noThanksTwo, "noThanksTwo") \
    NAME(showInterstitial, "showInterstitial") \
    NAME(showInterstitialTimes, "showInterstitialTimes") \
    NAME(curRewardType, "curRewardType") \
    NAME(christmasSpinReresh, "christmasSpinReresh") \
    NAME(cardNearType, "cardNearType") \
    NAME(lastRedeemIndex, "lastRedeemIndex") \
    NAME(isRedeem, "isRedeem") \
    NAME(isRewardAlmighty, "isRewardAlmighty") \
    NAME(redeemDataList, "redeemDataList") \
    NAME(characterRedeemDataList, "characterRedeemDataList") \
    NAME(christmasTaskList, "christmasTaskList") \
    NAME(christmasSpinArray, "christmasSpinArray") \
    NAME(christmasOwedPieces, "christmasOwedPieces") \
    NAME(guideBalance, "guideBalance") \
    NAME(dailyCompleteTaskTimes, "dailyCompleteTaskTimes") \
    NAME(lastGameBoardInfo, "lastGameBoardInfo") \
    NAME(propCountDict, "propCountDict") \
    NAME(lastQuitTimeStamp, "lastQuitTimeStamp") \
    NAME(exp, "exp") \
    NAME(max_score, "max_score") \
    NAME(allTimeHighestNumber, "allTimeHighestNumber") \
    NAME(highestNumber, "highestNumber") \
    NAME(freeRewardCount, "freeRewardCount") \
    NAME(freeRewardOneCount, "freeRewardOneCount") \
    NAME(health, "health") \
    NAME(todayRevivalCount, "todayRevivalCount") \
    NAME(todayFlyGoldReward, "todayFlyGoldReward") \
    NAME(todayRandomChestReward, "todayRandomChestReward") \
    NAME(lastGameScore, "lastGameScore") \
    NAME(lastGameHealth, "lastGameHealth") \
    NAME(isShowTodayTutorial, "isShowTodayTutorial") \
    NAME(guideByDiamond10000, "guideByDiamond10000") \
    NAME(isRate, "isRate") \
    NAME(neverShowTutorial, "neverShowTutorial") \
    NAME(hasFinishLastGame, "hasFinishLastGame") \
    NAME(isFirstVideo, "isFirstVideo") \
    NAME(isFirstExchange, "isFirstExchange") \
    NAME(regDay, "regDay") \
    NAME(adState, "adState") \
    /* ---- names of save data nothing reads or writes ---- */ \
    NAME(rewardCount, "rewardCount") \
    NAME(propDailyUseDict, "propDailyUseDict") \
    /* ---- keys of other owners ---- */ \
    NAME(App_isNewInstall, "isNewInstall") \
    NAME(LoginCtrl_operationConfigLocalHash, "LoginCtrl_operationConfigLocalHash") \
    NAME(LoginCtrl_wssGameConfigLocalHash, "LoginCtrl_wssGameConfigLocalHash") \
    NAME(LoginCtrl_configLocalUrl, "LoginCtrl_configLocalUrl") \
    NAME(LoginCtrl_beforeVerName, "LoginCtrl_beforeVerName") \
    NAME(LoginCtrl_beforeVerCode, "LoginCtrl_beforeVerCode") \
    NAME(LoginCtrl_localUid, "LoginCtrl_localUid") \
    NAME(UserSessionCtrl_status, "UserSessionCtrl_status") \
    NAME(UserSessionCtrl_events, "UserSessionCtrl_events") \
    NAME(ChannelMgr_sdkChannel, "ChannelMgr_sdkChannel") \
    NAME(Common_isOpenVibration, "Common_isOpenVibration")
// clang-format on

struct PrefsKeyConst {
    QX_NAME_TABLE(QX_PREFS_KEY_NAMES)
    static_assert(NamesAreUnique(names), "two values must never share a store key");
};

}  // namespace ProjectApp

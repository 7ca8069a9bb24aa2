#pragma once
// The device-local save data: 50 named values (counters, flags, balances of the
// cash-out screens, the state of the game in progress and lists of saved
// records) kept only in the engine's key-value store and never sent to the
// server. Keys are the bare texts of PrefsKeyConst, with no account id: the
// data belongs to the device and every account that logs in on it shares it.
//
// Contract:
// - Other modules reach the controller through Instance() once its module Init
//   has run (null before that and after Dispose), and read or write one typed
//   property per value.
// - A getter that finds its key absent writes the key's default to the store
//   first, so the store always holds what the game has seen. The first read of
//   a key fills its kind's cache; every later read is served from the cache
//   without touching the store. Every write goes to the store at once (a killed
//   application loses nothing that was set) and refreshes the cache only when
//   the key is already cached.
// - Object values (lists, the prop dictionary, the guide record) are owned by
//   the object cache: a getter hands out the cached instance, callers change it
//   in place and then call the key's Save operation. The instance keeps its
//   address for the controller's life (a setter assigns into it), so a
//   reference taken from a getter stays valid.
// - A stored value that cannot be read (empty, null, not JSON of its type, or
//   a 64-bit text that is not a number) is logged as an error naming the key,
//   never the value; its default is written back and used, so one damaged key
//   cannot stop a start.
// - Booleans are stored as 1 (true) and 2 (false); a stored integer other than
//   1 reads as false. 64-bit values are stored as decimal texts, since the
//   store's integers are 32 bits wide. `lastQuitTimeStamp` is a 32-bit
//   integer; a store that holds it as a decimal text (as some builds wrote
//   it) has the text read once, at the first read, and replaced by the
//   integer (0, with an error line, when the text is no 32-bit number).
// - No value is range-checked here: each writer keeps its own bounds.
//
// Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/data/player/BlockInfo.h"
#include "game/data/player/CharacterData.h"
#include "game/data/player/ChristmasOwedPiece.h"
#include "game/data/player/ChristmasSpinData.h"
#include "game/data/player/ChristmasTaskDate.h"
#include "game/data/player/FinishSigns.h"
#include "game/data/player/GuideBalance.h"
#include "game/data/player/MainCardData.h"
#include "game/data/player/PrefsKeyConst.h"
#include "game/data/player/RedeemData.h"

namespace ProjectApp {

class KVLocalDataCtrl : public ZendricCore::BaseCtrl {
public:
    // Days of the sign-in cycle that InitSignIn lays out.
    static constexpr int32_t kSignInDays = 7;

    using Keys = PrefsKeyConst;
    // Prop type name ("Decrease", "Increase", "Hammer") to the count held.
    using PropCounts = std::map<std::string, int32_t>;

    // The controller after its initialisation; null before it and after disposal.
    static KVLocalDataCtrl* Instance() { return instance_; }

    // Makes sure the sign-in list holds its seven days: an empty list gets days
    // 1 to 7, none claimed, and is saved; a list with entries is left alone.
    void InitSignIn();

    // ---- sign-in ----
    std::vector<FinishSigns>& FinishSignsList() { return ObjectValue<std::vector<FinishSigns>>(Keys::finishSignsList); }
    void SetFinishSignsList(const std::vector<FinishSigns>& v) { SetObject(Keys::finishSignsList, v); }
    void SaveFinishSignsList() { SaveObject<std::vector<FinishSigns>>(Keys::finishSignsList); }
    int32_t CurSignDay() { return IntValue(Keys::curSignDay, 1); }
    void SetCurSignDay(int32_t v) { SetInt(Keys::curSignDay, v); }
    bool IsFinishSignCurDay() { return BoolValue(Keys::isFinishSignCurDay, false); }
    void SetIsFinishSignCurDay(bool v) { SetBool(Keys::isFinishSignCurDay, v); }

    // ---- cash-out balances and redeem requests ----
    std::vector<MainCardData>& MainRedeemDataList() {
        return ObjectValue<std::vector<MainCardData>>(Keys::mainRedeemDataList);
    }
    void SetMainRedeemDataList(const std::vector<MainCardData>& v) { SetObject(Keys::mainRedeemDataList, v); }
    void SaveMainRedeemDataList() { SaveObject<std::vector<MainCardData>>(Keys::mainRedeemDataList); }
    int32_t CurAmazon() { return IntValue(Keys::amazonReward, 0); }
    void SetCurAmazon(int32_t v) { SetInt(Keys::amazonReward, v); }
    int32_t ComboCount() { return IntValue(Keys::comboCount, 0); }
    void SetComboCount(int32_t v) { SetInt(Keys::comboCount, v); }
    int32_t FirstRedeemId() { return IntValue(Keys::firstRedeemId, -1); }
    void SetFirstRedeemId(int32_t v) { SetInt(Keys::firstRedeemId, v); }
    int32_t CurGold() { return IntValue(Keys::goldReward, 0); }
    void SetCurGold(int32_t v) { SetInt(Keys::goldReward, v); }
    float CurMainReward() { return FloatValue(Keys::mainReward, 0.0f); }
    void SetCurMainReward(float v) { SetFloat(Keys::mainReward, v); }
    float NoThanksThree() { return FloatValue(Keys::noThanksThree, 0.0f); }
    void SetNoThanksThree(float v) { SetFloat(Keys::noThanksThree, v); }
    int32_t NoThanksTwo() { return IntValue(Keys::noThanksTwo, 0); }
    void SetNoThanksTwo(int32_t v) { SetInt(Keys::noThanksTwo, v); }
    int32_t ShowInterstitial() { return IntValue(Keys::showInterstitial, 0); }
    void SetShowInterstitial(int32_t v) { SetInt(Keys::showInterstitial, v); }
    int32_t ShowInterstitialTimes() { return IntValue(Keys::showInterstitialTimes, 0); }
    void SetShowInterstitialTimes(int32_t v) { SetInt(Keys::showInterstitialTimes, v); }
    int32_t CurRewardType() { return IntValue(Keys::curRewardType, 0); }
    void SetCurRewardType(int32_t v) { SetInt(Keys::curRewardType, v); }
    int32_t CardNearType() { return IntValue(Keys::cardNearType, 0); }
    void SetCardNearType(int32_t v) { SetInt(Keys::cardNearType, v); }
    int32_t LastRedeemIndex() { return IntValue(Keys::lastRedeemIndex, -1); }
    void SetLastRedeemIndex(int32_t v) { SetInt(Keys::lastRedeemIndex, v); }
    bool IsRedeem() { return BoolValue(Keys::isRedeem, false); }
    void SetIsRedeem(bool v) { SetBool(Keys::isRedeem, v); }
    std::vector<RedeemData>& RedeemDataList() { return ObjectValue<std::vector<RedeemData>>(Keys::redeemDataList); }
    void SetRedeemDataList(const std::vector<RedeemData>& v) { SetObject(Keys::redeemDataList, v); }
    void SaveRedeemDataList() { SaveObject<std::vector<RedeemData>>(Keys::redeemDataList); }
    std::vector<CharacterData>& CharacterRedeemDataList() {
        return ObjectValue<std::vector<CharacterData>>(Keys::characterRedeemDataList);
    }
    void SetCharacterRedeemDataList(const std::vector<CharacterData>& v) {
        SetObject(Keys::characterRedeemDataList, v);
    }
    void SaveCharacterRedeemDataList() { SaveObject<std::vector<CharacterData>>(Keys::characterRedeemDataList); }
    GuideBalance& guideBalance() { return ObjectValue<GuideBalance>(Keys::guideBalance); }
    void SetGuideBalance(const GuideBalance& v) { SetObject(Keys::guideBalance, v); }
    void SaveGuideBalance() { SaveObject<GuideBalance>(Keys::guideBalance); }
    bool GuideByDiamond10000() { return BoolValue(Keys::guideByDiamond10000, false); }
    void SetGuideByDiamond10000(bool v) { SetBool(Keys::guideByDiamond10000, v); }
    bool IsFirstExchange() { return BoolValue(Keys::isFirstExchange, true); }
    void SetIsFirstExchange(bool v) { SetBool(Keys::isFirstExchange, v); }
    // Framework clock (Unix seconds) at the cash-out controller's last daily
    // check, a 32-bit integer as the devices' existing data hold it.
    int32_t LastQuitTimeStamp();
    void SetLastQuitTimeStamp(int32_t v) { SetInt(Keys::lastQuitTimeStamp, v); }

    // ---- seasonal activity ----
    // Unix seconds of the last refresh of the seasonal spin board.
    int64_t ChristmasSpinReresh() { return Int64Value(Keys::christmasSpinReresh, "ChristmasSpinReresh"); }
    void SetChristmasSpinReresh(int64_t v) { SetInt64(Keys::christmasSpinReresh, v); }
    std::vector<ChristmasTaskDate>& ChristmasTaskList() {
        return ObjectValue<std::vector<ChristmasTaskDate>>(Keys::christmasTaskList);
    }
    void SetChristmasTaskList(const std::vector<ChristmasTaskDate>& v) { SetObject(Keys::christmasTaskList, v); }
    void SaveChristmasTaskList() { SaveObject<std::vector<ChristmasTaskDate>>(Keys::christmasTaskList); }
    std::vector<ChristmasSpinData>& ChristmasSpinArray() {
        return ObjectValue<std::vector<ChristmasSpinData>>(Keys::christmasSpinArray);
    }
    void SetChristmasSpinArray(const std::vector<ChristmasSpinData>& v) { SetObject(Keys::christmasSpinArray, v); }
    void SaveChristmasSpinList() { SaveObject<std::vector<ChristmasSpinData>>(Keys::christmasSpinArray); }
    // Pieces won and not yet paid, in the order they were won (OwedSeasonalPieces keeps them).
    std::vector<ChristmasOwedPiece>& ChristmasOwedPieces() {
        return ObjectValue<std::vector<ChristmasOwedPiece>>(Keys::christmasOwedPieces);
    }
    void SaveChristmasOwedPieces() { SaveObject<std::vector<ChristmasOwedPiece>>(Keys::christmasOwedPieces); }

    // ---- the game in progress and its records ----
    bool IsRewardAlmighty() { return BoolValue(Keys::isRewardAlmighty, false); }
    void SetIsRewardAlmighty(bool v) { SetBool(Keys::isRewardAlmighty, v); }
    // Completions of each combo task, by task index.
    std::vector<int32_t>& DailyCompleteTaskTimes() {
        return ObjectValue<std::vector<int32_t>>(Keys::dailyCompleteTaskTimes);
    }
    void SetDailyCompleteTaskTimes(const std::vector<int32_t>& v) { SetObject(Keys::dailyCompleteTaskTimes, v); }
    void SaveDailyCompleteTaskTimes() { SaveObject<std::vector<int32_t>>(Keys::dailyCompleteTaskTimes); }
    std::vector<BlockInfo>& LastGameBoardInfo() { return ObjectValue<std::vector<BlockInfo>>(Keys::lastGameBoardInfo); }
    void SetLastGameBoardInfo(const std::vector<BlockInfo>& v) { SetObject(Keys::lastGameBoardInfo, v); }
    void SaveLastGameBoardInfo() { SaveObject<std::vector<BlockInfo>>(Keys::lastGameBoardInfo); }
    PropCounts& PropCountDict() { return ObjectValue<PropCounts>(Keys::propCountDict); }
    void SetPropCountDict(const PropCounts& v) { SetObject(Keys::propCountDict, v); }
    void SavePropCountDict() { SaveObject<PropCounts>(Keys::propCountDict); }
    int32_t Exp() { return IntValue(Keys::exp, 0); }
    void SetExp(int32_t v) { SetInt(Keys::exp, v); }
    int32_t Max_score() { return IntValue(Keys::max_score, 0); }
    void SetMax_score(int32_t v) { SetInt(Keys::max_score, v); }
    int32_t AllTimeHighestNumber() { return IntValue(Keys::allTimeHighestNumber, 5); }
    void SetAllTimeHighestNumber(int32_t v) { SetInt(Keys::allTimeHighestNumber, v); }
    int32_t HighestNumber() { return IntValue(Keys::highestNumber, 0); }
    void SetHighestNumber(int32_t v) { SetInt(Keys::highestNumber, v); }
    int32_t FreeRewardCount() { return IntValue(Keys::freeRewardCount, 0); }
    void SetFreeRewardCount(int32_t v) { SetInt(Keys::freeRewardCount, v); }
    int32_t FreeRewardOneCount() { return IntValue(Keys::freeRewardOneCount, 0); }
    void SetFreeRewardOneCount(int32_t v) { SetInt(Keys::freeRewardOneCount, v); }
    int32_t Health() { return IntValue(Keys::health, 5); }
    void SetHealth(int32_t v) { SetInt(Keys::health, v); }
    int32_t TodayRevivalCount() { return IntValue(Keys::todayRevivalCount, 0); }
    void SetTodayRevivalCount(int32_t v) { SetInt(Keys::todayRevivalCount, v); }
    int32_t TodayFlyGoldReward() { return IntValue(Keys::todayFlyGoldReward, 0); }
    void SetTodayFlyGoldReward(int32_t v) { SetInt(Keys::todayFlyGoldReward, v); }
    int32_t TodayRandomChestReward() { return IntValue(Keys::todayRandomChestReward, 0); }
    void SetTodayRandomChestReward(int32_t v) { SetInt(Keys::todayRandomChestReward, v); }
    int32_t LastGameScore() { return IntValue(Keys::lastGameScore, 0); }
    void SetLastGameScore(int32_t v) { SetInt(Keys::lastGameScore, v); }
    int32_t LastGameHealth() { return IntValue(Keys::lastGameHealth, 0); }
    void SetLastGameHealth(int32_t v) { SetInt(Keys::lastGameHealth, v); }
    bool HasFinishLastGame() { return BoolValue(Keys::hasFinishLastGame, true); }
    void SetHasFinishLastGame(bool v) { SetBool(Keys::hasFinishLastGame, v); }

    // ---- tutorial, rating, videos, registration and developer switch ----
    bool IsShowTodayTutorial() { return BoolValue(Keys::isShowTodayTutorial, false); }
    void SetIsShowTodayTutorial(bool v) { SetBool(Keys::isShowTodayTutorial, v); }
    bool IsRate() { return BoolValue(Keys::isRate, false); }
    void SetIsRate(bool v) { SetBool(Keys::isRate, v); }
    bool NeverShowTutorial() { return BoolValue(Keys::neverShowTutorial, false); }
    void SetNeverShowTutorial(bool v) { SetBool(Keys::neverShowTutorial, v); }
    bool IsFirstVideo() { return BoolValue(Keys::isFirstVideo, true); }
    void SetIsFirstVideo(bool v) { SetBool(Keys::isFirstVideo, v); }
    int32_t RegDay() { return IntValue(Keys::regDay, 1); }
    void SetRegDay(int32_t v) { SetInt(Keys::regDay, v); }
    bool AdState() { return BoolValue(Keys::adState, false); }
    void SetAdState(bool v) { SetBool(Keys::adState, v); }

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    // Hashes texts and text views alike, so a lookup by a key constant makes no text.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <typename V>
    using Cache = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

    int32_t IntValue(const char* key, int32_t defaultValue);
    void SetInt(const char* key, int32_t value);
    float FloatValue(const char* key, float defaultValue);
    void SetFloat(const char* key, float value);
    bool BoolValue(const char* key, bool defaultValue);
    void SetBool(const char* key, bool value);
    // A 64-bit integer kept as its decimal text (default 0); `property` names it in the error line.
    int64_t Int64Value(const char* key, std::string_view property);
    void SetInt64(const char* key, int64_t value);
    // Replaces a decimal text stored under an integer key by the integer it
    // holds; `property` names the key in the error line of a text that holds none.
    void ConvertStoredText(const char* key, std::string_view property);

    template <typename T>
    T& ObjectValue(const char* key) {
        if (auto it = mDataObjDic.find(std::string_view(key)); it != mDataObjDic.end()) {
            if (T* cached = std::any_cast<T>(&it->second)) return *cached;
        }
        std::any& slot = mDataObjDic[key];
        slot = LoadObject<T>(key);
        return *std::any_cast<T>(&slot);
    }
    // The stored object, or its default (written back) when the key is absent
    // or its text cannot be read.
    template <typename T>
    static T LoadObject(const std::string& key) {
        if (ZendricCore::PrefsUtil::HasKey(key)) {
            if (std::optional<T> stored = ZendricCore::PrefsUtil::ReadObject<T>(key)) return std::move(*stored);
            LogUnreadable(key);
        }
        T fallback{};
        ZendricCore::PrefsUtil::WriteObject(key, fallback);
        return fallback;
    }
    template <typename T>
    void SetObject(const char* key, const T& value) {
        ZendricCore::PrefsUtil::WriteObject(key, value);
        if (auto it = mDataObjDic.find(std::string_view(key)); it != mDataObjDic.end()) {
            // Assigned into, not replaced: references handed out stay valid.
            if (T* cached = std::any_cast<T>(&it->second)) *cached = value;
        }
    }
    template <typename T>
    void SaveObject(const char* key) {
        ZendricCore::PrefsUtil::WriteObject(key, ObjectValue<T>(key));
    }
    static void LogUnreadable(std::string_view key);

    static inline KVLocalDataCtrl* instance_ = nullptr;
    Cache<std::any> mDataObjDic;
    Cache<std::string> mDataStrDic;
    Cache<int32_t> mDataIntDic;
    Cache<float> mDataFloatDic;
    Cache<bool> mDataBoolDic;
};

}  // namespace ProjectApp

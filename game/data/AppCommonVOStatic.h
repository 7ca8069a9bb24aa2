#pragma once
// The game's tunable numbers and texts (ad pacing, reward multipliers, daily
// limits, combo thresholds, share texts, timers) as typed constants with
// built-in defaults. The defaults hold until the AppCommon table loads;
// InitStaticField, run by that load, then overwrites each constant whose name
// a row carries as `staticKey`, in the order of the list below. A constant
// without a row keeps its current value; when rows repeat a name, the last
// one applies.
//
// A row's `staticValue` is read through its text form (a number's digits, a
// text's characters, an array's JSON): int and float constants take the
// number the text holds, 0 when it holds no number of that type (2.5 for an
// int gives 0); array constants take a JSON array of their element type,
// given as an array or as a text holding one; texts take the text. Some
// values are refused, with an error line, and the constant keeps its value:
// an array text that is not a JSON array of the right elements (a broken
// designer row must not empty a list that readers walk), a `combo5` below 1
// (the top bar divides its counter by it), and a `PrivacyPolicyLink` that is
// not an https address (the platform opens it in a browser).
//
// The daily caps of the flying rewards are element 0 of their arrays; read
// them through FlyGoldDailyLimit and FlyPaypleDailyLimit, which give 0 (no
// flying reward) with an error line when an override left the array empty.
// Main thread only.

#include <string>
#include <vector>

namespace ProjectApp {

// The constants in table order, one CONST(type, name, default) line each; the
// fields, their names (AppCommonVOStaticKey) and the overrides are all
// expanded from this one list. Comments inside it must use /* */.
// clang-format off
#define QX_APP_COMMON_CONSTANTS(CONST) \
    CONST(int, InviteReward, 8000) \
    CONST(float, SpawnFlyGoldPercent, 0.4f)         /* a flying reward needs a draw above it */ \
    CONST(std::vector<int>, FlyGoldDailyLimits, 160000, 80000) /* [0]: daily cap of flying gold */ \
    CONST(int, EachFlyGoldReward, 1) \
    CONST(std::vector<float>, EachFlyPayPleReward, 1.0f, 3.0f) \
    CONST(std::vector<float>, FlyPaypleDailyLimits, 500.0f, 250.0f) /* [0]: daily cap of flying cash */ \
    CONST(int, EachFlyOpenPayple, 1)                /* 1: flying rewards pay cash */ \
    CONST(int, CreditValue, 100000) \
    CONST(std::string, ShareContentWhiteList, "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Cash!") \
    CONST(std::string, ShareContentBlackList, "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Coins!") \
    CONST(std::string, ShareContentPayPalTrial, "Come help me get a $1 paypel card. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Cash!") \
    CONST(std::string, PrivacyPolicyLink, "https://www.tormavel.com/quorlantix/privacy-policy.html") \
    CONST(float, RandomChestPercent, 1.0f) \
    CONST(float, RandomBoxOrPaypal, 1.0f) \
    CONST(int, RevivalDailyLimit, 99) \
    CONST(std::vector<int>, PropUseDailyLimit, 999, 999, 999) /* by prop: Decrease, Increase, Hammer */ \
    CONST(int, PropConsumeCredit, 30000) \
    CONST(int, gpCardDayGetCount, 30) \
    CONST(int, CanShowInterstitial, 60) \
    CONST(int, PercentShowInterstitial, 100)        /* percent chance an interstitial may show */ \
    CONST(int, CounterShowInterstitial, 1) \
    CONST(int, MaxCountInterstitial, 999) \
    CONST(int, combo5, 5)                           /* length of the top-bar combo counter; never below 1 */ \
    CONST(int, combo10, 10) \
    CONST(int, combo15, 15) \
    CONST(int, combo20, 20) \
    CONST(int, isOpenInvited, 0) \
    CONST(int, bigPPKGiftWeight, 100) \
    CONST(int, bigCoinGiftWeight, 0) \
    CONST(int, bigCoinGiftStartValue, 5000) \
    CONST(int, bigCoinGiftAddValue, 500) \
    CONST(float, bigPPKGiftStartValue, 15.0f) \
    CONST(float, bigPPKGiftAddValue, 2.0f) \
    CONST(int, bigGift1TimeOrGift2Time, 0)          /* 0: bigGiftTime1, else bigGiftTime2 */ \
    CONST(int, bigGiftTime1, 50)                    /* seconds */ \
    CONST(int, bigGiftTime2, 200)                   /* seconds */ \
    CONST(int, bigGiftGetMaxCount, 50) \
    CONST(int, IsNeedSignAgain, 0) \
    CONST(int, AdClose, 0) \
    CONST(int, FreePaypalByNewUser, 1) \
    CONST(int, IsSettingCardView, 1) \
    CONST(float, blockSpeedFactor, 0.1f)            /* seconds per path step of a merging block */ \
    CONST(int, isOpenTool, 1) \
    CONST(float, isCardReward, 0.95f) \
    CONST(int, noADReward, 2)                       /* reward multiplier without a video */ \
    CONST(float, haveADReward, 4.0f)                /* reward multiplier with a video */ \
    CONST(int, freeReward, 4) \
    CONST(float, noThanksThree, 1.3f) \
    CONST(int, noThanksTwo, 3) \
    CONST(int, freeRewardOne, 1) \
    CONST(std::vector<int>, rewardType, 80, 8, 8)   /* weights of the reward kinds */ \
    CONST(int, showInterstitialAdChoose, 1) \
    CONST(int, interstitialAdCount, 1) \
    CONST(int, showInterstitialAdCount, 1) \
    CONST(int, interstitialAdTime, 50) \
    CONST(float, isCardorFragment, 0.95f) \
    CONST(int, christmasSpinRefresh, 1)             /* hours */ \
    CONST(float, itemRewardCount, 2000.0f) \
    CONST(int, Vibrate, 30)                         /* vibration amplitude */ \
    CONST(int, VibrateTime, 100)                    /* vibration milliseconds */ \
    CONST(std::vector<std::string>, FloaticonAdFly, "TH", "VN", "CN") \
    CONST(std::vector<std::string>, FloaticonOkSPin, "US", "ID", "IN", "MX", "BR", "RU") \
    CONST(int, WatchAdFlyCount, 0) \
    CONST(int, FloaticonWidth, 160) \
    CONST(int, FloaticonHeight, 160) \
    CONST(int, WatchAdOKCount, 0)
// clang-format on

#define QX_APP_COMMON_FIELD_(type, name, ...) static inline type name{__VA_ARGS__};

struct AppCommonVOStatic {
    AppCommonVOStatic() = delete;

    QX_APP_COMMON_CONSTANTS(QX_APP_COMMON_FIELD_)

    // Applies the loaded AppCommon rows (AppCommonVOModel's static-field step).
    static void InitStaticField();

    // FlyGoldDailyLimits[0]; 0, after an error line, when the array is empty.
    static int FlyGoldDailyLimit();
    // FlyPaypleDailyLimits[0]; 0, after an error line, when the array is empty.
    static float FlyPaypleDailyLimit();
};

#undef QX_APP_COMMON_FIELD_

}  // namespace ProjectApp

#pragma once
// Ids of UICtrlDispatcher: the requests that open and close the game's screens
// and the further messages screen controllers hear. Each screen controller
// listens to its open id (OpenUI with the payload) and its close id (CloseUI);
// ScreenMsgIds lists which ids belong to which controller.
//
// Most ids are literal values in groups by screen family; the four ids
// 1 to 4 are counted from the start value 0. StartValue (0) belongs to the
// table so that name lookups resolve it, but it is never sent. The Reserved
// ids are declared so that their numbers stay taken; nothing sends or hears
// them.

#include "framework/dispatch/IdTable.h"

namespace ProjectApp {

// clang-format off
#define QX_UI_CTRL_MSG_IDS(NEXT, FIXED) \
    /* ---- in-game bars: open side 1230000 +, close side 2230000 + ---- */ \
    FIXED(OpenTopBar, 1230001)               /* TopBarUICtrl opens the in-game top bar */ \
    FIXED(CloseTopBar, 1230002)              /* TopBarUICtrl closes it */ \
    FIXED(SetTopBarFlag, 1230003)            /* a bool handed to the top bar, which ignores it */ \
    FIXED(Reserved1230004, 1230004) \
    FIXED(Reserved2230004, 2230004) \
    FIXED(Reserved1230005, 1230005) \
    FIXED(Reserved1230006, 1230006) \
    FIXED(Reserved1230007, 1230007) \
    FIXED(Reserved1230008, 1230008) \
    FIXED(Reserved1230009, 1230009) \
    FIXED(Reserved1230010, 1230010) \
    FIXED(Reserved1230011, 1230011) \
    FIXED(Reserved1230012, 1230012) \
    FIXED(Reserved1230013, 1230013) \
    FIXED(OpenGameSetting, 1230014)          /* GameSettingUICtrl opens the in-game settings */ \
    FIXED(CloseGameSetting, 1230015)         /* GameSettingUICtrl closes them */ \
    FIXED(ShowRestartConfirm, 2230015)       /* GameSettingUICtrl asks for the restart confirmation */ \
    FIXED(Reserved1230016, 1230016) \
    FIXED(Reserved1230017, 1230017) \
    FIXED(Reserved1230018, 1230018) \
    FIXED(Reserved1230019, 1230019) \
    FIXED(Reserved1230020, 1230020) \
    FIXED(Reserved1230021, 1230021) \
    FIXED(Reserved1230022, 1230022) \
    FIXED(Reserved1230023, 1230023) \
    FIXED(Reserved1230024, 1230024) \
    FIXED(Reserved1230025, 1230025) \
    FIXED(Reserved1230026, 1230026) \
    FIXED(Reserved1230027, 1230027) \
    FIXED(Reserved1230028, 1230028) \
    FIXED(Reserved1230029, 1230029) \
    FIXED(Reserved1230030, 1230030) \
    FIXED(Reserved1230031, 1230031) \
    /* ---- second in-game group: 1240000 + ---- */ \
    FIXED(OpenEncourage, 1240001)            /* EncourageUICtrl opens the combo encouragement */ \
    FIXED(CloseEncourage, 1240002)           /* EncourageUICtrl closes it */ \
    FIXED(Reserved1240003, 1240003) \
    FIXED(Reserved1240004, 1240004) \
    FIXED(Reserved1240005, 1240005) \
    FIXED(Reserved1240006, 1240006) \
    FIXED(Reserved1240007, 1240007) \
    /* ---- lobby and game screens: open side 300000 +, close side 350000 + ---- */ \
    FIXED(OpenConsumeCoin, 300007)           /* ConsumeCoinUICtrl opens the floating spent-coin text */ \
    FIXED(CloseConsumeCoin, 350007)          /* ConsumeCoinUICtrl closes it */ \
    FIXED(OpenCommonWindow, 300008)          /* CommonWindowUICtrl opens the common confirm window */ \
    FIXED(CloseCommonWindow, 300009)         /* CommonWindowUICtrl closes it */ \
    FIXED(Reserved300010, 300010) \
    FIXED(Reserved300011, 300011) \
    FIXED(Reserved350011, 350011) \
    FIXED(Reserved300012, 300012) \
    FIXED(Reserved300013, 300013) \
    FIXED(Reserved350013, 350013) \
    FIXED(Reserved300018, 300018) \
    FIXED(Reserved300019, 300019) \
    FIXED(OpenSignIn, 300021)                /* SignInUICtrl opens the 7-day sign-in */ \
    FIXED(CloseSignIn, 300022)               /* SignInUICtrl closes it */ \
    FIXED(OpenTitleBar, 300023)              /* TitleBarUICtrl opens the lobby title bar */ \
    FIXED(CloseTitleBar, 300024)             /* TitleBarUICtrl closes it */ \
    FIXED(Reserved300025, 300025) \
    FIXED(Reserved300028, 300028) \
    FIXED(Reserved300029, 300029) \
    FIXED(Reserved300030, 300030) \
    FIXED(Reserved300031, 300031) \
    FIXED(Reserved300032, 300032) \
    FIXED(Reserved300033, 300033) \
    FIXED(Reserved300034, 300034) \
    FIXED(Reserved300035, 300035) \
    FIXED(Reserved300038, 300038) \
    FIXED(Reserved300039, 300039) \
    FIXED(OpenCommonMask, 300043)            /* CommonMaskUICtrl opens the click-blocking mask */ \
    FIXED(CloseCommonMask, 300044)           /* CommonMaskUICtrl closes it */ \
    FIXED(BackToLobby, 300045)               /* the player left the board for the lobby; no listener */ \
    FIXED(Reserved300046, 300046) \
    FIXED(Reserved300047, 300047) \
    FIXED(Reserved300048, 300048) \
    FIXED(Reserved300049, 300049) \
    FIXED(Reserved300050, 300050) \
    FIXED(Reserved300051, 300051) \
    FIXED(Reserved300052, 300052) \
    FIXED(CloseFlightItem, 300067)           /* FlightItemUICtrl closes the lobby flying gift */ \
    FIXED(Reserved300068, 300068) \
    FIXED(OpenChristmasActivity, 300069)     /* ChristmasActivityUICtrl opens the seasonal activity */ \
    FIXED(CloseChristmasActivity, 300070)    /* ChristmasActivityUICtrl closes it */ \
    FIXED(Reserved300071, 300071) \
    FIXED(Reserved300072, 300072) \
    FIXED(Reserved300073, 300073) \
    FIXED(Reserved300074, 300074) \
    FIXED(Reserved300075, 300075) \
    FIXED(Reserved300076, 300076) \
    FIXED(Reserved300077, 300077) \
    FIXED(Reserved300078, 300078) \
    FIXED(Reserved300079, 300079) \
    FIXED(Reserved300080, 300080) \
    FIXED(Reserved300081, 300081) \
    FIXED(Reserved300082, 300082) \
    FIXED(Reserved300083, 300083) \
    FIXED(Reserved300084, 300084) \
    FIXED(OpenFlightItem, 300085)            /* FlightItemUICtrl opens the lobby flying gift */ \
    FIXED(RestartFlightGiftTimer, 300086)    /* FlightItemUICtrl restarts the gift timer */ \
    FIXED(UpdateTip, 300087)                 /* handed to the tips screen, which ignores it */ \
    FIXED(OpenInterstitial, 300088)          /* InterstitialUICtrl opens the interstitial countdown */ \
    FIXED(CloseInterstitial, 300089)         /* InterstitialUICtrl closes it */ \
    FIXED(Reserved300090, 300090) \
    FIXED(Reserved300091, 300091) \
    FIXED(Reserved300092, 300092) \
    FIXED(Reserved300093, 300093) \
    FIXED(Reserved300094, 300094) \
    FIXED(Reserved300095, 300095) \
    FIXED(Reserved300096, 300096) \
    FIXED(Reserved300097, 300097) \
    FIXED(Reserved300098, 300098) \
    FIXED(Reserved300099, 300099) \
    FIXED(Reserved300100, 300100) \
    FIXED(Reserved300101, 300101) \
    FIXED(Reserved300102, 300102) \
    FIXED(Reserved300103, 300103) \
    FIXED(OpenPassLevelReward, 300104)       /* PassLevelRewardUICtrl opens the reward queue */ \
    FIXED(ClosePassLevelReward, 300105)      /* PassLevelRewardUICtrl closes it */ \
    FIXED(Reserved300106, 300106) \
    FIXED(Reserved300107, 300107) \
    FIXED(Reserved300108, 300108) \
    FIXED(Reserved300109, 300109) \
    FIXED(Reserved300110, 300110) \
    FIXED(Reserved300111, 300111) \
    FIXED(OpenKvTools, 300192)               /* KvToolsUICtrl opens the developer tools */ \
    FIXED(CloseKvTools, 300193)              /* KvToolsUICtrl closes them */ \
    FIXED(OpenGuide, 300201)                 /* GuideUICtrl opens the first-redeem guide */ \
    FIXED(CloseGuide, 300202)                /* GuideUICtrl closes it */ \
    FIXED(NextGuideStep, 300203)             /* GuideUICtrl advances the guide step */ \
    FIXED(OpenPaypalRedeem, 300204)          /* PaypalRedeemUICtrl opens the PayPal redeem screen */ \
    FIXED(ClosePaypalRedeem, 300205)         /* PaypalRedeemUICtrl closes it */ \
    FIXED(OpenPaypalInputGameID, 300208)     /* PaypalInputGameIDUICtrl opens its screen */ \
    FIXED(ClosePaypalInputGameID, 300209)    /* PaypalInputGameIDUICtrl closes it */ \
    FIXED(OpenPaypalInfo, 300210)            /* PaypalInfoUICtrl opens its screen */ \
    FIXED(ClosePaypalInfo, 300211)           /* PaypalInfoUICtrl closes it */ \
    FIXED(OpenPaypalDesc, 300212)            /* PaypalDescUICtrl opens its screen */ \
    FIXED(ClosePaypalDesc, 300213)           /* PaypalDescUICtrl closes it */ \
    FIXED(OpenPaypalBalance, 300214)         /* PaypalBalanceUICtrl opens its screen */ \
    FIXED(ClosePaypalBalance, 300215)        /* PaypalBalanceUICtrl closes it */ \
    FIXED(OpenPaypalCongratulations, 300216) /* PaypalCongratulationsUICtrl opens its screen */ \
    FIXED(ClosePaypalCongratulations, 300217) /* PaypalCongratulationsUICtrl closes it */ \
    FIXED(RefreshPaypalRedeem, 300218)       /* PaypalRedeemUICtrl refreshes its list */ \
    FIXED(OpenCharacterBalance, 300219)      /* CharacterBalanceUICtrl opens its screen */ \
    FIXED(CloseCharacterBalance, 300220)     /* CharacterBalanceUICtrl closes it */ \
    FIXED(OpenCharacterDesc, 300221)         /* CharacterDescUICtrl opens its screen */ \
    FIXED(CloseCharacterDesc, 300222)        /* CharacterDescUICtrl closes it */ \
    FIXED(OpenCharacterGameID, 300223)       /* CharacterGameIDUICtrl opens its screen */ \
    FIXED(CloseCharacterGameID, 300224)      /* CharacterGameIDUICtrl closes it */ \
    FIXED(OpenCharacterInfo, 300225)         /* CharacterInfoUICtrl opens its screen */ \
    FIXED(CloseCharacterInfo, 300226)        /* CharacterInfoUICtrl closes it */ \
    FIXED(OpenCharacterReward, 300227)       /* CharacterRewardUICtrl opens its screen */ \
    FIXED(CloseCharacterReward, 300228)      /* CharacterRewardUICtrl closes it */ \
    FIXED(OpenCharacterRedeem, 300229)       /* CharactorRedeemUICtrl opens its screen */ \
    FIXED(CloseCharacterRedeem, 300230)      /* CharactorRedeemUICtrl closes it */ \
    FIXED(RefreshCharacterRedeem, 300231)    /* CharactorRedeemUICtrl refreshes its list */ \
    FIXED(Reserved300232, 300232) \
    FIXED(OpenRate, 300233)                  /* RateUICtrl opens the rate screen */ \
    FIXED(CloseRate, 300234)                 /* RateUICtrl closes it */ \
    FIXED(OpenPropWindow, 300235)            /* PropWindowUICtrl opens the prop window; PropWindowData */ \
    FIXED(ClosePropWindow, 300236)           /* PropWindowUICtrl closes it */ \
    FIXED(OpenDailyTask, 300237)             /* DailyTaskUICtrl opens the combo-task reward */ \
    FIXED(CloseDailyTask, 300238)            /* DailyTaskUICtrl closes it */ \
    FIXED(Reserved300239, 300239) \
    FIXED(OpenTutorial, 300240)              /* TutorialUICtrl opens the tutorial */ \
    FIXED(CloseTutorial, 300241)             /* TutorialUICtrl closes it */ \
    FIXED(OpenRevival, 300242)               /* RevivalUICtrl opens the revival offer */ \
    FIXED(CloseRevival, 300243)              /* RevivalUICtrl closes it */ \
    FIXED(Reserved300244, 300244) \
    FIXED(Reserved300245, 300245) \
    FIXED(Reserved300246, 300246) \
    FIXED(OpenCongratulationReward, 300247)  /* CongratulationRewardUICtrl opens its popup */ \
    FIXED(CloseCongratulationReward, 300248) /* CongratulationRewardUICtrl closes it */ \
    FIXED(StartValue, base)                  /* 0: the start value; never sent */ \
    /* ---- counter ids 1 to 4 ---- */ \
    NEXT(OpenUpdatePrompt)                   /* 1: UpdataUICtrl, optional mode; AppUpdatePromptArgs */ \
    NEXT(OpenForcedUpdate)                   /* 2: UpdataUICtrl, forced mode; the server update record */ \
    NEXT(ShowGameLoading)                    /* 3: GameLoadingUICtrl opens the game-loading screen */ \
    NEXT(ShowReconnect)                      /* 4: ReconnectUICtrl opens the reconnect screen */ \
    /* ---- start-up group ---- */ \
    FIXED(Reserved11000, 11000) \
    FIXED(EnableReconnect, 11001)            /* ReconnectUICtrl opens for a retry when not logged in */ \
    FIXED(DisableReconnect, 11002)           /* ReconnectUICtrl clears that retry mark */ \
    FIXED(PayPalTrialUpdated, 11003)         /* the PayPal trial state was updated; no listener */ \
    /* ---- common screens ---- */ \
    FIXED(Reserved10000, 10000) \
    FIXED(OpenBroadcast, 10001)              /* BroadcastUICtrl opens the broadcast banner */ \
    FIXED(CloseBroadcast, 10002)             /* BroadcastUICtrl closes it */ \
    FIXED(OpenCheckIn, 10003)                /* the daily check-in is asked for; no listener */ \
    FIXED(Reserved10004, 10004) \
    FIXED(OpenReconnect, 10005)              /* ReconnectUICtrl opens the reconnect screen */ \
    FIXED(CloseReconnect, 10006)             /* ReconnectUICtrl closes it */ \
    FIXED(OpenUpdate, 10007)                 /* UpdataUICtrl opens the update prompt */ \
    FIXED(CloseUpdate, 10008)                /* UpdataUICtrl closes it */ \
    FIXED(Reserved10009, 10009) \
    FIXED(Reserved10010, 10010) \
    FIXED(Reserved10011, 10011) \
    FIXED(Reserved10012, 10012) \
    FIXED(Reserved10013, 10013) \
    FIXED(Reserved10014, 10014) \
    FIXED(OpenInviteFriends, 10015)          /* the invitation of friends is asked for; no listener */ \
    FIXED(Reserved10016, 10016) \
    FIXED(Reserved10017, 10017) \
    FIXED(Reserved10018, 10018) \
    FIXED(OpenRaffle, 10019)                 /* RaffleUICtrl opens its screen */ \
    FIXED(CloseRaffle, 10020)                /* RaffleUICtrl closes it */ \
    FIXED(OpenLotteryRank, 10021)            /* LotteryRankUICtrl opens its screen */ \
    FIXED(CloseLotteryRank, 10022)           /* LotteryRankUICtrl closes it */ \
    FIXED(OpenRaffleRewardPop, 10023)        /* RaffleRewardPopUICtrl opens its screen */ \
    FIXED(CloseRaffleRewardPop, 10024)       /* RaffleRewardPopUICtrl closes it */ \
    FIXED(OpenLogin, 10025)                  /* LoginUICtrl opens its screen */ \
    FIXED(CloseLogin, 10026)                 /* LoginUICtrl closes it */ \
    FIXED(OpenTaskAchievement, 10027)        /* TaskAchievenmentUICtrl opens its screen */ \
    FIXED(CloseTaskAchievement, 10028)       /* TaskAchievenmentUICtrl closes it */ \
    FIXED(OpenRewardTransition, 10029)       /* RewardTrasitionUICtrl opens its screen */ \
    FIXED(CloseRewardTransition, 10030)      /* RewardTrasitionUICtrl closes it */ \
    FIXED(OpenWakeUp, 10031)                 /* WakeUpUICtrl opens its screen */ \
    FIXED(CloseWakeUp, 10032)                /* WakeUpUICtrl closes it */ \
    FIXED(OpenWakeUpRule, 10033)             /* WakeUpRuleUICtrl opens its screen */ \
    FIXED(CloseWakeUpRule, 10034)            /* WakeUpRuleUICtrl closes it */ \
    FIXED(Reserved10035, 10035) \
    FIXED(Reserved10036, 10036) \
    FIXED(OpenGameLoading, 10037)            /* GameLoadingUICtrl opens the game-loading screen */ \
    FIXED(CloseGameLoading, 10038)           /* GameLoadingUICtrl closes it */ \
    FIXED(OpenActivity, 10039)               /* ActivityUICtrl opens the activity list */ \
    FIXED(CloseActivity, 10040)              /* ActivityUICtrl closes it */ \
    FIXED(OpenCommonCongratulation, 10141)   /* CommonCongratulationUICtrl opens its popup */ \
    FIXED(CloseCommonCongratulation, 10142)  /* CommonCongratulationUICtrl closes it */ \
    FIXED(Reserved10043, 10043) \
    FIXED(Reserved10044, 10044) \
    FIXED(Reserved10045, 10045) \
    FIXED(Reserved10046, 10046) \
    FIXED(Reserved10047, 10047) \
    FIXED(Reserved10048, 10048) \
    FIXED(OpenLoading, 10049)                /* LoadingUICtrl opens the launch loading screen */ \
    FIXED(CloseLoading, 10050)               /* LoadingUICtrl closes it */ \
    FIXED(ShowTip, 10051)                    /* TipsUICtrl shows a toast; the text */ \
    FIXED(CloseTip, 10052)                   /* TipsUICtrl closes it */ \
    FIXED(OpenWaterMask, 10053)              /* WaterMaskUICtrl opens its screen */ \
    FIXED(CloseWaterMask, 10054)             /* WaterMaskUICtrl closes it */ \
    FIXED(OpenTicketBanner, 10055)           /* TicketBannerUICtrl opens its screen */ \
    FIXED(CloseTicketBanner, 10056)          /* TicketBannerUICtrl closes it */ \
    FIXED(OpenRaffleRules, 10057)            /* RaffleRulesUICtrl opens its screen */ \
    FIXED(CloseRaffleRules, 10058)           /* RaffleRulesUICtrl closes it */ \
    FIXED(OpenPayPalTrial, 10059)            /* PayPalTrialUICtrl opens its screen */ \
    FIXED(ClosePayPalTrial, 10060)           /* PayPalTrialUICtrl closes it */ \
    FIXED(OpenPayPalTrialFriends, 10061)     /* PayPalTrialFriendsUICtrl opens its screen */ \
    FIXED(ClosePayPalTrialFriends, 10062)    /* PayPalTrialFriendsUICtrl closes it */ \
    FIXED(OpenGPCardCongratulation, 10063)   /* GPCardCongratulationUICtrl opens its screen */ \
    FIXED(CloseGPCardCongratulation, 10064)  /* GPCardCongratulationUICtrl closes it */ \
    FIXED(OpenGPCardExchange, 10065)         /* GPCardExchangeUICtrl opens its screen */ \
    FIXED(CloseGPCardExchange, 10066)        /* GPCardExchangeUICtrl closes it */ \
    FIXED(OpenGetVerifyCode, 10067)          /* GetVerifyCodeUICtrl opens its screen */ \
    FIXED(CloseGetVerifyCode, 10068)         /* GetVerifyCodeUICtrl closes it */ \
    FIXED(OpenCountryListDialog, 10069)      /* CountryListDialogUICtrl opens its screen */ \
    FIXED(CloseCountryListDialog, 10070)     /* CountryListDialogUICtrl closes it */ \
    FIXED(CountrySelected, 10071)            /* GetVerifyCodeUICtrl: a country was picked; its record */ \
    FIXED(OpenVerifyCode, 10072)             /* VerifyCodeUICtrl opens its screen */ \
    FIXED(CloseVerifyCode, 10073)            /* VerifyCodeUICtrl closes it */ \
    FIXED(OpenPPRedeem, 10074)               /* PPRedeemUICtrl opens its screen */ \
    FIXED(ClosePPRedeem, 10075)              /* PPRedeemUICtrl closes it */ \
    FIXED(OpenRewardTransitionClone, 10076)  /* RewardTrasitionCloneUICtrl opens its screen */ \
    FIXED(CloseRewardTransitionClone, 10077) /* RewardTrasitionCloneUICtrl closes it */ \
    FIXED(OpenRewardTransitionByIPhone, 10078) /* RewardTrasitionByIPoneUICtrl opens its screen */ \
    FIXED(CloseRewardTransitionByIPhone, 10079) /* RewardTrasitionByIPoneUICtrl closes it */ \
    FIXED(RefreshChristmasTasks, 10080)      /* ChristmasActivityUICtrl refreshes its task list */ \
    /* ---- fixed ids 10081 to 10094 ---- */ \
    FIXED(OpenItemInfo, 10081)               /* ItemInfoUICtrl opens the seasonal item tip */ \
    FIXED(CloseItemInfo, 10082)              /* ItemInfoUICtrl closes it */ \
    FIXED(OpenChristmasReward, 10083)        /* ChristmasRewardUICtrl opens the seasonal reward popup */ \
    FIXED(CloseChristmasReward, 10084)       /* ChristmasRewardUICtrl closes it */ \
    FIXED(ShowChristmasReward, 10085)        /* shows a seasonal reward; ChristmasRewardData */ \
    FIXED(OpenMainCardRedeem, 10086)         /* MainCardRedeemUICtrl opens its screen */ \
    FIXED(CloseMainCardRedeem, 10087)        /* MainCardRedeemUICtrl closes it */ \
    FIXED(RefreshMainCardList, 10088)        /* MainCardRedeemUICtrl refreshes the card list */ \
    FIXED(KeepMainCardCloseAction, 10089)    /* MainCardRedeemUICtrl keeps the first payload action */ \
    FIXED(ScrollMainCardListToEnd, 10090)    /* MainCardRedeemUICtrl scrolls the card list to its end */ \
    FIXED(OpenMainCardInputEmail, 10091)     /* MainCardnputEmailUICtrl opens its screen */ \
    FIXED(CloseMainCardInputEmail, 10092)    /* MainCardnputEmailUICtrl closes it */ \
    FIXED(OpenMainCardPrivacy, 10093)        /* MainCardPrivacyUICtrl opens its screen */ \
    FIXED(CloseMainCardPrivacy, 10094)       /* MainCardPrivacyUICtrl closes it */
// clang-format on

struct UICtrlMsg {
    QX_ID_TABLE(UICtrlMsg, 0, QX_UI_CTRL_MSG_IDS)
};

}  // namespace ProjectApp

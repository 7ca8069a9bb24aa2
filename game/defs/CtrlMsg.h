#pragma once
// Ids of CtrlDispatcher: messages between the game's controllers, models and
// screen controllers about state changes (login results, the player record
// being ready, the main scene being shown, balances, a new day). Payloads are
// noted per id (none means an empty payload).
//
// The literal ids come in groups by feature; each group's base value is an id
// of its own that nothing sends. The 28 counted ids take 1 to 28 in
// declaration order, below every literal id, so the two kinds never meet. The
// Reserved ids keep their numbers taken; nothing sends or hears them.

#include "framework/dispatch/IdTable.h"

namespace ProjectApp {

// clang-format off
#define QX_CTRL_MSG_IDS(NEXT, FIXED) \
    /* ---- balances and game flow ---- */ \
    FIXED(GameFlowBase, 300000)              /* group base; never sent */ \
    FIXED(Reserved300001, 300001) \
    FIXED(NewDayStart, 300002)               /* KVCtrl: its daily check found a new calendar day; none */ \
    FIXED(Reserved300003, 300003) \
    FIXED(EnterGame, 300004)                 /* a game is entered, the lobby asks for the board; none */ \
    FIXED(RestartGame, 300005)               /* a restart was confirmed; the board hides on it; none */ \
    FIXED(Reserved300006, 300006) \
    FIXED(Reserved300007, 300007) \
    FIXED(RestartGameAfter, 300008)          /* GameSettingUICtrl, right after RestartGame; none */ \
    FIXED(Reserved300009, 300009) \
    FIXED(GoldChanged, 300010)               /* GpCardCtrl stored a new gold count; none */ \
    FIXED(SetGoldRefreshOnChange, 300011)    /* the title bar redraws gold on change or not; bool */ \
    FIXED(Reserved300012, 300012) \
    FIXED(Reserved300013, 300013) \
    FIXED(Reserved300014, 300014) \
    FIXED(Reserved300015, 300015) \
    FIXED(Reserved300016, 300016) \
    FIXED(Reserved300017, 300017) \
    FIXED(Reserved300018, 300018) \
    FIXED(MainRewardChanged, 300019)         /* GpCardCtrl stored a new main cash balance; none */ \
    FIXED(Reserved300020, 300020) \
    FIXED(Reserved300021, 300021) \
    FIXED(Reserved300022, 300022) \
    FIXED(AmazonChanged, 300023)             /* GpCardCtrl stored a new gift-card count; none */ \
    FIXED(TopBarFly, 300024)                 /* a board reward flies to the top bar; action at landing */ \
    /* ---- day, login and player-information events ---- */ \
    FIXED(DayEventsBase, 190000)             /* group base; never sent */ \
    FIXED(NewDay, 190001)                    /* a new login day, held until SceneShownAfter; none */ \
    FIXED(Reserved190002, 190002) \
    FIXED(TaskItemAction, 190003)            /* a task row was clicked; its TaskVO */ \
    FIXED(TasksRefreshed, 190004)            /* the task groups were rebuilt or reset; none */ \
    FIXED(PersonalInfoChanged, 190005)       /* a native sign-in filled the personal record; none */ \
    FIXED(MobileChanged, 190006)             /* the phone number was stored; none */ \
    FIXED(Reserved190007, 190007) \
    FIXED(Reserved190008, 190008) \
    FIXED(Reserved190009, 190009) \
    FIXED(Reserved190010, 190010) \
    FIXED(Reserved190011, 190011) \
    FIXED(LocalBroadcast, 190012)            /* a local broadcast; S2C_broadcast_data */ \
    FIXED(UpdatePromptClosed, 190013)        /* the update prompt closed while weak login is off; none */ \
    FIXED(UpdateScreenClosed, 190014)        /* the blocking update screen closed; none */ \
    FIXED(RaffleClosed, 190015)              /* the raffle screen closed, start-up popups go on; none */ \
    FIXED(Reserved190016, 190016) \
    FIXED(Reserved190017, 190017) \
    FIXED(Reserved190018, 190018) \
    FIXED(Reserved190019, 190019) \
    FIXED(StartStartupPopups, 190020)        /* start the start-up popup sequence; none */ \
    FIXED(LoginDaysChangedNow, 190021)       /* the login-day count changed, posted at once; none */ \
    FIXED(LoginDaysChanged, 190022)          /* login-day count changed, held until SceneShownAfter; none */ \
    FIXED(RebuildTaskGroups, 190023)         /* rebuild the task groups; none */ \
    FIXED(RefreshMainReward, 19013)          /* the title bar redraws the main cash balance; none */ \
    /* ---- raffle ---- */ \
    FIXED(RaffleBase, 191000)                /* group base; never sent */ \
    FIXED(RaffleOpened, 191001)              /* RaffleUICtrl opened its screen; none */ \
    FIXED(RaffleRulesClosed, 191002)         /* the raffle rules were closed or already seen; none */ \
    FIXED(RaffleRefresh, 191003)             /* RaffleCtrl asked for the raffle data; none */ \
    FIXED(Reserved191004, 191004) \
    FIXED(RaffleExtraInfo, 191005)           /* a new raffle extra information is in the model; none */ \
    FIXED(RaffleHistory, 191006)             /* a new raffle history is in the model; none */ \
    FIXED(BuyRaffleTickets, 191007)          /* buy tickets; int, the shop offer index */ \
    FIXED(Reserved191008, 191008) \
    FIXED(RaffleRewardClosed, 191009)        /* the raffle reward popup closed, type 0; none or bool */ \
    FIXED(RaffleRewardClosedTicket, 191010)  /* the same popup, reward type 1; none */ \
    FIXED(RequestRaffleData, 191011)         /* ask for the raffle data; none */ \
    FIXED(RaffleTimer, 191012)               /* the raffle screen timer asks for extra info; none */ \
    FIXED(RequestRaffleHistory, 191013)      /* ask for the raffle history; none */ \
    /* ---- a group without members ---- */ \
    FIXED(GroupBase192000, 192000)           /* group base; never sent */ \
    /* ---- start-up popup steps ---- */ \
    FIXED(StartupPopupBase, 195000)          /* group base; never sent */ \
    FIXED(Reserved195001, 195001) \
    FIXED(StartupPopupStep2, 195002)         /* the player was away more than five minutes; none */ \
    FIXED(StartupPopupStep3, 195003)         /* a start-up popup step; none */ \
    FIXED(StartupPopupStep4, 195004)         /* the invitation popup; none */ \
    FIXED(Reserved195005, 195005) \
    FIXED(Reserved195006, 195006) \
    FIXED(OpenRaffleAtStartup, 195007)       /* open the raffle from the start-up popups; none */ \
    FIXED(OpenRaffleRules, 195008)           /* the raffle rules step; none */ \
    FIXED(Reserved195009, 195009) \
    FIXED(GroupBase350000, 350000)           /* group base; never sent */ \
    /* ---- counted ids 1 to 28 ---- */ \
    NEXT(LoginReceived)                      /* 1: the login reply was applied; none */ \
    NEXT(LoginSucceed)                       /* 2: first successful login of the run; none */ \
    NEXT(LoginMustDelay)                     /* 3: the server asks to wait before a new login; int wait */ \
    NEXT(LoginDelayOver)                     /* 4: that wait has passed; none */ \
    NEXT(ReloginSucceed)                     /* 5: a later successful login; int */ \
    NEXT(PreferencesReady)                   /* 6: the player record was taken or created; none */ \
    NEXT(InfoFirstUpdated)                   /* 7: first flagged player-info update; reply or none */ \
    NEXT(InfoUpdated)                        /* 8: a player-information update; the reply or none */ \
    NEXT(PreloadComplete)                    /* 9: the preload step finished; none */ \
    NEXT(SceneShown)                         /* 10: the main scene is shown; none */ \
    NEXT(SceneShownAfter)                    /* 11: right after SceneShown, the game starts; none */ \
    NEXT(SceneShownLast)                     /* 12: right after SceneShownAfter; none */ \
    NEXT(WeakNetworkLogin)                   /* 13: logged in from cached data; none */ \
    NEXT(OpenNetworkError)                   /* 14: an action needs the server while not logged in; none */ \
    NEXT(NetworkRetryChanged)                /* 15: the network-error retry flag; bool */ \
    NEXT(OfflineDuration)                    /* 16: the time spent away; int64 seconds */ \
    NEXT(Reserved17)                         /* 17 */ \
    NEXT(GameDataReady)                      /* 18: the game-data record was taken; none */ \
    NEXT(Reserved19)                         /* 19 */ \
    NEXT(Reserved20)                         /* 20 */ \
    NEXT(Reserved21)                         /* 21 */ \
    NEXT(Reserved22)                         /* 22 */ \
    NEXT(ServerTimeSet)                      /* 23: a new server time went to TimeMgr; none */ \
    NEXT(NetTimersReady)                     /* 24: the countdown timers were loaded; none */ \
    NEXT(InviteCountChanged)                 /* 25: the reply carried invitations; int invite count */ \
    NEXT(GiftsSwitchChanged)                 /* 26: the gifts switch changed; none */ \
    NEXT(RankCommissionChanged)              /* 27: the friends' commission list arrived; the list */ \
    NEXT(MainRedeemListChanged)              /* 28: the main redeem list was saved; none */
// clang-format on

struct CtrlMsg {
    QX_ID_TABLE(CtrlMsg, 0, QX_CTRL_MSG_IDS)
};

}  // namespace ProjectApp

#pragma once
// The game's controllers by registration name. Every controller is registered
// under its class name, so each member holds its own name ("LoginCtrl" in
// CtrlNames::LoginCtrl).
//
// QX_CTRL_NAMES is the one list of the game's controllers, in registration
// order, one NAME(Class, "Class") line per controller: this table and the
// start-up registration are both expanded from it, so a name and its
// registration cannot drift apart.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_CTRL_NAMES(NAME) \
    NAME(AdtCtrl, "AdtCtrl") \
    NAME(KVAdCtrl, "KVAdCtrl") \
    NAME(KVCtrl, "KVCtrl") \
    NAME(KVLocalDataCtrl, "KVLocalDataCtrl") \
    NAME(HeartBeatCtrl, "HeartBeatCtrl") \
    NAME(InfoCtrl, "InfoCtrl") \
    NAME(LanguageCtrl, "LanguageCtrl") \
    NAME(LoginCtrl, "LoginCtrl") \
    NAME(ModuleControlCtrl, "ModuleControlCtrl") \
    NAME(NetTimerCtrl, "NetTimerCtrl") \
    NAME(NetworkErrorCtrl, "NetworkErrorCtrl") \
    NAME(OfflineTimeCtrl, "OfflineTimeCtrl") \
    NAME(ReconnectCtrl, "ReconnectCtrl") \
    NAME(StatisticCtrl, "StatisticCtrl") \
    NAME(UserSessionCtrl, "UserSessionCtrl") \
    NAME(WeakNetworkCtrl, "WeakNetworkCtrl") \
    NAME(ChannelMsg_CommonCtrl, "ChannelMsg_CommonCtrl") \
    NAME(CommonInitCtrl, "CommonInitCtrl") \
    NAME(PreferencesDataReadyCtrl, "PreferencesDataReadyCtrl") \
    NAME(RaffleCtrl, "RaffleCtrl") \
    NAME(TaskAchievementCtrl, "TaskAchievementCtrl") \
    NAME(GpCardCtrl, "GpCardCtrl")
// clang-format on

struct CtrlNames {
    QX_NAME_TABLE(QX_CTRL_NAMES)
    QX_NAME_TABLE_SELF_NAMED(QX_CTRL_NAMES)
    static_assert(NamesAreUnique(names), "a controller is registered once");
};

}  // namespace ProjectApp

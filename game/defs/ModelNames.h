#pragma once
// The game's models by registration name. Every model is registered under its
// class name, so each member holds its own name ("InfoModel" in
// ModelNames::InfoModel); modules that look a model up by name use these.
//
// QX_MODEL_NAMES is the one list of the game's models, in registration order,
// one NAME(Class, "Class") line per model: this table and the start-up
// registration are both expanded from it, so a name and its registration
// cannot drift apart.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_MODEL_NAMES(NAME) \
    NAME(DailyTaskModel, "DailyTaskModel") \
    NAME(MainCardRedeemModel, "MainCardRedeemModel") \
    NAME(PropModel, "PropModel") \
    NAME(SignInModel, "SignInModel") \
    NAME(TitleBarModel, "TitleBarModel") \
    NAME(InfoModel, "InfoModel") \
    NAME(LoginModel, "LoginModel") \
    NAME(NetTimerModel, "NetTimerModel") \
    NAME(NetworkErrorModel, "NetworkErrorModel") \
    NAME(ActivityModel, "ActivityModel") \
    NAME(BroadcastModel, "BroadcastModel") \
    NAME(GPCardCongratulationModel, "GPCardCongratulationModel") \
    NAME(GPCardExchangeModel, "GPCardExchangeModel") \
    NAME(PayPalTrialModel, "PayPalTrialModel") \
    NAME(PayPalTrialFriendsModel, "PayPalTrialFriendsModel") \
    NAME(RaffleModel, "RaffleModel") \
    NAME(TaskAchievementConfigModel, "TaskAchievementConfigModel")
// clang-format on

struct ModelNames {
    QX_NAME_TABLE(QX_MODEL_NAMES)
    QX_NAME_TABLE_SELF_NAMED(QX_MODEL_NAMES)
    static_assert(NamesAreUnique(names), "a model is registered once");
};

}  // namespace ProjectApp

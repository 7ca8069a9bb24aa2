#pragma once
// The task type keys, in their fixed order: the keys of the task table's rows,
// which the task progress and the saved task records are stored under.
//
// The third and fourth members hold the same text, "Win_N_Times_in_Common_Mode";
// both name the one task type, and a lookup by text finds the third. Every other
// key is unique. "Have_N_share" and "Watch_N_videos" count native share and
// video callbacks, "Invite_N_Friends" is set at the daily start-up, and
// "Landing_account" and "Binding_phone" are judged by the task row itself.

#include <cstddef>

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_TASK_TYPE_NAMES(NAME) \
    NAME(ScoreReach2200PointsNTimes, "Score_Reach_2200_Points_N_Times") \
    NAME(ReachTopScoreN, "Reach_Top_Score_N") \
    NAME(WinNTimesInCommonMode, "Win_N_Times_in_Common_Mode") \
    NAME(WinNTimesInCommonModeAlias, "Win_N_Times_in_Common_Mode") \
    NAME(LevelReachedLvN, "Level_Reached_LV_N") \
    NAME(GetNFreeMagicWands, "Get_N_Free_Magic_wands") \
    NAME(PlayNFreeLuckySpin, "play_N_Free_Lucky_Spin") \
    NAME(SpecialThemeNTimes, "Special_theme_N_Times") \
    NAME(HaveNShare, "Have_N_share") \
    NAME(InviteNFriends, "Invite_N_Friends") \
    NAME(WatchNVideos, "Watch_N_videos") \
    NAME(LandingAccount, "Landing_account") \
    NAME(BindingPhone, "Binding_phone")
// clang-format on

struct TaskTypeNames {
    QX_NAME_TABLE(QX_TASK_TYPE_NAMES)
};

}  // namespace ProjectApp

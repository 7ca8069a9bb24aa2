/*
 * Compares feature switches with the values they are expected to be built with, one table row per
 * switch.
 */
#include <gtest/gtest.h>

#include "game/defs/FeatureSwitches.h"

namespace {

namespace FS = ProjectApp::FeatureSwitches;

// Holds a switch's actual value beside the wanted one; the name serves only the failure message.
struct SwitchCase {
    const char* name;
    bool value;
    bool expected;
};

TEST(FeatureSwitchesTest, SwitchesHaveTheirBuiltInValues) {
    // Only switches with a row here are checked, so a new switch needs a row of its own.
    const SwitchCase cases[] = {
        {"IsOpenActivity", FS::IsOpenActivity, true},
        {"IsOpenBroadcast", FS::IsOpenBroadcast, false},
        {"IsOpenCheckInActivity", FS::IsOpenCheckInActivity, false},
        {"IsOpenInviteActivity", FS::IsOpenInviteActivity, false},
        {"IsOpenLoading", FS::IsOpenLoading, true},
        {"IsOpenRaffle", FS::IsOpenRaffle, true},
        {"IsOpenGameLoading", FS::IsOpenGameLoading, true},
        {"IsOpenLogin", FS::IsOpenLogin, true},
        {"IsOpenReconnect", FS::IsOpenReconnect, true},
        {"IsOpenUpdate", FS::IsOpenUpdate, true},
        {"IsOpenWaterMask", FS::IsOpenWaterMask, true},
        {"IsOpenTaskAchievement", FS::IsOpenTaskAchievement, true},
        {"IsOpenWakeUp", FS::IsOpenWakeUp, true},
        {"IsOpenPayPalTrial", FS::IsOpenPayPalTrial, false},
        {"IsOpenGPCardExchange", FS::IsOpenGPCardExchange, false},
        {"IsOpenSpecCoinRedeem", FS::IsOpenSpecCoinRedeem, false},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names each listed switch that
    // differs.
    for (const SwitchCase& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

}  // namespace

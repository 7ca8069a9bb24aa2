/*
 * Drives a SkeletonRig through host frames of known length and compares the notifications it
 * raises with an expected sequence. The fixture's listeners turn start, complete, end and key
 * events into strings in one list, so most tests check order and count with a single comparison.
 * The remaining checks look at the current entry, its track time, and what happens when a handler
 * clears the track, replaces the entry or destroys the object in the middle of a notification.
 */
#include "engine/anim/SkeletonRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Host.h"
#include "support/TestHost.h"

namespace {

using engine::RigClock;
using engine::RigLoop;
using engine::RigNotice;
using engine::RigTrackEntry;
using engine::SkeletonRig;

class SkeletonRigTest : public qxtest::HostTest {
protected:
    SkeletonRigTest() {
        rig = host->CreateObject("hero")->AddComponent<SkeletonRig>();
        // Jump lasts 0.5 s with a key at 0.4 s, so at 0.1 s a frame the key falls on the fourth
        // frame and the end on the fifth.
        rig->DefineAnimation({"Jump", 0.5f, {{"land", 0.4f}}});
        rig->DefineAnimation({"Idle", 1.0f, {}});
        // Registered before a test adds its own listeners; the expected lists rely on the note
        // being written before such a listener changes the track.
        rig->AddListener(RigNotice::Start, [this](RigTrackEntry& e) { notes.push_back("start " + e.animationName()); });
        rig->AddListener(RigNotice::Complete,
                         [this](RigTrackEntry& e) { notes.push_back("complete " + e.animationName()); });
        rig->AddListener(RigNotice::End, [this](RigTrackEntry& e) { notes.push_back("end " + e.animationName()); });
        rig->AddEventListener([this](RigTrackEntry&, const engine::RigEvent& ev) { notes.push_back("event " + ev.name); });
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    SkeletonRig* rig = nullptr;
    std::vector<std::string> notes;
};

TEST_F(SkeletonRigTest, OneShotCompletesOnceAndHoldsItsEntry) {
    RigTrackEntry* jump = rig->SetAnimation(0, "Jump", RigLoop::Once);
    ASSERT_NE(jump, nullptr);
    Frames(4);  // 0.4 s: the key at 0.4 s is reached, the end not yet
    EXPECT_EQ(notes, (std::vector<std::string>{"start Jump", "event land"}));
    // Ten more frames pass the end many times over, so a second "complete" or an "end" would show
    // up in the list.
    Frames(10);
    EXPECT_EQ(notes, (std::vector<std::string>{"start Jump", "event land", "complete Jump"}));
    EXPECT_EQ(rig->GetCurrent(0), jump);
    EXPECT_TRUE(jump->completed());
}

TEST_F(SkeletonRigTest, LoopCompletesAtEveryLoopAndReplacingEndsIt) {
    rig->SetAnimation(0, "Idle", RigLoop::Repeat);
    // Completes fall at 1.0 s and 2.0 s; the half-played third loop adds none when Jump replaces
    // it.
    Frames(25);  // 2.5 loops
    rig->SetAnimation(0, "Jump", RigLoop::Once);
    EXPECT_EQ(notes, (std::vector<std::string>{"start Idle", "complete Idle", "complete Idle", "end Idle",
                                               "start Jump"}));
}

TEST_F(SkeletonRigTest, QueuedEntryFollowsWhenTheCurrentOneEnds) {
    rig->SetAnimation(0, "Jump", RigLoop::Once);
    RigTrackEntry* idle = rig->AddAnimation(0, "Idle", RigLoop::Repeat, 0);
    Frames(4);
    EXPECT_NE(rig->GetCurrent(0), idle);
    Frame(0.2f);  // 0.6 s: Jump ended 0.1 s ago
    ASSERT_EQ(rig->GetCurrent(0), idle);
    // The 0.1 s by which the frame overshot Jump's end is carried into Idle, so chained animations
    // don't lose time.
    EXPECT_NEAR(idle->trackTime, 0.1f, 1e-5f);
    EXPECT_EQ(notes, (std::vector<std::string>{"start Jump", "event land", "complete Jump", "end Jump", "start Idle"}));
}

TEST_F(SkeletonRigTest, ScaledRigStandsStillWhilePausedAndUnscaledRunsOn) {
    auto* menu = host->CreateObject("menu")->AddComponent<SkeletonRig>();
    menu->DefineAnimation({"Jump", 0.5f, {}});
    menu->updateTime = RigClock::Unscaled;
    int menuDone = 0;
    menu->AddListener(RigNotice::Complete, [&](RigTrackEntry&) { ++menuDone; });
    rig->SetAnimation(0, "Jump", RigLoop::Once);
    menu->SetAnimation(0, "Jump", RigLoop::Once);
    host->SetTimeScale(0);
    Frames(10);
    // The unscaled rig ran 1.0 s, twice its 0.5 s animation, and still completed once.
    EXPECT_EQ(menuDone, 1);
    EXPECT_EQ(notes, (std::vector<std::string>{"start Jump"}));
    EXPECT_FLOAT_EQ(rig->GetCurrent(0)->trackTime, 0.0f);
}

TEST_F(SkeletonRigTest, TimeScalesOfStateAndEntryMultiply) {
    RigTrackEntry* idle = rig->SetAnimation(0, "Idle", RigLoop::Repeat);
    rig->timeScale = 2;
    idle->timeScale = 0.5f;
    Frames(3);
    // 3 frames x 0.1 s x 2 x 0.5 = 0.3 s.
    EXPECT_NEAR(idle->trackTime, 0.3f, 1e-5f);
}

TEST_F(SkeletonRigTest, HandlerThatClearsTheTrackEndsTheEntryOnce) {
    rig->AddListener(RigNotice::Complete, [this](RigTrackEntry&) { rig->ClearTrack(0); });
    rig->SetAnimation(0, "Jump", RigLoop::Once);
    Frames(10);
    EXPECT_EQ(rig->GetCurrent(0), nullptr);
    EXPECT_EQ(notes, (std::vector<std::string>{"start Jump", "event land", "complete Jump", "end Jump"}));
}

TEST_F(SkeletonRigTest, HandlersAfterOneThatClearsTheTrackStillReadTheEntry) {
    auto* other = host->CreateObject("bird")->AddComponent<SkeletonRig>();
    other->DefineAnimation({"Flap", 0.2f, {}});
    std::vector<std::string> seen;
    other->AddListener(RigNotice::Complete, [&](RigTrackEntry&) { other->ClearTrack(0); });
    // Runs after the track has been cleared, so the entry must outlive the whole round of Complete
    // handlers.
    other->AddListener(RigNotice::Complete, [&](RigTrackEntry& e) { seen.push_back(e.animationName()); });
    other->SetAnimation(0, "Flap", RigLoop::Once);
    Frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"Flap"}));
}

TEST_F(SkeletonRigTest, AnEntryReplacedByAnEndHandlerIsNotHandedBack) {
    rig->SetAnimation(0, "Idle", RigLoop::Repeat);
    rig->AddListener(RigNotice::End, [this](RigTrackEntry& e) {
        // The nested call puts Idle on the track while the outer SetAnimation is still ending the
        // old entry. The outer call then returns null, since Jump is not what the track holds.
        if (e.animationName() == "Idle") rig->SetAnimation(0, "Idle", RigLoop::Repeat);
    });
    EXPECT_EQ(rig->SetAnimation(0, "Jump", RigLoop::Once), nullptr);
    ASSERT_NE(rig->GetCurrent(0), nullptr);
    EXPECT_EQ(rig->GetCurrent(0)->animationName(), "Idle");
}

TEST_F(SkeletonRigTest, HandlerThatDestroysTheObjectStopsTheRig) {
    // No "end" note is expected after the destruction, and rig must not be used from here on.
    rig->AddListener(RigNotice::Complete, [this](RigTrackEntry&) { host->DestroyImmediate(rig->owner()); });
    rig->SetAnimation(0, "Jump", RigLoop::Once);
    Frames(10);
    EXPECT_EQ(notes, (std::vector<std::string>{"start Jump", "event land", "complete Jump"}));
}

TEST_F(SkeletonRigTest, UnknownNamesAreRefusedAndLogged) {
    EXPECT_EQ(rig->SetAnimation(0, "Fly", RigLoop::Once), nullptr);
    EXPECT_FALSE(rig->SetSkin("gold"));
    EXPECT_FALSE(rig->SetAttachment("hat", "crown"));
    // One error for each of the three refused calls.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[SkeletonRig]"), 3);
    EXPECT_TRUE(notes.empty());
}

}  // namespace

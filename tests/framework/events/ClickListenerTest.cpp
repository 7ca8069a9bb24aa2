/*
 * Plays scripted touches on a ClickListener and compares the journal its callbacks leave, in
 * order, with an expected string. Play builds a new block for each case, hooks up the callbacks,
 * steps the host frame by frame to each input and removes the block at the end, so that the next
 * case finds the same scene. Inputs are timed on the unscaled clock, while the long press is
 * measured on the scaled one; that is why both start times are kept.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PointerScene.h"
#include "framework/events/ClickListener.h"

using namespace ZendricCore;

namespace {

// Long presses and double clicks on the virtual clock, one frame every 0.125 s.
class ClickListenerTest : public eventstest::PointerSceneTest {
protected:
    static constexpr float kFrame = 0.125f;

    enum class Act { Press, Release, MoveOff };
    struct Step {
        Act act;
        float at;  // seconds after the case began, of the frame that takes the input
    };
    struct Case {
        const char* name;
        bool withLongPressCallback;
        float timeScale;
        std::vector<Step> steps;
        std::string expected;
    };

    // Plays the case on a new block and returns what its callbacks wrote; the
    // long press writes when it fired, in scaled seconds after the case began
    // (the presses come at 0.25 s, so a long press 1 s later writes 1.25).
    std::string Play(const Case& c) {
        calls.clear();
        const float unscaledStart = host->time().unscaledTime;
        const float scaledStart = host->time().time;
        engine::SceneObject* block = Box("block", 50, 50, 20);
        ClickListener* listener = ClickListener::GetForm2D(block);
        // The case times below rely on this default of 1 s.
        EXPECT_EQ(listener->longPressDuration, 1.0f);
        listener->onPointerEnter += Note("enter");
        listener->onPointerExit += Note("exit");
        listener->onClickDown += Note("down");
        listener->onClickUp += Note("up");
        listener->onClick += Note("click");
        listener->onDblClick += Note("dbl");
        listener->onLongPressUp += Note("longup");
        if (c.withLongPressCallback) {
            // This callback receives the object instead of pointer data, so Note does not fit. Its
            // name is checked too, since the listener has to report its own object.
            listener->onLongPress += [this, scaledStart](engine::SceneObject* o) {
                std::ostringstream text;
                text << (o->name() == "block" ? "long@" : "long on another object@")
                     << host->time().time - scaledStart;
                calls.push_back(text.str());
            };
        }
        host->SetTimeScale(c.timeScale);
        // Stops one frame short of the wanted time, because the Frame after the input covers the
        // rest. For 0.25 s: at 0 the test is 0.125 < 0.2499 and a frame runs; at 0.125 it is 0.25
        // < 0.2499 and the loop ends. The 1e-4 keeps float rounding from adding a frame. With the
        // scaled clock the loop would hang at time scale 0.
        const auto runUntil = [&](float at) {
            while (host->time().unscaledTime - unscaledStart + kFrame < at - 1e-4f) Frame(kFrame);
        };
        for (const Step& s : c.steps) {
            runUntil(s.at);
            switch (s.act) {
                case Act::Press:
                    input().Press(0, {50, 50});
                    break;
                case Act::Release:
                    // Releases where the pointer is now, so after MoveOff the release lands at (5,
                    // 5), outside the block's 40 to 60 range, and must not click.
                    input().Release(0, input().FindPointer(0)->position);
                    break;
                case Act::MoveOff:
                    input().Move(0, {5, 5});
                    break;
            }
            Frame(kFrame);
        }
        // Keeps stepping after the last input so that a late or repeated callback would still
        // reach the journal.
        runUntil(c.steps.back().at + 1);
        // The host is shared by the cases of the loop, so a time scale of 0 must not leak into the
        // next one.
        host->SetTimeScale(1);
        host->Destroy(block);
        Frame(kFrame);
        return Calls();
    }
};

TEST_F(ClickListenerTest, LongPressesAndDoubleClicksFollowTheClock) {
    // A released touch also leaves the block, so "exit" follows each release there and a second
    // press writes "enter" again. A double click writes "dbl" in addition to "click", not in place
    // of it.
    const Case cases[] = {
        {"a quick tap clicks",
         true,
         1,
         {{Act::Press, 0.25f}, {Act::Release, 0.5f}},
         "enter down up click exit"},
        {"held 1 s: one long press, and the click is skipped",
         true,
         1,
         {{Act::Press, 0.25f}, {Act::Release, 2.0f}},
         "enter down long@1.25 up longup exit"},
        {"released after 0.875 s: a click",
         true,
         1,
         {{Act::Press, 0.25f}, {Act::Release, 1.125f}},
         "enter down up click exit"},
        {"without onLongPress the long press still marks the release",
         false,
         1,
         {{Act::Press, 0.25f}, {Act::Release, 2.0f}},
         "enter down up longup click exit"},
        {"leaving before 1 s cancels the long press",
         true,
         1,
         {{Act::Press, 0.25f}, {Act::MoveOff, 0.75f}, {Act::Release, 2.0f}},
         "enter down exit up"},
        {"leaving after the long press clears its mark",
         true,
         1,
         {{Act::Press, 0.25f}, {Act::MoveOff, 1.5f}, {Act::Release, 2.0f}},
         "enter down long@1.25 exit up"},
        {"a second press 0.25 s after the first is a double click",
         true,
         1,
         {{Act::Press, 0.25f}, {Act::Release, 0.375f}, {Act::Press, 0.5f}, {Act::Release, 0.625f}},
         "enter down up click exit enter down up dbl click exit"},
        {"a second press 0.5 s after the first is a single click",
         true,
         1,
         {{Act::Press, 0.25f}, {Act::Release, 0.375f}, {Act::Press, 0.75f}, {Act::Release, 0.875f}},
         "enter down up click exit enter down up click exit"},
        {"with the time scale at 0 the long press never fires",
         true,
         0,
         {{Act::Press, 0.25f}, {Act::Release, 3.0f}},
         "enter down up click exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Play(c), c.expected);
    }
}

}  // namespace

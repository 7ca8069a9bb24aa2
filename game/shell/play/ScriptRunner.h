#pragma once
// Runs a play script (PlayScript, docs/play-script.md) on a running host,
// one frame at a time, and writes the run's trace.
//
// Contract:
// - The caller owns the loop: before each frame it calls Update, which
//   delivers what is due, then it steps the host (on the virtual clock when
//   the run must be as fast as the machine allows). Times are the host's real
//   clock, which the virtual clock advances with each step, counted from the
//   first Update.
// - Commands run in order; a command starts once the one before it has
//   finished, its time (if any) has come and the board is idle (no swap under
//   way and no move sequence running; always idle while no board world is
//   shown). A tap is pressed in one frame and released in the next, at the
//   centre of its object on the screen, through engine::ScreenTouch, so it
//   lands where a finger would; an object without a place of its own to aim
//   at (a package member, whose place is its package's layout, or one
//   without a size) is tapped on itself (GuiStage::TapObject), and refused
//   when something of another component drawn after it covers it. A
//   button's title is its own or, without one, its first text. A swap waits
//   (within the idle bound) until the board takes input again, goes through
//   Board::Swap and finishes once the board is idle; a prop waits the same
//   way, then goes through the prop bar's button entry and the board's
//   block tap (the button alone for PropButton). `type` and `submit` find
//   the first visible text input by its prompt (or, without one, by the
//   last text shown before it in its window), searching as tap-button does,
//   and type the text over what it held (GuiTextInput::SimulateTyping: its
//   Changed event, cut at its maximum length) or raise its Submit event; an
//   input that cannot be edited or touched stops the run.
// - Every wait for an idle board is bounded by maxIdleWaitSeconds of clock
//   time; past it, and on any command that cannot be carried out, the run
//   stops with State::Failed and error() "line N: ...", which names what
//   kept the board from input (the blocking screen in front). It never throws.
// - Trace: while traceLine is set, a BoardTracer is attached to the board
//   world whenever one is shown (a world hidden or destroyed is let go at the
//   next Update; its earlier tracer is put back), a `start` line is written
//   when the runner finds a world newly shown, and an `open` or `close` line
//   for each screen that opens or closes (AppMsg::UIOpened / UIClosed).
// - The destructor drops the listeners, gives the world its earlier tracer
//   back and ends what a command left half done (a touch down is lifted off
//   the screen, an application in the background comes back). The runner
//   must not outlive its host. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/ScreenTouch.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "game/shell/play/PlayScript.h"

namespace engine {
class GuiObject;
class Host;
}

namespace ProjectApp {

class BoardTracer;
class GamePlayWorld;

struct ScriptRunOptions {
    // Bound of every wait for an idle board, in clock seconds; a value that
    // is negative or not finite is taken as the default, so no wait is endless.
    double maxIdleWaitSeconds = 120;
    // The size of the picture `view` gives.
    int viewColumns = 100;
    int viewRows = 36;
    // The seed written in `start` lines: the one the caller gave the rules'
    // random source (BoardRandom::SeedRules), 0 when it gave none.
    uint32_t traceSeed = 0;
    // Each trace line, without "\n"; empty: no trace is made.
    std::function<void(std::string_view line)> traceLine;
    // The picture of each `view`; empty: views are skipped.
    std::function<void(const std::vector<std::string>& picture)> view;
};

class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    ScriptRunner(engine::Host& host, PlayScript script, ScriptRunOptions options);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Called before each frame: delivers what is due; the caller then steps the host.
    State Update();
    State state() const { return state_; }
    // "line N: ..." when Failed; empty otherwise.
    const std::string& error() const { return error_; }
    // Swaps and props delivered.
    int movesMade() const { return movesMade_; }

private:
    // Where the current command stands.
    enum class Phase {
        Pending,     // not started: waits for its time and an idle board
        ReleaseTap,  // pressed last frame: released in this one
        ComeBack,    // sent to the background last frame: brought back now
        FrameToRun,  // delivered: finished once the frame it went out in has run
        Settling,    // a swap: finished once the board is idle
        Waiting,     // a wait: finished once its time has passed
        NextSwap,    // a swap to make once the board takes input
        NextProp,    // a prop to use once the board takes input
    };
    // Whether a command was finished within this Update or goes on in later ones.
    enum class Progress { Done, Later };

    double Elapsed() const;
    void FollowWorld();
    void LetGoOfWorld();
    bool BoardIdle() const;
    // Idle, and the board takes input: no reward block is being placed and no
    // blocking screen has turned the board's pointer hits off.
    bool BoardTakesInput() const;
    void Advance();
    Progress Continue(const ScriptCommand& command);
    Progress Start(const ScriptCommand& command);
    Progress StartTap(const ScriptCommand& command);
    Progress StartTapButton(const ScriptCommand& command);
    // type and submit: the input found by its name, typed into or submitted.
    Progress StartInput(const ScriptCommand& command);
    Progress StartSwap(const ScriptCommand& command);
    // The next swap of a swap-merging or swap-quiet command.
    Progress StartSearchedSwap(const ScriptCommand& command);
    Progress SwapCells(const ScriptCommand& command, BoardCell from, BoardCell to);
    // Taps the object as a finger would, or on the object itself when it has no size to aim at.
    Progress TapObject(const ScriptCommand& command, engine::GuiObject& object, const std::string& what);
    Progress StartProp(const ScriptCommand& command);
    Progress StartKey(const ScriptCommand& command);
    Progress CheckScreen(const ScriptCommand& command);
    Progress PressAt(engine::Vec2 screenPoint);
    // Stops the run; always Later, so that callers can return it.
    Progress Fail(const ScriptCommand& command, const std::string& reason);
    // Past the idle bound since `since`, the run fails naming the command.
    void CheckIdleBound(const ScriptCommand& command, double since);
    // Waits, within the idle bound counted from the phase's start, for the
    // board to take input; past it the run fails, naming what keeps the board
    // from input. Always Later.
    Progress AwaitInput(const ScriptCommand& command);
    // What keeps the idle board from input: the front blocking screen ("RevivalUI covers it"), ...
    std::string WhyNoInput() const;
    // The world shown now, null when none.
    GamePlayWorld* ShownWorld() const;
    void OnScreenOpened(const ZendricCore::Payload& payload);
    void OnScreenClosed(const ZendricCore::Payload& payload);
    void WriteScreenLine(std::string_view event, const ZendricCore::Payload& payload);
    void OnSequenceStart(const ZendricCore::Payload& payload);
    void OnSequenceEnd(const ZendricCore::Payload& payload);

    engine::Host& host_;
    PlayScript script_;
    ScriptRunOptions options_;
    State state_ = State::Running;
    std::string error_;
    int movesMade_ = 0;

    bool started_ = false;
    double startSeconds_ = 0;
    size_t next_ = 0;  // the current command
    Phase phase_ = Phase::Pending;
    double phaseSince_ = 0;  // elapsed seconds when the phase (or its idle wait) began
    bool waitingForIdle_ = false;
    double waitUntil_ = 0;
    int swapsLeft_ = 0;  // of a swap-merging or swap-quiet command
    engine::Vec2 tapPoint_;
    engine::ScreenTouch touch_;

    // The shown world being followed; its tracer is ours while it is set.
    engine::Ref<GamePlayWorld> world_;
    std::unique_ptr<BoardTracer> tracer_;
    BoardTracer* previousTracer_ = nullptr;
    // Move sequences begun and not ended in the followed world.
    int runningSequences_ = 0;

    ZendricCore::Action<const ZendricCore::Payload&> openedListener_;
    ZendricCore::Action<const ZendricCore::Payload&> closedListener_;
    ZendricCore::Action<const ZendricCore::Payload&> sequenceStartListener_;
    ZendricCore::Action<const ZendricCore::Payload&> sequenceEndListener_;
};

}  // namespace ProjectApp

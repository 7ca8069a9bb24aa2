/*
 * Plays a script of commands against a running host, a step at each Update. Update first takes up
 * the board world now on screen, then runs commands until one has to wait; that command keeps its
 * phase and goes on from there next time. Dispatcher events come in between: move sequences feed
 * the idle check that holds commands back, and screens opening or closing go to the trace. While
 * tracing, the held world's tracer pointer is borrowed, and it is given back when the world
 * changes or the runner ends.
 */
#include "game/shell/play/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Host.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/json/JsonValue.h"
#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/BoardTracer.h"
#include "game/board/GameUiSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/PropSystem.h"
#include "game/board/SwapFinder.h"
#include "game/defs/GameWorldMsg.h"
#include "game/ui/CameraMgr.h"
#include "game/shell/play/PlayView.h"

namespace ProjectApp {

namespace {

using ZendricCore::AppDispatcher;
using ZendricCore::GameDispatcher;
using ZendricCore::Payload;

// Frames land on multiples of their length, never exactly on a written time.
constexpr double kTimeSlack = 1e-6;
// Where a touch the run leaves down is lifted: over no object, so nothing is clicked.
constexpr engine::Vec2 kOffScreen{-1, -1};

// Seconds as a script writes them: "120", "2.5".
std::string SecondsText(double seconds) {
    // Three decimals are printed and the idle zeros cut: "2.500" becomes "2.5", "120.000" becomes
    // "120." and then "120". The point stops the loop, so the zero of 120 itself stays.
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    std::string shown(text);
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

// Trace times to the millisecond: the frames' float sums carry no more.
double TraceSeconds(double seconds) {
    // For example 1.23456 becomes 1234.56, rounds to 1235 and is written as 1.235.
    return std::round(seconds * 1000.0) / 1000.0;
}

std::string CellText(BoardCell cell) {
    return std::to_string(cell.x) + "," + std::to_string(cell.y);
}

// Joins the first `count` names, or as many as there are: Main, Bar, Play with a count of 2 gives
// "Main/Bar". ObjectAtPath uses this to name the holder it had reached.
std::string PathText(const std::vector<std::string>& names, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < names.size(); ++i) {
        if (i > 0) text += '/';
        text += names[i];
    }
    return text;
}

// The object at the path from the UI root, or null with `missing` saying
// which holder lacks which name ("Main/Bar has no child Play").
engine::GuiObject* ObjectAtPath(const std::vector<std::string>& names, std::string& missing) {
    // The walk starts at the root, so an empty path answers the root itself.
    engine::GuiObject* object = &engine::GuiStage::Instance().root();
    for (size_t i = 0; i < names.size(); ++i) {
        // An object that is no component can hold no children, so a path leading through it fails
        // just like a wrong name.
        auto* component = dynamic_cast<engine::GuiComponent*>(object);
        engine::GuiObject* child = component ? component->GetChild(names[i]) : nullptr;
        if (!child) {
            missing = (i == 0 ? std::string("the UI root") : PathText(names, i)) + " has no child " + names[i];
            return nullptr;
        }
        object = child;
    }
    return object;
}

const char* PropName(PropType prop) {
    switch (prop) {
        case PropType::Decrease:
            return "decrease";
        case PropType::Increase:
            return "increase";
        case PropType::Hammer:
            return "hammer";
    }
    return "prop";
}

// The title a button shows: its own, or, for one without, the first text of
// its own children that shows any (the package writes some buttons' word
// there, as the settings window's "HELP").
std::string ShownTitle(const engine::GuiButton& button) {
    // StartTapButton matches the script's text against this, so a button's own title hides
    // whatever its child texts say.
    if (!button.title().empty()) return button.title();
    for (const engine::GuiObject* child : button.children()) {
        const auto* text = dynamic_cast<const engine::GuiTextField*>(child);
        if (text && child->visibleInParent() && !text->text().empty()) return text->text();
    }
    return {};
}

// The first visible button showing the title under `object`, depth first in
// child order.
engine::GuiButton* FindButton(engine::GuiObject& object, const std::string& title) {
    // The object itself is tried before its children. A button that does not match is still
    // searched inside if it is a component.
    if (auto* button = dynamic_cast<engine::GuiButton*>(&object);
        button && button->visibleOnStage() && ShownTitle(*button) == title)
        return button;
    auto* component = dynamic_cast<engine::GuiComponent*>(&object);
    if (!component) return nullptr;
    for (engine::GuiObject* child : component->children()) {
        if (engine::GuiButton* found = FindButton(*child, title)) return found;
    }
    return nullptr;
}

// The first visible text input known by `name` under `object`, depth first
// in child order: by its prompt, or, for one without a prompt, by the last
// text shown before it in its window (`textBefore`, carried along the
// search). A button's own texts are its title, no input's label.
engine::GuiTextInput* FindInput(engine::GuiObject& object, const std::string& name, std::string& textBefore) {
    // A hidden object ends the search of its whole branch, so texts in it never become the label
    // of an input further on.
    if (!object.visibleOnStage()) return nullptr;
    if (auto* input = dynamic_cast<engine::GuiTextInput*>(&object)) {
        // With the text "Name" shown and then an input without a prompt, the input is known as
        // "Name". The text is not used up: a second input without a prompt right after it has the
        // same name, and the first one wins.
        const std::string& known = input->promptText().empty() ? textBefore : input->promptText();
        return known == name ? input : nullptr;
    }
    if (auto* text = dynamic_cast<engine::GuiTextField*>(&object)) {
        if (!text->displayText().empty()) textBefore = text->displayText();
        return nullptr;
    }
    auto* component = dynamic_cast<engine::GuiComponent*>(&object);
    // Stopping at a button also keeps its texts out of textBefore, which would otherwise rename
    // the next input without a prompt.
    if (!component || dynamic_cast<engine::GuiButton*>(&object)) return nullptr;
    for (engine::GuiObject* child : component->children()) {
        if (engine::GuiTextInput* found = FindInput(*child, name, textBefore)) return found;
    }
    return nullptr;
}

// Half the size is a point in the object's own coordinates; LocalToGlobal turns it into the stage
// point that PressAt touches.
engine::Vec2 ScreenCentre(const engine::GuiObject& object) {
    return object.LocalToGlobal({object.width() / 2, object.height() / 2});
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Host& host, PlayScript script, ScriptRunOptions options)
    : host_(host),
      script_(std::move(script)),
      options_(std::move(options)),
      openedListener_(this, &ScriptRunner::OnScreenOpened),
      closedListener_(this, &ScriptRunner::OnScreenClosed),
      sequenceStartListener_(this, &ScriptRunner::OnSequenceStart),
      sequenceEndListener_(this, &ScriptRunner::OnSequenceEnd) {
    // A bound that is not a plain number breaks the waits in different ways: with NaN,
    // CheckIdleBound would never fail while AwaitInput would fail at once, and with infinity both
    // would wait for ever. Such values and negative ones fall back to the default.
    if (!std::isfinite(options_.maxIdleWaitSeconds) || options_.maxIdleWaitSeconds < 0)
        options_.maxIdleWaitSeconds = ScriptRunOptions{}.maxIdleWaitSeconds;
    AppDispatcher& app = AppDispatcher::Instance();
    app.AddListener(ZendricCore::AppMsg::UIOpened, openedListener_);
    app.AddListener(ZendricCore::AppMsg::UIClosed, closedListener_);
    GameDispatcher& game = GameDispatcher::Instance();
    game.AddListener(GameWorldMsg::MoveSequenceStart, sequenceStartListener_);
    game.AddListener(GameWorldMsg::MoveSequenceEnd, sequenceEndListener_);
}

ScriptRunner::~ScriptRunner() {
    // The listeners are members of the runner, so they must be off the dispatchers before it goes.
    // A dispatcher that no longer exists is left alone.
    if (AppDispatcher::HasInstance()) {
        AppDispatcher& app = AppDispatcher::Instance();
        app.RemoveListener(ZendricCore::AppMsg::UIOpened, openedListener_);
        app.RemoveListener(ZendricCore::AppMsg::UIClosed, closedListener_);
    }
    if (GameDispatcher::HasInstance()) {
        GameDispatcher& game = GameDispatcher::Instance();
        game.RemoveListener(GameWorldMsg::MoveSequenceStart, sequenceStartListener_);
        game.RemoveListener(GameWorldMsg::MoveSequenceEnd, sequenceEndListener_);
    }
    // This comes before the host check below because the world must lose its pointer to tracer_
    // whichever host is current: the tracer dies with the runner.
    LetGoOfWorld();
    // Whoever drives the host next finds it as a player would have left it: a
    // touch still down is lifted off the screen (so it clicks nothing), an
    // application sent to the background comes back.
    if (engine::Host::TryCurrent() != &host_) return;
    if (touch_.route() != engine::TouchRoute::None) touch_.Release(kOffScreen);
    // In this phase a Home key has paused the application and the Update that would bring it back
    // has not come.
    if (phase_ == Phase::ComeBack) {
        host_.SetPause(false);
        host_.SetFocus(true);
    }
}

ScriptRunner::State ScriptRunner::Update() {
    // Finished and Failed are final: further calls change nothing and return the same state.
    if (state_ != State::Running) return state_;
    if (!started_) {
        // Script time starts at the first Update, not at construction, so time spent before the
        // run does not count against a command's `at`.
        started_ = true;
        startSeconds_ = host_.realClock().Seconds();
    }
    // The commands read world_, so it has to be brought up to date before they run.
    FollowWorld();
    Advance();
    return state_;
}

double ScriptRunner::Elapsed() const {
    // Before the first Update the time is 0, which is also what a screen event traced that early
    // is stamped with.
    return started_ ? host_.realClock().Seconds() - startSeconds_ : 0;
}

GamePlayWorld* ScriptRunner::ShownWorld() const {
    GamePlayWorld* world = PlayView::CurrentWorld();
    return world && PlayView::IsShown(*world) ? world : nullptr;
}

void ScriptRunner::FollowWorld() {
    GamePlayWorld* shown = ShownWorld();
    // The same world still on screen keeps its tracer and its sequence count. A world that was
    // hidden during an Update has been let go, and when it shows again it gets a new tracer and a
    // new start in the trace.
    if (shown && world_.get() == shown) return;
    LetGoOfWorld();
    if (!shown) return;
    world_ = shown->refAs<GamePlayWorld>();
    // Without a trace sink the world is still held, since the idle checks and the moves need it;
    // just the tracer is left out.
    if (!options_.traceLine) return;
    tracer_ = std::make_unique<BoardTracer>(*shown, TraceWriter(options_.traceLine));
    // The world's earlier tracer is remembered before it is replaced, so that LetGoOfWorld can put
    // it back.
    previousTracer_ = shown->tracer;
    shown->tracer = tracer_.get();
    // The origin tells a reader of the trace whether the board was loaded or newly made when the
    // world was last entered.
    tracer_->Start(options_.traceSeed, shown->lastEntry() == GamePlayWorld::GameEntry::Loaded
                                           ? TraceOrigin::LoadedBoard
                                           : TraceOrigin::NewBoard);
}

void ScriptRunner::LetGoOfWorld() {
    // A world that is gone took its tracer pointer with it; only a live one gets the earlier one back.
    if (GamePlayWorld* world = world_.get(); world && tracer_ && world->tracer == tracer_.get())
        world->tracer = previousTracer_;
    world_.reset();
    // Destroyed after the world's pointer was put back; the other way round the world would for a
    // moment point at a dead tracer. If something else has replaced the pointer since, that one
    // stays.
    tracer_.reset();
    previousTracer_ = nullptr;
    // The count belongs to the world let go; carried over, it could keep the next board from ever
    // counting as idle.
    runningSequences_ = 0;
}

bool ScriptRunner::BoardIdle() const {
    GamePlayWorld* world = world_.get();
    // No board counts as idle, so commands on plain screens never wait for one.
    if (!world || !world->board) return true;
    // Both are needed: a swap may be under way while no move sequence is counted.
    return runningSequences_ <= 0 && !world->board->swapping;
}

bool ScriptRunner::BoardTakesInput() const {
    GamePlayWorld* world = world_.get();
    // Stricter than BoardIdle: here a missing board means no, and an idle board can still refuse
    // input while a reward is placed or the camera's raycasts are off.
    if (!world || !world->board || !BoardIdle() || world->placingReward) return false;
    return !CameraMgr::HasInstance() || CameraMgr::Instance().raycastEnabled();
}

void ScriptRunner::Advance() {
    // Each turn finishes a command or returns, so the loop ends within the script.
    while (state_ == State::Running) {
        if (next_ >= script_.commands.size()) {
            state_ = State::Finished;
            return;
        }
        const ScriptCommand& command = script_.commands[next_];
        // Later leaves next_ and phase_ as they are, so the next Update resumes this command. Fail
        // returns Later too, and so next_ stays on the command that failed.
        if (Continue(command) == Progress::Later) return;
        ++next_;
        // Reset for the next command, which may start in this same Update; a phase left over would
        // make it skip its own start.
        phase_ = Phase::Pending;
        waitingForIdle_ = false;
    }
}

ScriptRunner::Progress ScriptRunner::Continue(const ScriptCommand& command) {
    const double now = Elapsed();
    switch (phase_) {
        case Phase::Pending:
            // `at` is the earliest time, not an appointment: a command whose time has passed
            // starts at once. The slack lets 2.4999995 pass for a written 2.5.
            if (command.at && now + kTimeSlack < *command.at) return Progress::Later;
            if (!BoardIdle()) {
                if (!waitingForIdle_) {
                    waitingForIdle_ = true;
                    // The bound runs from the first Update that found the board busy, not from the
                    // command's written time. The flag keeps later Updates from moving that
                    // moment.
                    phaseSince_ = now;
                }
                // This may set the state to Failed; the Later returned after it is right in both
                // cases, as it makes Advance leave.
                CheckIdleBound(command, phaseSince_);
                return Progress::Later;
            }
            return Start(command);
        // The release comes one Update after the press, at the same point, and one more Update
        // passes before the command is done, so what the tap opened has had a turn before the next
        // command looks for it.
        case Phase::ReleaseTap:
            touch_.Release(tapPoint_);
            phase_ = Phase::FrameToRun;
            return Progress::Later;
        // One Update after Home the application comes back, undoing the steps in reverse: the
        // pause is lifted first, then focus returns.
        case Phase::ComeBack:
            host_.SetPause(false);
            host_.SetFocus(true);
            phase_ = Phase::FrameToRun;
            return Progress::Later;
        case Phase::FrameToRun:
            return Progress::Done;
        case Phase::Settling:
            // phaseSince_ was set when the swap was made, so the bound covers the time this one
            // swap takes to settle, not a whole series.
            if (!BoardIdle()) {
                CheckIdleBound(command, phaseSince_);
                return Progress::Later;
            }
            if (swapsLeft_ <= 0) return Progress::Done;
            phase_ = Phase::NextSwap;
            // The next swap of a series gets a fresh bound for its wait for input and is tried in
            // this same Update.
            phaseSince_ = now;
            return Continue(command);
        // Also entered again on later Updates when AwaitInput sent the attempt back: the whole
        // attempt is repeated, including the search for a swap.
        case Phase::NextSwap:
            if (command.kind == ScriptCommandKind::Swap) return SwapCells(command, command.cell, command.otherCell);
            return StartSearchedSwap(command);
        case Phase::NextProp:
            return StartProp(command);
        case Phase::Waiting:
            return now + kTimeSlack >= waitUntil_ ? Progress::Done : Progress::Later;
    }
    return Progress::Later;
}

void ScriptRunner::CheckIdleBound(const ScriptCommand& command, double since) {
    if (Elapsed() - since > options_.maxIdleWaitSeconds)
        Fail(command, "the board was not idle within " + SecondsText(options_.maxIdleWaitSeconds) + " s");
}

// Keeps the phase, so the calling command is tried again at the next Update until the bound is
// over. The callers must have set phaseSince_ when they entered their phase, or the time would be
// measured from an earlier wait.
ScriptRunner::Progress ScriptRunner::AwaitInput(const ScriptCommand& command) {
    if (Elapsed() - phaseSince_ <= options_.maxIdleWaitSeconds) return Progress::Later;
    const std::string bound = SecondsText(options_.maxIdleWaitSeconds) + " s";
    // A board still moving and a board that is still but shut to input are told apart, since just
    // the second has a cause WhyNoInput can name.
    if (!BoardIdle()) return Fail(command, "the board was not idle within " + bound);
    return Fail(command, "the board took no input within " + bound + ": " + WhyNoInput());
}

std::string ScriptRunner::WhyNoInput() const {
    // Placing a reward shuts input by itself, so it is named before the screens are looked at.
    if (GamePlayWorld* world = world_.get(); world && world->placingReward) return "a reward block is being placed";
    if (const ZendricCore::UIMgr* screens = ZendricCore::UIMgr::Existing()) {
        const auto& open = screens->openUIs();
        // The last opened is the front one.
        for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
            if (*screen && !(*screen)->isClose && (*screen)->uiInfo.isBlockWorldInput)
                return (*screen)->uiName + " covers it";
        }
    }
    return "its touches are off";
}

// Reached from the Pending phase, when the command's time has come and the board is idle or
// absent. Commands that may have to wait for input set phase_ and phaseSince_ before their first
// attempt, because AwaitInput relies on both.
ScriptRunner::Progress ScriptRunner::Start(const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommandKind::Tap:
        case ScriptCommandKind::TapIfShown:
            return StartTap(command);
        case ScriptCommandKind::TapButton:
        case ScriptCommandKind::TapButtonIfShown:
            return StartTapButton(command);
        case ScriptCommandKind::Swap:
            return StartSwap(command);
        case ScriptCommandKind::SwapMerging:
        case ScriptCommandKind::SwapQuiet:
            swapsLeft_ = command.count;
            phase_ = Phase::NextSwap;
            phaseSince_ = Elapsed();
            return StartSearchedSwap(command);
        case ScriptCommandKind::Prop:
        case ScriptCommandKind::PropButton:
            phase_ = Phase::NextProp;
            phaseSince_ = Elapsed();
            return StartProp(command);
        case ScriptCommandKind::Key:
            return StartKey(command);
        case ScriptCommandKind::Wait:
            // Counted from when the command really starts, so a wait held up by a moving board
            // still lasts its full length. Going straight to Continue lets a wait of 0 end in this
            // Update.
            waitUntil_ = Elapsed() + command.seconds;
            phase_ = Phase::Waiting;
            return Continue(command);
        case ScriptCommandKind::View:
            if (options_.view) options_.view(PlayView::Picture(options_.viewColumns, options_.viewRows));
            return Progress::Done;
        case ScriptCommandKind::ExpectScreen:
            return CheckScreen(command);
        case ScriptCommandKind::TypeText:
        case ScriptCommandKind::SubmitInput:
            return StartInput(command);
    }
    return Fail(command, "unknown command");
}

ScriptRunner::Progress ScriptRunner::StartTap(const ScriptCommand& command) {
    const std::vector<std::string>& names = command.objectPath;
    std::string missing;
    engine::GuiObject* object = ObjectAtPath(names, missing);
    if (!object) {
        // The IfShown form passes over an object that is absent or hidden. One that is visible but
        // cannot be touched still fails, in TapObject.
        if (command.kind == ScriptCommandKind::TapIfShown) return Progress::Done;
        return Fail(command, "tap: no object " + PathText(names, names.size()) + " (" + missing + ")");
    }
    if (!object->visibleOnStage() && command.kind == ScriptCommandKind::TapIfShown) return Progress::Done;
    if (!object->visibleOnStage())
        return Fail(command, "tap: " + PathText(names, names.size()) + " is not visible");
    return TapObject(command, *object, PathText(names, names.size()));
}

ScriptRunner::Progress ScriptRunner::TapObject(const ScriptCommand& command, engine::GuiObject& object,
                                               const std::string& what) {
    // A package member's place is its package's layout, which the host does not
    // apply: its centre would land on whichever member lies on top there.
    if (!object.isPackageMember() && object.width() > 0 && object.height() > 0)
        return PressAt(ScreenCentre(object));
    engine::GuiStage& stage = engine::GuiStage::Instance();
    if (!stage.CanTouchObject(&object)) {
        // The walk up the parents is for the message: any holder that takes no touch blocks the
        // object below it; if none does, something must lie in front.
        for (const engine::GuiObject* o = &object; o; o = o->parent()) {
            if (!o->touchable()) return Fail(command, "tap: " + what + " takes no touch now");
        }
        return Fail(command, "tap: " + what + " cannot be touched (something in front covers it)");
    }
    // The stage is given the object itself rather than a point, so there is no touch to lift and
    // the command goes straight to its closing frame.
    stage.TapObject(&object);
    phase_ = Phase::FrameToRun;
    return Progress::Later;
}

ScriptRunner::Progress ScriptRunner::StartTapButton(const ScriptCommand& command) {
    // Two levels are walked, the root's layers and their children. Both run from last to first,
    // while FindButton goes first to last inside a window, so of two equal titles the one in the
    // front window is tapped.
    const std::vector<engine::GuiObject*> layers = engine::GuiStage::Instance().root().children();
    // The front window first: the root draws its last layer on top, and a
    // layer its last screen.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        auto* holder = dynamic_cast<engine::GuiComponent*>(*layer);
        if (!holder) continue;
        const std::vector<engine::GuiObject*> windows = holder->children();
        for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
            if (engine::GuiButton* button = FindButton(**window, command.text))
                return TapObject(command, *button, "the button \"" + command.text + "\"");
        }
    }
    if (command.kind == ScriptCommandKind::TapButtonIfShown) return Progress::Done;
    return Fail(command, "tap-button: no visible button \"" + command.text + "\"");
}

ScriptRunner::Progress ScriptRunner::StartInput(const ScriptCommand& command) {
    const std::string word = command.kind == ScriptCommandKind::TypeText ? "type" : "submit";
    const std::string what = "the input \"" + command.text + "\"";
    engine::GuiStage& stage = engine::GuiStage::Instance();
    const std::vector<engine::GuiObject*> layers = stage.root().children();
    engine::GuiTextInput* input = nullptr;
    // The front window first, as tap-button searches; each window starts without a text before.
    for (auto layer = layers.rbegin(); layer != layers.rend() && !input; ++layer) {
        auto* holder = dynamic_cast<engine::GuiComponent*>(*layer);
        if (!holder || !(*layer)->visibleOnStage()) continue;
        const std::vector<engine::GuiObject*> windows = holder->children();
        for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
            std::string textBefore;
            if ((input = FindInput(**window, command.text, textBefore))) break;
        }
    }
    if (!input) return Fail(command, word + ": no visible input \"" + command.text + "\"");
    // The checks are made here because the input is then driven directly, without a touch: an
    // input the player could not reach or edit must fail instead of taking the text.
    if (!input->editable()) return Fail(command, word + ": " + what + " cannot be edited");
    if (!stage.CanTouchObject(input)) {
        for (const engine::GuiObject* o = input; o; o = o->parent()) {
            if (!o->touchable()) return Fail(command, word + ": " + what + " takes no touch now");
        }
        return Fail(command, word + ": " + what + " cannot be touched (something in front covers it)");
    }
    // As the player types it over what the input held (Changed), or presses the keyboard's Enter (Submit).
    if (command.kind == ScriptCommandKind::TypeText) {
        // The text goes in as one step, and the Enter key is a command of its own, so typing alone
        // submits nothing.
        input->SimulateTyping(command.typed);
    } else {
        input->SimulateSubmit();
    }
    phase_ = Phase::FrameToRun;
    return Progress::Later;
}

ScriptRunner::Progress ScriptRunner::PressAt(engine::Vec2 screenPoint) {
    // Kept for the ReleaseTap phase: lifting at the very same point makes it a tap rather than a
    // drag.
    tapPoint_ = screenPoint;
    touch_.Press(screenPoint);
    phase_ = Phase::ReleaseTap;
    return Progress::Later;
}

ScriptRunner::Progress ScriptRunner::StartSwap(const ScriptCommand& command) {
    // With no swaps left over, Settling ends the command after this one.
    swapsLeft_ = 0;
    phase_ = Phase::NextSwap;
    phaseSince_ = Elapsed();
    return SwapCells(command, command.cell, command.otherCell);
}

ScriptRunner::Progress ScriptRunner::StartSearchedSwap(const ScriptCommand& command) {
    GamePlayWorld* world = world_.get();
    if (!world || !world->board) return Fail(command, "swap: no board is shown");
    // Asked before the input check: once health has run out, a quiet series ends as done, even
    // with swaps left and even if the board is shut by then, instead of waiting until the bound
    // fails it.
    if (command.kind == ScriptCommandKind::SwapQuiet && world->gameUiSys && world->gameUiSys->Health() <= 0)
        return Progress::Done;
    if (!BoardTakesInput()) return AwaitInput(command);
    using SwapFinder::SwapKind;
    const SwapKind wanted = command.kind == ScriptCommandKind::SwapMerging ? SwapKind::Merging : SwapKind::Quiet;
    // Searched anew for each swap of the series, as the one before has changed the board.
    auto swap = SwapFinder::FirstSwap(*world, wanted);
    // A board with no group to make still takes a move, as a player would make one.
    if (!swap && wanted == SwapKind::Merging) swap = SwapFinder::FirstSwap(*world, SwapKind::Quiet);
    if (!swap) return Fail(command, "swap: no two neighbouring blocks of different numbers to swap");
    // Counted after the input check, so attempts sent back to wait use up none. A count of 3
    // leaves 2, 1 and then 0, and Settling ends the command.
    --swapsLeft_;
    return SwapCells(command, swap->first, swap->second);
}

ScriptRunner::Progress ScriptRunner::SwapCells(const ScriptCommand& command, BoardCell from, BoardCell to) {
    GamePlayWorld* world = world_.get();
    if (!world || !world->board) return Fail(command, "swap: no board is shown");
    // A sequence end may keep the board from input a little longer (a reward block, a screen).
    if (!BoardTakesInput()) return AwaitInput(command);
    Board& board = *world->board;
    Block* moved = board.GetBlock(from.x, from.y);
    Block* other = board.GetBlock(to.x, to.y);
    if (!moved) return Fail(command, "swap: no block at " + CellText(from));
    if (!other) return Fail(command, "swap: no block at " + CellText(to));
    if (tracer_)
        tracer_->Move(TimedMove::Swap(TraceSeconds(Elapsed()), BoardTracer::ToTraceCell(from),
                                      BoardTracer::ToTraceCell(to)));
    // The swap is asked of the board directly, without touches, and after its trace line is
    // written, so the move stands in the trace before whatever it sets off.
    board.Swap(moved, other);
    ++movesMade_;
    phase_ = Phase::Settling;
    phaseSince_ = Elapsed();
    return Progress::Later;
}

ScriptRunner::Progress ScriptRunner::StartProp(const ScriptCommand& command) {
    GamePlayWorld* world = world_.get();
    if (!world || !world->board || !world->propSys) return Fail(command, "prop: no board is shown");
    if (!BoardTakesInput()) return AwaitInput(command);
    PropSystem& props = *world->propSys;
    // This form just presses the prop's button: no block is chosen, and nothing is traced or
    // counted as a move.
    if (command.kind == ScriptCommandKind::PropButton) {
        props.OnPropClick(command.prop);
        phase_ = Phase::FrameToRun;
        return Progress::Later;
    }
    Block* block = world->board->GetBlock(command.cell.x, command.cell.y);
    const std::string name = PropName(command.prop);
    if (!block) return Fail(command, "prop: no block at " + CellText(command.cell));
    // A prop picked before would be put away by its button; the script means to use this one.
    if (props.IsUsingProp()) props.CancelProp();
    props.OnPropClick(command.prop);
    // The click should have armed the prop. If it has not, there was none to use.
    if (!props.IsUsingProp()) return Fail(command, "prop: no " + name + " left to use");
    // The cast takes the prop's number over as it is, so PropType and TraceProp must number their
    // props alike.
    if (tracer_)
        tracer_->Move(TimedMove::UseProp(TraceSeconds(Elapsed()), static_cast<TraceProp>(command.prop),
                                         BoardTracer::ToTraceCell(command.cell)));
    world->board->OnBlockClicked(block);
    // A prop still armed after the click was not accepted by that block. It is put away before
    // failing, so that the run does not leave it picked.
    if (props.IsUsingProp()) {
        props.CancelProp();
        return Fail(command, "prop: " + name + " cannot be used on " + CellText(command.cell));
    }
    ++movesMade_;
    // There is no Settling here: if the prop set the board moving, the next command waits for it
    // in its Pending phase.
    phase_ = Phase::FrameToRun;
    return Progress::Later;
}

ScriptRunner::Progress ScriptRunner::StartKey(const ScriptCommand& command) {
    switch (command.key) {
        case ScriptKey::Back:
            host_.PressKey(engine::KeyCode::Escape);
            phase_ = Phase::FrameToRun;
            break;
        case ScriptKey::Home:
            // As a phone leaving for its home screen: focus goes, then the app pauses.
            host_.SetFocus(false);
            // The application stays paused until the next Update, so whoever drives the runner has
            // to keep calling it during the pause.
            host_.SetPause(true);
            phase_ = Phase::ComeBack;
            break;
    }
    return Progress::Later;
}

ScriptRunner::Progress ScriptRunner::CheckScreen(const ScriptCommand& command) {
    const ZendricCore::UIMgr* screens = ZendricCore::UIMgr::Existing();
    // Asked once, without waiting: a screen that takes time to open needs a wait command before
    // this one.
    if (screens && screens->IsExistUI(command.text)) return Progress::Done;
    return Fail(command, "expect-screen: no screen " + command.text + " is open");
}

ScriptRunner::Progress ScriptRunner::Fail(const ScriptCommand& command, const std::string& reason) {
    // The state ends the loop in Advance and makes later Updates do nothing. Returning Later lets
    // callers write `return Fail(...)` at any step.
    state_ = State::Failed;
    error_ = ScriptError{command.line, reason}.Text();
    return Progress::Later;
}

void ScriptRunner::OnScreenOpened(const Payload& payload) {
    WriteScreenLine("open", payload);
}

void ScriptRunner::OnScreenClosed(const Payload& payload) {
    WriteScreenLine("close", payload);
}

void ScriptRunner::WriteScreenLine(std::string_view event, const Payload& payload) {
    if (!options_.traceLine) return;
    const auto* screen =
        ZendricCore::PayloadAs<std::shared_ptr<ZendricCore::BaseUI>>(payload, "ScriptRunner");
    // A payload of another type or an empty screen pointer writes no line.
    if (!screen || !*screen) return;
    ZendricCore::JsonValue line = ZendricCore::JsonValue::Object();
    line.slot().Add("event").SetString(event);
    line.slot().Add("at").SetDouble(TraceSeconds(Elapsed()));
    line.slot().Add("screen").SetString((*screen)->uiName);
    options_.traceLine(line.Dump());
}

void ScriptRunner::OnSequenceStart(const Payload&) {
    // Counted rather than flagged, because sequences may overlap: after two starts and one end the
    // board is still busy.
    if (world_) ++runningSequences_;
}

void ScriptRunner::OnSequenceEnd(const Payload&) {
    // An end can arrive for a sequence that began before this world was taken up. Held at 0, it
    // does not cancel out the next start.
    if (world_) runningSequences_ = std::max(0, runningSequences_ - 1);
}

}  // namespace ProjectApp

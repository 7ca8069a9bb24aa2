/*
 * Plays scripts against a board world and a small stage of buttons and inputs, then checks the
 * clicks, trace lines, errors and end state. A test lays out blocks or widgets and hands a script
 * to Run, which parses it and alternates the runner's Update with one host frame until the state
 * is no longer Running. Listeners on the widgets and the trace sink fill the fixture's lists
 * meanwhile. Run does not clear those lists, so a test with several runs has to clear them or
 * count on from before. The last runner stays alive after Run, so its error and move count can
 * still be read.
 */
#include "game/shell/play/ScriptRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "framework/core/AppRoots.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/BaseUI.h"
#include "game/board/BoardFixture.h"
#include "game/board/BoardTracer.h"
#include "game/board/GameUiSystem.h"
#include "game/board/PropSystem.h"
#include "game/board/PropType.h"
#include "game/board/PropWindowData.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/CameraMgr.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/PlayView.h"

namespace ProjectApp {
namespace {

using engine::GuiButton;
using engine::GuiComponent;
using engine::GuiStage;

// A screen with nothing but its name, as the screen manager's messages carry it.
class NamedScreen : public ZendricCore::BaseUI {
public:
    // The name is the one thing the tests read back from a screen: it comes out as the "screen"
    // member of the open and close trace lines.
    explicit NamedScreen(std::string name) { uiName = std::move(name); }
    void SetUIInfo(ZendricCore::UIInfo&) override {}
};

// Three blocks in the bottom left corner: 3 above 1, and 2 right of the 1.
const boardtest::Picture kThreeBlocks = {
    ".  .  .  .  .",
    ".  .  .  .  .",
    ".  .  .  .  .",
    "3  .  .  .  .",
    "1  2  .  .  .",
};

// A board world recorded as the game-play root, and a stage with the window
// "Main" holding "BottomBar/PlayButton" (titled "Play") and a "Shop" button.
class ScriptRunnerTest : public boardtest::BoardFixture {
protected:
    // Keeps a script that does not end from hanging the suite: Run then returns with the state
    // still Running and the test's check fails. At 60 frames a second this is about 333 s of game
    // time, well past the 120 s idle bound, so a run that fails at that bound still gets there.
    static constexpr int kFrameLimit = 20000;

    // The root has to be recorded under GamePlayName for the runner to find the board. The bar
    // starts at y 1080 and its buttons 50 below that, so on the stage they span y 1130 to 1230,
    // with Shop at x 20 to 220 and Play at x 260 to 460. They do not overlap, so a tap in the
    // middle of one cannot land on the other.
    ScriptRunnerTest() {
        ZendricCore::AppRoots::Set(ZendricCore::AppRoots::GamePlayName, gamePlayRoot);
        GuiStage& stage = GuiStage::Instance();
        main = stage.Create<GuiComponent>();
        main->SetName("Main");
        main->SetSize(720, 1280);
        stage.root().AddChild(main);
        auto* bar = stage.Create<GuiComponent>();
        bar->SetName("BottomBar");
        bar->SetXY(0, 1080);
        bar->SetSize(720, 200);
        main->AddChild(bar);
        play = MakeButton(*bar, "PlayButton", "Play", 260);
        shop = MakeButton(*bar, "ShopButton", "Shop", 20);
    }

    // The listener keeps its own copy of the title and adds it to clicks, so a click is known by
    // the title given here, not by the object's name. A button made with an empty title records an
    // empty string.
    GuiButton* MakeButton(GuiComponent& parent, const std::string& name, const std::string& title, float x) {
        auto* button = GuiStage::Instance().Create<GuiButton>();
        button->SetName(name);
        button->SetTitle(title);
        button->SetXY(x, 50);
        button->SetSize(200, 100);
        parent.AddChild(button);
        button->onClick().Add([this, title] { clicks.push_back(title); });
        return button;
    }

    // Runs the script to its end (or the frame limit), frame by frame as the app does.
    ScriptRunner::State Run(const std::string& text, ScriptRunOptions options = {}) {
        // A parse error is recorded as a test failure but does not stop here: the run goes on with
        // whatever script the parser gave back.
        const ScriptParseResult parsed = PlayScripts::ParseScript(text);
        EXPECT_FALSE(parsed.error) << parsed.error->Text();
        // The fixture's sink is put in just when the test gave none, so a test may pass its own
        // options and still find its lines in trace.
        if (!options.traceLine)
            options.traceLine = [this](std::string_view line) { trace.emplace_back(line); };
        // On a second Run the new runner is constructed before the assignment destroys the old
        // one, so for a moment both exist.
        runner = std::make_unique<ScriptRunner>(*host, parsed.script, std::move(options));
        // Update comes first and the frame after it, so what a command sends is seen by the frame
        // that follows. The Update that ends the run gets no frame, and a script that ends in its
        // first Update adds nothing to frameTimes.
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            if (runner->Update() != ScriptRunner::State::Running) break;
            Frame(kFrameSeconds);
            frameTimes.push_back(host->realClock().Seconds());
        }
        return runner->state();
    }

    // The trace lines of the event, in order.
    std::vector<std::string> Lines(const std::string& event) const {
        std::vector<std::string> lines;
        // The closing quote is part of the text searched for, so an event's name has to match
        // whole: "end" would not find an event whose name merely begins that way.
        for (const std::string& line : trace)
            if (line.find("\"event\":\"" + event + "\"") != std::string::npos) lines.push_back(line);
        return lines;
    }

    // The "at" member of a trace line; -1 without one.
    static double AtOf(const std::string& line) {
        // The searched text is five characters long, so the number starts at + 5, and stod stops
        // at the first character that is not part of it: "at":0.5,"screen" gives 0.5.
        const size_t at = line.find("\"at\":");
        return at == std::string::npos ? -1 : std::stod(line.substr(at + 5));
    }

    GuiComponent* main = nullptr;
    GuiButton* play = nullptr;
    GuiButton* shop = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> trace;
    // The host's real clock after each frame of Run, in seconds; back() is therefore the time at
    // which the run ended.
    std::vector<double> frameTimes;
    // Declared after the lists its callbacks write to, so it is destroyed before them. A test that
    // needs the runner gone earlier calls reset() itself.
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, TapsReachTheirButtonsByPathAndByTitle) {
    ASSERT_EQ(Run("tap Main/BottomBar/PlayButton\ntap-button \"Shop\"\n"), ScriptRunner::State::Finished)
        << runner->error();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Shop"}));
    EXPECT_EQ(runner->movesMade(), 0);
}

TEST_F(ScriptRunnerTest, ATapOnAButtonCoveredByAnotherWindowHitsTheFrontOne) {
    // A window over the whole screen on top: a finger meets it, not the button below.
    auto* cover = GuiStage::Instance().Create<GuiComponent>();
    cover->SetName("Cover");
    cover->SetSize(720, 1280);
    // Opaque is what makes an empty component catch the touch. The run still finishes: a tap by
    // path on an object with a size is aimed at its place, and whatever is in front there takes
    // it.
    cover->SetOpaque(true);
    GuiStage::Instance().root().AddChild(cover);
    ASSERT_EQ(Run("tap Main/BottomBar/PlayButton\n"), ScriptRunner::State::Finished) << runner->error();
    EXPECT_TRUE(clicks.empty());
}

// A form in a popup layer in front of "Main": an e-mail field that holds a
// text already, a phone field without a prompt under its label, a code of
// at most four characters; and behind it, in "Main", another e-mail field.
class ScriptTypingTest : public ScriptRunnerTest {
protected:
    // The popup layer goes onto the root after "Main", so it is drawn in front and its e-mail
    // field is met before the one behind it. The label is added right before the phone field,
    // which has no prompt and can be named only through that label.
    ScriptTypingTest() {
        GuiStage& stage = GuiStage::Instance();
        behindEmail = MakeInput(*main, "input_email", "Email address");
        auto* layer = stage.Create<GuiComponent>();
        layer->SetName("Popup");
        stage.root().AddChild(layer);
        form = stage.Create<GuiComponent>();
        form->SetName("PayPalUI");
        layer->AddChild(form);
        email = MakeInput(*form, "input_email", "Email address");
        // The change listener is already attached here, yet the first test expects no entry for
        // this text: setting it from code does not count as typing.
        email->SetText("old@example.com");
        auto* label = stage.Create<engine::GuiTextField>();
        label->SetText("Phone number");
        form->AddChild(label);
        phone = MakeInput(*form, "input_phone", "");
        code = MakeInput(*form, "input_code", "SMS code");
        code->SetMaxLength(4);
    }
    // The parent must have its name before this is called, because the prefix for the heard
    // entries is built once, here. It tells the two fields named input_email apart:
    // "Main/input_email" and "PayPalUI/input_email".
    engine::GuiTextInput* MakeInput(GuiComponent& parent, const std::string& name, const std::string& prompt) {
        auto* input = GuiStage::Instance().Create<engine::GuiTextInput>();
        input->SetName(name);
        input->SetPromptText(prompt);
        parent.AddChild(input);
        const std::string who = parent.name() + "/" + name;
        input->onChanged().Add([this, input, who] { heard.push_back(who + " changed " + input->text()); });
        input->onSubmit().Add([this, input, who] { heard.push_back(who + " submit " + input->text()); });
        return input;
    }

    GuiComponent* form = nullptr;
    engine::GuiTextInput* behindEmail = nullptr;
    engine::GuiTextInput* email = nullptr;
    engine::GuiTextInput* phone = nullptr;
    engine::GuiTextInput* code = nullptr;
    std::vector<std::string> heard;
};

// Each type command gives one change with the whole new text, not one for each letter. With a
// maximum length of 4, "123456" arrives as "1234", and an empty text clears the field and is heard
// as a change too.
TEST_F(ScriptTypingTest, TypeReplacesTheTextOfTheInputItNamesAndSubmitSubmitsIt) {
    ASSERT_EQ(Run("type \"Email address\" \"me@example.com\"\n"
                  "type \"Phone number\" \"0612\"\n"
                  "submit \"Phone number\"\n"
                  "type \"SMS code\" \"123456\"\n"
                  "type \"SMS code\" \"\"\n"),
              ScriptRunner::State::Finished)
        << runner->error();
    EXPECT_EQ(heard, (std::vector<std::string>{"PayPalUI/input_email changed me@example.com",
                                               "PayPalUI/input_phone changed 0612",
                                               "PayPalUI/input_phone submit 0612",
                                               "PayPalUI/input_code changed 1234", "PayPalUI/input_code changed "}))
        << "the front window's input, replaced whole; the code cut at its length, then cleared";
    EXPECT_EQ(email->text(), "me@example.com");
    EXPECT_EQ(behindEmail->text(), "");

    heard.clear();
    // Hiding the form hides the fields inside it, so the search passes them over and reaches the
    // field in "Main", although the hidden one carries the same prompt.
    form->SetVisible(false);
    ASSERT_EQ(Run("type \"Email address\" \"you@example.com\"\n"), ScriptRunner::State::Finished)
        << runner->error();
    EXPECT_EQ(heard, (std::vector<std::string>{"Main/input_email changed you@example.com"}))
        << "with the form hidden, the one behind it";
}

TEST_F(ScriptTypingTest, AnInputThatIsNotThereOrCannotBeTypedIntoStopsTheRun) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string script;
        std::string error;
    };
    // The changes are not undone between cases, so their order matters: the code field stays
    // hidden and the phone field stays locked for all that follow. Each later case therefore uses
    // a field the earlier ones left usable. The first also shows that a name must match whole,
    // since "Email" does not find "Email address".
    const std::vector<Case> cases = {
        {"no input of the name", [] {}, "view\ntype \"Email\" \"me\"\n",
         "line 2: type: no visible input \"Email\""},
        {"a prompt is no label: the phone's label is not the code's", [] {}, "submit \"SMS\"\n",
         "line 1: submit: no visible input \"SMS\""},
        {"a hidden input", [this] { code->SetVisible(false); }, "type \"SMS code\" \"1\"\n",
         "line 1: type: no visible input \"SMS code\""},
        {"an input that cannot be edited", [this] { phone->SetEditable(false); }, "type \"Phone number\" \"1\"\n",
         "line 1: type: the input \"Phone number\" cannot be edited"},
        {"an input that takes no touch", [this] { form->SetTouchable(false); },
         "submit \"Email address\"\n", "line 1: submit: the input \"Email address\" takes no touch now"},
        {"an input behind a window drawn in front",
         [this] {
             // Undoes the case before. Without it the field would still refuse touches, and the
             // error would be "takes no touch now" instead of the one about the cover.
             form->SetTouchable(true);
             auto* cover = GuiStage::Instance().Create<GuiComponent>();
             cover->SetName("Cover");
             cover->SetSize(720, 1280);
             cover->SetOpaque(true);
             GuiStage::Instance().root().AddChild(cover);
         },
         "type \"Email address\" \"me\"\n",
         "line 1: type: the input \"Email address\" cannot be touched (something in front covers it)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Run makes a new runner for each case, so the error read next belongs to this script
        // alone.
        EXPECT_EQ(Run(c.script), ScriptRunner::State::Failed);
        EXPECT_EQ(runner->error(), c.error);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(code->text(), "");
}

// The name becomes part of the generated test's name, so it must be unique in the list and made of
// letters, digits or underscores.
struct FailingCase {
    const char* name;
    std::string script;
    std::string error;
};

class ScriptRunnerFailureTest : public ScriptRunnerTest, public ::testing::WithParamInterface<FailingCase> {};

// Hiding Shop serves the two hidden-button cases. The layout fills just 0,0, 1,0 and 0,1, so 2,2,
// 1,1 and 4,4 are empty cells for the swap and prop cases.
TEST_P(ScriptRunnerFailureTest, StopsWithTheLineAndWhatWasMissing) {
    LayOut(kThreeBlocks);
    shop->SetVisible(false);
    EXPECT_EQ(Run(GetParam().script), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunnerFailureTest,
    ::testing::Values(
        FailingCase{"MissingLeaf", "# boot\n\nview\ntap Main/BottomBar/Quit\n",
                    "line 4: tap: no object Main/BottomBar/Quit (Main/BottomBar has no child Quit)"},
        FailingCase{"MissingRoot", "tap Lobby/PlayButton\n",
                    "line 1: tap: no object Lobby/PlayButton (the UI root has no child Lobby)"},
        FailingCase{
            "BelowAButton", "tap Main/BottomBar/PlayButton/Inner\n",
            "line 1: tap: no object Main/BottomBar/PlayButton/Inner (Main/BottomBar/PlayButton has no "
            "child Inner)"},
        FailingCase{"HiddenObject", "view\ntap Main/BottomBar/ShopButton\n",
                    "line 2: tap: Main/BottomBar/ShopButton is not visible"},
        FailingCase{"HiddenButtonTitle", "tap-button \"Shop\"\n",
                    "line 1: tap-button: no visible button \"Shop\""},
        FailingCase{"NoSuchScreen", "view\n@1 expect-screen MainUI\n",
                    "line 2: expect-screen: no screen MainUI is open"},
        FailingCase{"SwapFromAnEmptyCell", "swap 2,2 2,1\n", "line 1: swap: no block at 2,2"},
        FailingCase{"SwapIntoAnEmptyCell", "swap 1,0 1,1\n", "line 1: swap: no block at 1,1"},
        FailingCase{"PropOnAnEmptyCell", "prop hammer 4,4\n", "line 1: prop: no block at 4,4"},
        FailingCase{"PropWithoutStock", "prop decrease 0,0\n", "line 1: prop: no decrease left to use"}),
    [](const ::testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptRunnerTest, ATimedCommandWaitsForItsTimeAndAWaitForItsSeconds) {
    ASSERT_EQ(Run("@2 tap-button \"Play\"\nwait 1.5\ntap-button \"Shop\"\n"), ScriptRunner::State::Finished)
        << runner->error();
    ASSERT_EQ(clicks.size(), 2u);
    // The run ends in the Update after the last release's frame: two frames after the press.
    ASSERT_GE(frameTimes.size(), 4u);
    const double end = frameTimes.back();
    // The wait starts after the first tap, so the two times add up: 2 + 1.5 = 3.5 s at the least.
    // The six frames of slack, a tenth of a second, cover the press and release frames of both
    // taps.
    EXPECT_GE(end, 2 + 1.5);
    EXPECT_LT(end, 2 + 1.5 + 6 * kFrameSeconds);
}

TEST_F(ScriptRunnerTest, KeysReachTheHostAsThePhonesKeys) {
    // What each frame saw: the Back key down, and the application events in between.
    std::vector<std::string> seen;
    // Counts frames as they start, so an application event sent from Update carries the number of
    // the frame before it. Back is pressed in the first Update and seen in frame 1; home is sent
    // in the next Update, still under number 1; the return to the front comes after frame 2.
    int frame = 0;
    host->AddFrameCallback(engine::FramePhase::FrameStart, [&] {
        ++frame;
        if (host->GetKeyDown(engine::KeyCode::Escape)) seen.push_back("back@" + std::to_string(frame));
    });
    host->AddAppEventCallback([&](engine::AppEvent event) {
        // Indexed by the event's numeric value, so the names must stand in the order of the
        // AppEvent enumerators.
        static constexpr const char* kNames[] = {"focus-gained", "focus-lost", "paused", "resumed", "quit"};
        seen.push_back(std::string(kNames[static_cast<int>(event)]) + "@" + std::to_string(frame));
    });
    ASSERT_EQ(Run("key back\nkey home\n"), ScriptRunner::State::Finished) << runner->error();
    EXPECT_EQ(seen, (std::vector<std::string>{"back@1", "focus-lost@1", "paused@1", "resumed@2",
                                              "focus-gained@2"}));
    EXPECT_TRUE(host->hasFocus());
    EXPECT_FALSE(host->isPaused());
}

TEST_F(ScriptRunnerTest, ARunDroppedHalfwayLeavesNoTouchDownAndTheAppInFront) {
    const PlayScript tap = PlayScripts::ParseScript("tap-button \"Play\"\n").script;
    runner = std::make_unique<ScriptRunner>(*host, tap, ScriptRunOptions{});
    // One Update sends the press and no release, so the button is left following a touch, which is
    // the halfway state the test needs.
    runner->Update();
    EXPECT_TRUE(GuiStage::Instance().IsFollowingTouch(play));
    runner.reset();
    // The frame gives the stage the chance to act on the lifted touch. It must end without a
    // click, although the press was on the button.
    Frame(kFrameSeconds);
    EXPECT_FALSE(GuiStage::Instance().IsFollowingTouch(play));
    EXPECT_TRUE(clicks.empty());

    const PlayScript home = PlayScripts::ParseScript("key home\n").script;
    runner = std::make_unique<ScriptRunner>(*host, home, ScriptRunOptions{});
    runner->Update();
    // Going home pauses the host within Update, with no frame needed. Destroying the runner brings
    // the app back just as directly, so nothing is stepped between the reset and the checks.
    EXPECT_TRUE(host->isPaused());
    runner.reset();
    EXPECT_FALSE(host->isPaused());
    EXPECT_TRUE(host->hasFocus());
}

TEST_F(ScriptRunnerTest, ATimedClickComesNoEarlierThanItsTime) {
    // The press goes out once the clock reads 2 s; the click lands on its release a frame later.
    std::vector<double> clickTimes;
    play->onClick().Add([&] { clickTimes.push_back(host->realClock().Seconds()); });
    ASSERT_EQ(Run("@2 tap-button \"Play\"\n"), ScriptRunner::State::Finished) << runner->error();
    ASSERT_EQ(clickTimes.size(), 1u);
    EXPECT_GE(clickTimes[0], 2.0);
    EXPECT_LT(clickTimes[0], 2.0 + 3 * kFrameSeconds);
}

TEST_F(ScriptRunnerTest, ASwapMovesTheBlocksAndTracesTheMoveAndTheSequenceEnd) {
    LayOut(kThreeBlocks);
    ScriptRunOptions options;
    // The seed is handed in only to be written into the trace: the start line below must carry it
    // as "seed":27.
    options.traceSeed = kRulesSeed;
    ASSERT_EQ(Run("@1 swap 0,0 1,0\nswap 0,1 0,0\n", std::move(options)), ScriptRunner::State::Finished)
        << runner->error();
    EXPECT_EQ(runner->movesMade(), 2);
    // 1 2 / 3 -> 2 1 / 3 -> 3 1 / 2: the second swap saw the first one landed.
    ASSERT_NE(At(0, 0), nullptr);
    ASSERT_NE(At(1, 0), nullptr);
    ASSERT_NE(At(0, 1), nullptr);
    EXPECT_EQ(At(0, 0)->Number, 3);
    EXPECT_EQ(At(1, 0)->Number, 1);
    EXPECT_EQ(At(0, 1)->Number, 2);
    EXPECT_FALSE(board().swapping);

    // Each move's sequence ends before the next move is made.
    std::vector<std::string> order;
    // Keeps just the three events whose order matters and skips other trace lines, so the expected
    // list does not depend on what else a move reports.
    for (const std::string& line : trace) {
        for (const char* event : {"start", "move", "end"})
            if (line.find("\"event\":\"" + std::string(event) + "\"") != std::string::npos)
                order.push_back(event);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"start", "move", "end", "move", "end"}));

    ASSERT_FALSE(trace.empty());
    // rfind with position 0 can match only at the start of the line, so this compares the
    // beginning and leaves the rest of the line open.
    EXPECT_EQ(trace.front().rfind("{\"event\":\"start\",\"seed\":27,\"origin\":\"new\",", 0), 0u)
        << trace.front();
    const std::vector<std::string> moves = Lines("move");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NE(moves[0].find("\"move\":\"swap\",\"from\":[0,0],\"to\":[1,0]"), std::string::npos) << moves[0];
    EXPECT_NE(moves[1].find("\"move\":\"swap\",\"from\":[0,1],\"to\":[0,0]"), std::string::npos) << moves[1];
    // Made at its time: the first frame at or past 1 s.
    const double at = AtOf(moves[0]);
    EXPECT_GE(at, 1.0) << moves[0];
    EXPECT_LT(at, 1.0 + 2 * kFrameSeconds) << moves[0];
}

TEST_F(ScriptRunnerTest, APropIsPickedOnTheBarAndSpentOnTheBlock) {
    LayOut({
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        "4  .  .  .  1",
    });
    // Two in stock, so that the count of 1 afterwards shows that exactly one was spent.
    propModel->SetCount(PropType::Decrease, 2);
    ASSERT_EQ(Run("prop decrease 0,0\n"), ScriptRunner::State::Finished) << runner->error();
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 0)->Number, 3);
    EXPECT_EQ(runner->movesMade(), 1);
    EXPECT_EQ(propModel->GetCount(PropType::Decrease), 1);
    EXPECT_FALSE(world->propSys->IsUsingProp());
    const std::vector<std::string> moves = Lines("move");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NE(moves[0].find("\"move\":\"prop\",\"prop\":\"decrease\",\"cell\":[0,0]"), std::string::npos)
        << moves[0];
}

TEST_F(ScriptRunnerTest, APropTheBlockRefusesStopsTheRunAndLeavesNoPropPicked) {
    LayOut({
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        "5  .  .  .  1",
    });
    // The board's increase limit is its highest number less 2: a 5 takes no increase here.
    propModel->SetCount(PropType::Increase, 1);
    EXPECT_EQ(Run("\nprop increase 0,0\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->error(), "line 2: prop: increase cannot be used on 0,0");
    EXPECT_FALSE(world->propSys->IsUsingProp());
    EXPECT_EQ(At(0, 0)->Number, 5);
}

// The two numbers differ when the given bound is unusable: for NaN and for -1 the default of 120 s
// holds instead. The error has to quote the bound that held, not the one given.
struct IdleBoundCase {
    const char* name;
    double bound;    // given in the options
    double seconds;  // the bound that holds
    std::string error;
};

class ScriptRunnerIdleBoundTest : public ScriptRunnerTest,
                                  public ::testing::WithParamInterface<IdleBoundCase> {};

TEST_P(ScriptRunnerIdleBoundTest, ABoardThatStaysBusyFailsAtTheBoundInsteadOfHanging) {
    LayOut(kThreeBlocks);
    // Nothing ever finishes this swap.
    board().swapping = true;
    ScriptRunOptions options;
    options.maxIdleWaitSeconds = GetParam().bound;
    EXPECT_EQ(Run("view\n\nview\n", std::move(options)), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->error(), GetParam().error);
    ASSERT_FALSE(frameTimes.empty());
    EXPECT_GE(frameTimes.back(), GetParam().seconds);
    EXPECT_LT(frameTimes.back(), GetParam().seconds + 3 * kFrameSeconds);
    board().swapping = false;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunnerIdleBoundTest,
    ::testing::Values(IdleBoundCase{"Whole", 2, 2, "line 1: the board was not idle within 2 s"},
                      IdleBoundCase{"Fraction", 0.25, 0.25, "line 1: the board was not idle within 0.25 s"},
                      IdleBoundCase{"NotANumber", std::nan(""), 120,
                                    "line 1: the board was not idle within 120 s"},
                      IdleBoundCase{"Negative", -1, 120, "line 1: the board was not idle within 120 s"}),
    [](const ::testing::TestParamInfo<IdleBoundCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptRunnerTest, TheIdleBoundIsTwoMinutesUnlessToldOtherwise) {
    EXPECT_EQ(ScriptRunOptions{}.maxIdleWaitSeconds, 120);
}

TEST_F(ScriptRunnerTest, AHiddenBoardIsIdleAndTakesNoSwap) {
    LayOut(kThreeBlocks);
    board().swapping = true;
    gamePlayRoot->SetActive(false);
    EXPECT_EQ(Run("view\nswap 0,0 1,0\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->error(), "line 2: swap: no board is shown");
    EXPECT_TRUE(Lines("start").empty());
    gamePlayRoot->SetActive(true);
    board().swapping = false;
}

TEST_F(ScriptRunnerTest, ScreensOpenedAndClosedAreTracedWithTheirTimes) {
    const std::shared_ptr<ZendricCore::BaseUI> screen = std::make_shared<NamedScreen>("MainUI");
    const ScriptParseResult parsed = PlayScripts::ParseScript("wait 1.5\n");
    ScriptRunOptions options;
    options.traceLine = [this](std::string_view line) { trace.emplace_back(line); };
    runner = std::make_unique<ScriptRunner>(*host, parsed.script, std::move(options));
    auto& app = ZendricCore::AppDispatcher::Instance();
    int frame = 0;
    // Written out instead of using Run because the messages must be posted in the middle of the
    // run. After 30 frames of 1/60 s the clock stands at 0.5 s, after 60 at 1 s, and the wait of
    // 1.5 s lasts 90 frames, so both fall inside it.
    for (; frame < kFrameLimit && runner->Update() == ScriptRunner::State::Running; ++frame) {
        // Posted as the screen manager posts them, at 0.5 s and 1 s of the run.
        if (frame == 30) app.Dispatch(ZendricCore::AppMsg::UIOpened, ZendricCore::Payload{screen});
        if (frame == 60) app.Dispatch(ZendricCore::AppMsg::UIClosed, ZendricCore::Payload{screen});
        Frame(kFrameSeconds);
    }
    ASSERT_EQ(runner->state(), ScriptRunner::State::Finished) << runner->error();
    EXPECT_EQ(Lines("open"),
              (std::vector<std::string>{"{\"event\":\"open\",\"at\":0.5,\"screen\":\"MainUI\"}"}));
    EXPECT_EQ(Lines("close"),
              (std::vector<std::string>{"{\"event\":\"close\",\"at\":1.0,\"screen\":\"MainUI\"}"}));

    // Gone: its listeners went with it.
    runner.reset();
    app.Dispatch(ZendricCore::AppMsg::UIOpened, ZendricCore::Payload{screen});
    EXPECT_EQ(Lines("open").size(), 1u);
}

TEST_F(ScriptRunnerTest, TheTracerComesAndGoesWithTheShownWorld) {
    LayOut(kThreeBlocks);
    // A tracer someone else set stays theirs: it is put back whenever the runner lets go.
    BoardTracer earlier(*world);
    world->tracer = &earlier;
    BoardTracer* before = &earlier;
    const ScriptParseResult parsed = PlayScripts::ParseScript("wait 10\n");
    ScriptRunOptions options;
    options.traceLine = [this](std::string_view line) { trace.emplace_back(line); };
    runner = std::make_unique<ScriptRunner>(*host, parsed.script, std::move(options));
    // The tracer is attached in Update, not in the constructor, so one call is needed before the
    // world's tracer changes and the start line appears.
    runner->Update();
    EXPECT_NE(world->tracer, nullptr);
    EXPECT_EQ(Lines("start").size(), 1u);

    // Hidden: let go; shown again: a new start line, the world continues its saved game.
    gamePlayRoot->SetActive(false);
    Frame(kFrameSeconds);
    // The runner notices that the world was hidden or shown only when it is updated, which is why
    // each change of the root is followed by an Update before the checks.
    runner->Update();
    EXPECT_EQ(world->tracer, before);
    gamePlayRoot->SetActive(true);
    Frame(kFrameSeconds);
    runner->Update();
    ASSERT_EQ(Lines("start").size(), 2u);
    EXPECT_NE(Lines("start")[1].find("\"origin\":\"loaded\""), std::string::npos) << Lines("start")[1];
    EXPECT_NE(world->tracer, before);
    runner.reset();
    EXPECT_EQ(world->tracer, before);
    runner = std::make_unique<ScriptRunner>(*host, parsed.script, ScriptRunOptions{});
    // Cleared after the new runner is made but before its first Update, so the runner finds no
    // earlier tracer to put back when it follows this world.
    world->tracer = nullptr;

    // Followed, then destroyed: the runner holds nothing of it any more.
    runner->Update();
    host->Destroy(gamePlayRoot);
    // Both pointers would dangle once the object is destroyed, so they are cleared before the next
    // frame runs. The Update that follows must carry on with its wait of 10 s without touching the
    // old world.
    gamePlayRoot = nullptr;
    world = nullptr;
    Frame(kFrameSeconds);
    EXPECT_EQ(runner->Update(), ScriptRunner::State::Running);
    runner.reset();
}

TEST_F(ScriptRunnerTest, TheViewShowsTheUiAndTheShownBoard) {
    LayOut({
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        "1  2  .  .  .",
    });
    std::vector<std::vector<std::string>> views;
    ScriptRunOptions options;
    options.viewColumns = 80;
    options.viewRows = 24;
    // The callback keeps a copy of each picture, as the checks run after the script has ended.
    // Rows come padded to the full 80 columns, so their sizes can be compared exactly.
    options.view = [&](const std::vector<std::string>& picture) { views.push_back(picture); };
    ASSERT_EQ(Run("view\n", std::move(options)), ScriptRunner::State::Finished) << runner->error();
    ASSERT_EQ(views.size(), 1u);
    ASSERT_EQ(views[0].size(), 24u);
    std::string all;
    for (const std::string& row : views[0]) {
        EXPECT_EQ(row.size(), 80u);
        all += row + "\n";
    }
    EXPECT_NE(all.find("[Play]"), std::string::npos) << all;
    EXPECT_NE(all.find("0 |  1     2"), std::string::npos) << all;

    gamePlayRoot->SetActive(false);
    std::string hidden;
    for (const std::string& row : PlayView::Picture(80, 24)) hidden += row + "\n";
    EXPECT_EQ(hidden.find("0 |  1"), std::string::npos) << hidden;
    gamePlayRoot->SetActive(true);
}

}  // namespace
}  // namespace ProjectApp

namespace ProjectApp {
namespace {

TEST_F(ScriptRunnerTest, ASearchedSwapMakesAGroupOrNoneAsAsked) {
    // Sliding the 1 at 1,0 into 0,0 lines up three 1s; sliding the 2 up into 0,1 makes nothing.
    const boardtest::Picture layout = {
        ".  .  .  .  .",
        ".  .  .  .  .",
        "1  .  .  .  .",
        "1  .  .  .  .",
        "2  1  .  .  .",
    };
    LayOut(layout);
    // Swapping 0,0 with 1,0 puts the 1 under the two 1s of the first column, at 0,0, 0,1 and 0,2:
    // a group of three. The trace names the pair from 0,0, although the 1 comes from the other
    // cell.
    ASSERT_EQ(Run("swap-merging\n"), ScriptRunner::State::Finished) << runner->error();
    ASSERT_EQ(Lines("move").size(), 1u);
    EXPECT_NE(Lines("move")[0].find("\"from\":[0,0],\"to\":[1,0]"), std::string::npos) << Lines("move")[0];
    EXPECT_FALSE(Lines("merge").empty());

    // The first search changed the board, so it is laid out again, and the trace is emptied
    // because Run adds to it. Swapping 0,0 with 0,1 leaves 1, 2, 1 in the column and two 1s in the
    // row, so nothing merges.
    LayOut(layout);
    trace.clear();
    ASSERT_EQ(Run("swap-quiet\n"), ScriptRunner::State::Finished) << runner->error();
    ASSERT_EQ(Lines("move").size(), 1u);
    EXPECT_NE(Lines("move")[0].find("\"from\":[0,0],\"to\":[0,1]"), std::string::npos) << Lines("move")[0];
    EXPECT_TRUE(Lines("merge").empty());
}

TEST_F(ScriptRunnerTest, QuietSwapsStopWhenTheHealthRunsOut) {
    LayOut({
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        ".  .  .  .  .",
        "1  2  1  2  .",
    });
    // Each swap that merges nothing costs one health here, so a health of 2 allows two of the 50
    // asked for. Running out ends the command early but is no failure: the state is Finished.
    world->gameUiSys->SetHealth(2);
    ASSERT_EQ(Run("swap-quiet 50\n"), ScriptRunner::State::Finished) << runner->error();
    EXPECT_EQ(runner->movesMade(), 2);
    EXPECT_EQ(world->gameUiSys->Health(), 0);
}

TEST_F(ScriptRunnerTest, AnOptionalTapTapsAShownButtonAndPassesOverAMissingOne) {
    shop->SetVisible(false);
    // Three of the five commands find nothing to tap: no button reads "Claim", Shop is hidden and
    // the path to the popup does not exist. None of them stops the run, and the two that name Play
    // each click it once.
    ASSERT_EQ(Run("tap-button-if-shown \"Claim\"\ntap-button-if-shown \"Play\"\n"
                  "tap-if-shown Main/BottomBar/ShopButton\ntap-if-shown Main/Popup/Claim\n"
                  "tap-if-shown Main/BottomBar/PlayButton\n"),
              ScriptRunner::State::Finished)
        << runner->error();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
}

TEST_F(ScriptRunnerTest, OfTwoScreensInOneLayerTheFrontOnesButtonIsTapped) {
    // A layer draws its last screen on top, as a second window opened over a first.
    auto& stage = GuiStage::Instance();
    auto* layer = stage.Create<GuiComponent>();
    layer->SetName("Normal");
    layer->SetSize(720, 1280);
    stage.root().AddChild(layer);
    std::vector<std::string> closed;
    for (const char* name : {"BackScreen", "FrontScreen"}) {
        auto* screen = stage.Create<GuiComponent>();
        screen->SetName(name);
        screen->SetSize(720, 1280);
        layer->AddChild(screen);
        // The two buttons stand side by side, at x 20 and 260, so neither covers the other. Which
        // one is tapped depends on the order of the search, not on what the touch meets.
        GuiButton* close = MakeButton(*screen, "btn_close", "CLOSE", name == std::string("BackScreen") ? 20 : 260);
        // The name is captured by value because the listener outlives this pass of the loop;
        // closed is captured by reference, as it lives to the end of the test.
        close->onClick().Add([&closed, name] { closed.emplace_back(name); });
    }
    ASSERT_EQ(Run("tap-button \"CLOSE\"\n"), ScriptRunner::State::Finished) << runner->error();
    EXPECT_EQ(closed, std::vector<std::string>{"FrontScreen"});
}

TEST_F(ScriptRunnerTest, AButtonWithoutATitleIsFoundByTheWordItsOwnTextShows) {
    // As the settings window's help button: no title, its word in a text of its own.
    auto* help = MakeButton(*main, "btn_help", "", 20);
    auto* word = GuiStage::Instance().Create<engine::GuiTextField>();
    word->SetText("HELP");
    help->AddChild(word);
    ASSERT_EQ(Run("tap-button \"HELP\"\n"), ScriptRunner::State::Finished) << runner->error();
    // The button's own title is empty, so the one empty string recorded shows that the click
    // reached the button and not just its text.
    EXPECT_EQ(clicks, (std::vector<std::string>{""}));
}

TEST_F(ScriptRunnerTest, APropButtonAlonePicksThePropOrOpensItsWindowWhenNoneIsLeft) {
    LayOut(kThreeBlocks);
    std::vector<PropType> windows;
    // Held in a variable because the same callback has to be given to RemoveListener at the end.
    // It writes to a local list, so it must be off the dispatcher before the test returns.
    ZendricCore::UICtrlDispatcher::Callback onWindow = [&](const ZendricCore::Payload& payload) {
        if (const auto* data = ZendricCore::PayloadAs<PropWindowData>(payload, "test"))
            windows.push_back(data->propType);
    };
    ZendricCore::UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenPropWindow, onWindow);
    propModel->SetCount(PropType::Hammer, 0);
    propModel->SetCount(PropType::Increase, 1);
    // With none in stock the button asks for the prop's window and picks nothing, and the script
    // still counts as finished. With one in stock it picks the prop, opens no window, and leaves
    // the count at 1 until a block is chosen.
    ASSERT_EQ(Run("prop hammer\n"), ScriptRunner::State::Finished) << runner->error();
    EXPECT_EQ(windows, (std::vector<PropType>{PropType::Hammer}));
    EXPECT_FALSE(world->propSys->IsUsingProp());

    ASSERT_EQ(Run("prop increase\n"), ScriptRunner::State::Finished) << runner->error();
    EXPECT_TRUE(world->propSys->IsUsingProp()) << "picked, waiting for its block";
    EXPECT_EQ(propModel->GetCount(PropType::Increase), 1);
    EXPECT_EQ(runner->movesMade(), 0);
    EXPECT_EQ(windows.size(), 1u);
    // The prop is still picked after the run, as the script named no cell for it, so the test puts
    // it away itself.
    world->propSys->CancelProp();
    ZendricCore::UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::OpenPropWindow, onWindow);
}

TEST_F(ScriptRunnerTest, APropWaitsForTheBoardToTakeInputAndSaysWhatKeepsIt) {
    LayOut(kThreeBlocks);
    propModel->SetCount(PropType::Hammer, 1);
    // Set by hand with nothing to end it, so the first run waits out its bound of 1 s. The prop
    // must not be spent by then, which the count of 1 afterwards checks.
    world->placingReward = true;
    ScriptRunOptions options;
    options.maxIdleWaitSeconds = 1;
    EXPECT_EQ(Run("prop hammer 0,0\n", std::move(options)), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->error(), "line 1: the board took no input within 1 s: a reward block is being placed");
    EXPECT_EQ(propModel->GetCount(PropType::Hammer), 1);

    // Placed within the bound: the prop goes out then.
    int frame = 0;
    const int placed = host->AddFrameCallback(engine::FramePhase::FrameStart, [&] {
        // Acts once, on the 30th frame, half a second into the second run and far inside the
        // default bound. The count goes on after that, so reaching 30 shows that the prop waited
        // for the placement to end.
        if (++frame != 30) return;
        // As the placement ends: the flag goes and the board's touches come back.
        world->placingReward = false;
        CameraMgr::Instance().SetRaycastEnabled(true);
    });
    world->placingReward = true;
    EXPECT_EQ(Run("prop hammer 0,0\n"), ScriptRunner::State::Finished) << runner->error();
    // The callback refers to the local counter, so it is taken off the host before the counter
    // goes out of scope.
    host->RemoveCallback(placed);
    EXPECT_EQ(propModel->GetCount(PropType::Hammer), 0);
    EXPECT_GE(frame, 30);
}

TEST_F(ScriptRunnerTest, AButtonWithoutASizeIsTappedOnItselfUnlessSomethingCoversIt) {
    // The packages give most members no size: a finger cannot aim at them, the tap goes to the object.
    play->SetSize(0, 0);
    ASSERT_EQ(Run("tap Main/BottomBar/PlayButton\n"), ScriptRunner::State::Finished) << runner->error();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));

    auto* cover = GuiStage::Instance().Create<GuiComponent>();
    cover->SetName("Cover");
    cover->SetSize(720, 1280);
    cover->SetOpaque(true);
    GuiStage::Instance().root().AddChild(cover);
    // Unlike the button with a size in the covered test above, this one gives no place to aim at,
    // so the runner has to ask what is in front. It fails the run instead of letting the cover
    // take the tap, and the count of clicks stays at the one from before.
    EXPECT_EQ(Run("tap-button \"Play\"\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->error(),
              "line 1: tap: the button \"Play\" cannot be touched (something in front covers it)");
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace ProjectApp

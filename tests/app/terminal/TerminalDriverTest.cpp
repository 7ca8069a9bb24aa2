#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/terminal/TerminalDriver.h"
#include "app/terminal/TerminalInput.h"
#include "app/terminal/TerminalKeys.h"
#include "engine/display/PictureTouch.h"
#include "engine/display/TextScreen.h"
#include "engine/display/TouchPlace.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/display/TouchStageTest.h"

namespace {

using namespace engine;
using app::MouseChange;
using app::MouseReport;
using app::TerminalAction;
using app::TerminalActionKind;
using app::TerminalDriver;
using app::TerminalInput;
using app::TerminalKey;

const char* EventName(AppEvent event) {
    switch (event) {
        case AppEvent::FocusGained:
            return "focus.gained";
        case AppEvent::FocusLost:
            return "focus.lost";
        case AppEvent::Paused:
            return "paused";
        case AppEvent::Resumed:
            return "resumed";
        case AppEvent::Quit:
            return "quit";
    }
    return "?";
}

// The touch stage and a 40 x 12 picture of it. Terminal input goes through the driver, with a host
// frame at every frame start; the driver touches the picture's UI objects,
// and two cells of the band show world points (as the board's cells do).

class TerminalDriverTest : public qxtest::TouchStageTest {
protected:
    static constexpr int kCols = 40;
    static constexpr int kRows = 12;
    static constexpr TextCell kWorldCell{30, 8};
    static constexpr TextCell kNextWorldCell{31, 8};

    TerminalDriverTest() {
        host->AddFrameCallback(FramePhase::AfterUpdate, [this] {
            if (host->GetKeyDown(KeyCode::Escape)) journal.push_back("escape");
        });
        host->AddAppEventCallback([this](AppEvent event) { journal.push_back(EventName(event)); });
        driver.SetGrid(kCols, kRows);
    }
    // What a cell shows: the band's world cells their points, else the UI.
    TouchPlace PlaceOf(TextCell cell, int cols, int rows) const {
        if (cell == kWorldCell) return TouchPlace::AtPoint({180, 95});
        if (cell == kNextWorldCell) return TouchPlace::AtPoint({200, 95});
        return PictureTouch::UiObjectAt(cell, cols, rows);
    }
    // The cell where the button's title is drawn.
    TextCell ButtonCell() const {
        const auto picture = screen.Render(GuiStage::Instance().root());
        for (int row = 0; row < screen.rows(); ++row) {
            const size_t col = picture[static_cast<size_t>(row)].find("[Play]");
            if (col != std::string::npos) return {static_cast<int>(col) + 2, row};
        }
        ADD_FAILURE() << "no button drawn";
        return {};
    }
    void Apply(const std::vector<TerminalAction>& actions) {
        for (const auto& action : actions) driver.Apply(action, now);
    }
    void Key(TerminalKey key) { Apply(input.OnKey(key)); }
    void Mouse(MouseChange change, TextCell cell) { Apply(input.OnMouse(MouseReport{change, cell})); }
    void FrameStart(float dt = 1.0f / 60.0f) {
        Apply(input.NextFrame());
        driver.Tick(now);
        Frame(dt);
        now += dt;
    }
    void CursorTo(TextCell cell) {
        while (input.cursor().col < cell.col) Key(TerminalKey::Right);
        while (input.cursor().col > cell.col) Key(TerminalKey::Left);
        while (input.cursor().row < cell.row) Key(TerminalKey::Down);
        while (input.cursor().row > cell.row) Key(TerminalKey::Up);
    }

    const TextScreen screen{kCols, kRows};
    TerminalInput input{kCols, kRows};
    TerminalDriver driver{*host, [this](TextCell cell, int cols, int rows) { return PlaceOf(cell, cols, rows); },
                          1.0};
    double now = 0;
};

TEST_F(TerminalDriverTest, EveryWayOfTappingAButtonsCellClicksIt) {
    WorldBox(115, 60, 230, 120);  // the world under the whole screen takes nothing of it
    const TextCell cell = ButtonCell();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"mouse press and release", [&] { Mouse(MouseChange::Pressed, cell); FrameStart(); Mouse(MouseChange::Released, cell); }},
        {"a click reported whole", [&] { Mouse(MouseChange::Clicked, cell); }},
        {"enter at the cursor", [&] { CursorTo(cell); Key(TerminalKey::Press); }},
    };
    for (const auto& [name, tap] : ways) {
        SCOPED_TRACE(name);
        journal.clear();
        tap();
        FrameStart();
        FrameStart();
        EXPECT_EQ(journal, (std::vector<std::string>{"button.click"}));
        EXPECT_FALSE(input.touchDown());
        EXPECT_EQ(driver.touchRoute(), TouchRoute::None);
    }
}

TEST_F(TerminalDriverTest, ALongPressOnTheWorldIsHeldOverFramesUntilItsRelease) {
    WorldBox(180, 25, 60, 30);  // screen pixels x 150..210, y 80..110 (y down)
    const TextCell* cell = &kWorldCell;
    Mouse(MouseChange::Pressed, *cell);
    FrameStart();
    EXPECT_EQ(driver.touchRoute(), TouchRoute::World);
    FrameStart(0.5f);
    FrameStart(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"world.down"}));
    Mouse(MouseChange::Released, *cell);
    FrameStart();
    EXPECT_EQ(journal, (std::vector<std::string>{"world.down", "world.up", "world.click"}));
}

TEST_F(TerminalDriverTest, CellsShowingNothingPressNothingAndADragOffThePictureEnds) {
    WorldBox(115, 60, 230, 120);
    const TextCell band{screen.bandCol() + 2, 3};
    for (const TextCell nothing : {band, TextCell{0, 0} /* the header */, TextCell{3, 6} /* below the list */}) {
        Mouse(MouseChange::Pressed, nothing);
        FrameStart();
        EXPECT_EQ(driver.touchRoute(), TouchRoute::None);
        Mouse(MouseChange::Released, nothing);
        FrameStart();
    }
    EXPECT_TRUE(journal.empty());

    // Begun on the button, dragged into the band and let go there: no click,
    // and no finger stays down.
    Mouse(MouseChange::Pressed, ButtonCell());
    EXPECT_EQ(driver.touchRoute(), TouchRoute::Ui);
    Mouse(MouseChange::Moved, band);
    Mouse(MouseChange::Released, band);
    FrameStart();
    EXPECT_EQ(driver.touchRoute(), TouchRoute::None);
    EXPECT_TRUE(journal.empty());

    // Begun in the world, dragged off the world's cells: it ends where it
    // last was, over the world.
    Mouse(MouseChange::Pressed, kWorldCell);
    Mouse(MouseChange::Moved, band);
    Mouse(MouseChange::Released, band);
    FrameStart();
    EXPECT_EQ(driver.touchRoute(), TouchRoute::None);
    EXPECT_EQ(journal, (std::vector<std::string>{"world.down", "world.up", "world.click"}));
}

TEST_F(TerminalDriverTest, WithoutAMappingTheDriverTouchesThePicturesUiObjectsOnly) {
    WorldBox(115, 60, 230, 120);
    TerminalDriver plain(*host);
    plain.SetGrid(kCols, kRows);
    for (const TextCell cell : {ButtonCell(), kWorldCell}) {
        plain.Apply({TerminalActionKind::TouchPress, cell}, 0);
        Frame();
        plain.Apply({TerminalActionKind::TouchRelease, cell}, 0);
        Frame();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"button.click"}));
}

TEST_F(TerminalDriverTest, AGivenCellMappingPlacesTheTouches) {
    WorldBox(180, 25, 60, 30);
    std::vector<std::string> asked;
    TerminalDriver mapped(*host, [&](TextCell cell, int cols, int rows) {
        asked.push_back(std::to_string(cell.col) + "," + std::to_string(cell.row) + " of " +
                        std::to_string(cols) + "x" + std::to_string(rows));
        return TouchPlace::AtPoint({180, 95});
    });
    mapped.SetGrid(50, 20);
    mapped.Apply({TerminalActionKind::TouchPress, {45, 2}}, 0);
    Frame();
    mapped.Apply({TerminalActionKind::TouchRelease, {45, 2}}, 0);
    Frame();
    EXPECT_EQ(asked, (std::vector<std::string>{"45,2 of 50x20", "45,2 of 50x20"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"world.down", "world.up", "world.click"}));
}

TEST_F(TerminalDriverTest, BackIsTheEscapeKeyOfTheNextFrame) {
    Key(TerminalKey::Back);
    EXPECT_TRUE(journal.empty());
    FrameStart();
    FrameStart();
    EXPECT_EQ(journal, (std::vector<std::string>{"escape"}));
}

TEST_F(TerminalDriverTest, HomeGoesToTheBackgroundAndComesBackALittleLater) {
    now = 10;
    Key(TerminalKey::Home);
    EXPECT_EQ(journal, (std::vector<std::string>{"paused", "focus.lost"}));
    EXPECT_TRUE(driver.away());
    EXPECT_TRUE(host->isPaused());
    EXPECT_FALSE(host->hasFocus());

    // Nothing of the game is on the screen while away: taps and Back are lost.
    journal.clear();
    Key(TerminalKey::Home);
    Mouse(MouseChange::Clicked, ButtonCell());
    Key(TerminalKey::Back);
    FrameStart(0.5f);
    FrameStart(0.4f);
    driver.Tick(10.99);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(driver.away());

    driver.Tick(11.0);  // one second after Home
    EXPECT_EQ(journal, (std::vector<std::string>{"resumed", "focus.gained"}));
    EXPECT_FALSE(driver.away());
    EXPECT_FALSE(host->isPaused());
    EXPECT_TRUE(host->hasFocus());
}

TEST_F(TerminalDriverTest, AHeldTouchEndsOnHomeAndQuitWhileAwayComesBackFirst) {
    // A touch held on the button ends without a click: the finger was taken away.
    Mouse(MouseChange::Pressed, ButtonCell());
    EXPECT_EQ(driver.touchRoute(), TouchRoute::Ui);
    Key(TerminalKey::Home);
    EXPECT_EQ(driver.touchRoute(), TouchRoute::None);
    Mouse(MouseChange::Released, ButtonCell());
    EXPECT_EQ(journal, (std::vector<std::string>{"paused", "focus.lost"}));

    journal.clear();
    Key(TerminalKey::Quit);
    EXPECT_EQ(journal, (std::vector<std::string>{"resumed", "focus.gained"}));
    EXPECT_TRUE(host->quitRequested());
    FrameStart();
    EXPECT_EQ(journal, (std::vector<std::string>{"resumed", "focus.gained", "quit"}));
}

// Two text inputs beside the Play button: an e-mail field of at most six
// characters and one that cannot be edited. What they hear is journalled.
class TerminalTypingTest : public TerminalDriverTest {
protected:
    TerminalTypingTest() {
        email = AddInput("input_email", "Email");
        email->SetMaxLength(6);
        locked = AddInput("input_locked", "Id");
        locked->SetEditable(false);
    }
    GuiTextInput* AddInput(const std::string& name, const std::string& prompt) {
        auto* input = GuiStage::Instance().Create<GuiTextInput>();
        input->SetName(name);
        input->SetPromptText(prompt);
        GuiStage::Instance().root().AddChild(input);
        input->onChanged().Add([this, input] { journal.push_back(input->name() + " changed " + input->text()); });
        input->onSubmit().Add([this, input] { journal.push_back(input->name() + " submit " + input->text()); });
        return input;
    }
    // The cell where an entry's text begins, inside its bracket.
    TextCell CellOf(const std::string& entry) const {
        TextScreen::Options options;
        options.typingInto = driver.typingInto();
        const auto picture = TextScreen(kCols, kRows, options).Render(GuiStage::Instance().root());
        for (int row = 0; row < kRows; ++row) {
            const size_t col = picture[static_cast<size_t>(row)].find(entry);
            if (col != std::string::npos) return {static_cast<int>(col) + 1, row};
        }
        ADD_FAILURE() << "no entry " << entry;
        return {};
    }
    // A key as the terminal reads it, while the driver says whether it types.
    void Read(std::uint32_t code, bool functionKey = false) {
        const auto key = app::TerminalKeys::FromRead(functionKey, code);
        ASSERT_TRUE(key.has_value());
        input.SetTyping(driver.typingInto() != nullptr);
        Apply(input.OnKey(*key));
        FrameStart();
    }
    void Click(TextCell cell) {
        Mouse(MouseChange::Clicked, cell);
        FrameStart();
        FrameStart();
    }

    GuiTextInput* email = nullptr;
    GuiTextInput* locked = nullptr;
};

TEST_F(TerminalTypingTest, AClickedInputTakesTheKeysUpToItsLengthAndEnterSubmitsIt) {
    Click(CellOf("[Email: ____]"));
    ASSERT_EQ(driver.typingInto(), email);
    EXPECT_EQ(CellOf(">Email: ____<").row, 1) << "marked, in the same place";
    journal.clear();
    // b, h and q type; so do a digit, a space and a character of two bytes; the seventh is one too many.
    for (const std::uint32_t code : std::initializer_list<std::uint32_t>{'b', 'h', 'q', '1', ' ', 0xe9, 'z'}) Read(code);
    EXPECT_EQ(email->text(), "bhq1 \xc3\xa9");
    EXPECT_EQ(journal, (std::vector<std::string>{"input_email changed b", "input_email changed bh",
                                                 "input_email changed bhq", "input_email changed bhq1",
                                                 "input_email changed bhq1 ",
                                                 "input_email changed bhq1 \xc3\xa9"}))
        << "not a Back, a Home or a Quit among them";
    journal.clear();
    Read(127);                   // Backspace as DEL: the whole two-byte character
    Read(0407, true);            // Backspace as the library's key
    Read('!');
    EXPECT_EQ(email->text(), "bhq1!");
    EXPECT_EQ(journal, (std::vector<std::string>{"input_email changed bhq1 ", "input_email changed bhq1",
                                                 "input_email changed bhq1!"}));
    journal.clear();
    Read('\n');
    EXPECT_EQ(journal, (std::vector<std::string>{"input_email submit bhq1!"}));
    EXPECT_EQ(driver.typingInto(), nullptr);
    journal.clear();
    Read('b');  // no longer typing: the phone's Back
    EXPECT_EQ(journal, (std::vector<std::string>{"escape"}));
    EXPECT_EQ(email->text(), "bhq1!");
}

TEST_F(TerminalTypingTest, EscEndsTypingKeepingTheTextAndAPressElsewhereEndsItToo) {
    Click(CellOf("[Email: ____]"));
    Read('a');
    Read(27);
    EXPECT_EQ(driver.typingInto(), nullptr);
    Read('x');
    EXPECT_EQ(email->text(), "a") << "esc keeps the text, and then x types nothing";

    // Enter at the cursor on the input types into it too.
    input.SetStops({screen.TabOrder(GuiStage::Instance().root()), {}, {}});
    Read('\t');
    Read('\t');
    ASSERT_EQ(input.cursor(), CellOf("[Email: a]"));
    Read('\n');
    FrameStart();
    ASSERT_EQ(driver.typingInto(), email);
    journal.clear();
    Click(ButtonCell());
    EXPECT_EQ(driver.typingInto(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"button.click"}));

    // Tab leaves it as well, and goes on.
    Click(CellOf("[Email: a]"));
    Read('\t');
    EXPECT_EQ(driver.typingInto(), nullptr);
    EXPECT_EQ(input.cursor(), CellOf("[Play]"));
}

TEST_F(TerminalTypingTest, AnInputThatCannotBeEditedTakesNoTyping) {
    Click(CellOf("(Id: ____)"));
    EXPECT_EQ(driver.typingInto(), nullptr);
    Read('a');
    EXPECT_EQ(locked->text(), "");

    // Nor one that stops being editable while it is typed into.
    Click(CellOf("[Email: ____]"));
    ASSERT_EQ(driver.typingInto(), email);
    email->SetEditable(false);
    EXPECT_EQ(driver.typingInto(), nullptr);
    journal.clear();
    Read('b');
    EXPECT_EQ(journal, (std::vector<std::string>{"escape"})) << "b is the phone's Back again";
    EXPECT_EQ(email->text(), "");
}

}  // namespace

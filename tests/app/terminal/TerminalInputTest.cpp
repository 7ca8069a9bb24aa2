/*
 * Feeds scripted keys, mouse reports and frame starts to a TerminalInput and compares the actions
 * that come back, written as short strings so that their order counts as well as their content.
 * ActionsOf drives one input object through a case and Text names each action. Touch, cursor and
 * typing state carry over between calls, so the table cases build a new input each time, while the
 * cursor tests keep one and depend on the order of their steps. Further tests check how
 * TerminalKeys decodes codes, which also supplies the keys of the typing cases, and how
 * RedrawPacer times pictures, with clock values passed in so that nothing waits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/terminal/RedrawPacer.h"
#include "app/terminal/TerminalInput.h"
#include "app/terminal/TerminalKeys.h"

namespace {

using app::MouseChange;
using app::MouseReport;
using app::TerminalAction;
using app::TerminalActionKind;
using app::TerminalInput;
using app::TerminalKey;
using engine::TextCell;

// One input of a case: a key, a mouse report, or the start of a host frame.
struct FrameStart {};
using Input = std::variant<app::KeyPress, MouseReport, FrameStart>;

MouseReport Mouse(MouseChange change, int col, int row) { return {change, {col, row}}; }

// Only the three touch kinds print their cell and only Type prints its text, so a difference in
// those fields on another kind does not show in a comparison. A TouchMove to column 3, row 2
// becomes "move 3,2".
std::string Text(const TerminalAction& action) {
    const std::string at = " " + std::to_string(action.cell.col) + "," + std::to_string(action.cell.row);
    switch (action.kind) {
        case TerminalActionKind::TouchPress:
            return "press" + at;
        case TerminalActionKind::TouchMove:
            return "move" + at;
        case TerminalActionKind::TouchRelease:
            return "release" + at;
        case TerminalActionKind::Back:
            return "back";
        case TerminalActionKind::Home:
            return "home";
        case TerminalActionKind::Quit:
            return "quit";
        case TerminalActionKind::Type:
            return "type " + action.text;
        case TerminalActionKind::Erase:
            return "erase";
        case TerminalActionKind::Submit:
            return "submit";
        case TerminalActionKind::StopTyping:
            return "stop typing";
    }
    // Reached only by a kind outside the cases above. No expected list holds "?", so such an
    // action fails its test.
    return "?";
}

// The actions the inputs give, in order, with "frame" where each frame starts.
std::vector<std::string> ActionsOf(TerminalInput& input, const std::vector<Input>& inputs) {
    std::vector<std::string> out;
    for (const auto& in : inputs) {
        std::vector<TerminalAction> actions;
        // get_if gives null when the variant holds another alternative, so the last branch stands
        // for FrameStart. A new alternative of Input needs its own branch, or it would count as a
        // frame.
        if (const auto* key = std::get_if<app::KeyPress>(&in)) {
            actions = input.OnKey(*key);
        } else if (const auto* report = std::get_if<MouseReport>(&in)) {
            actions = input.OnMouse(*report);
        } else {
            // The marker goes in before NextFrame is called, so a release that the frame itself
            // causes is listed after "frame".
            out.push_back("frame");
            actions = input.NextFrame();
        }
        for (const auto& action : actions) out.push_back(Text(action));
    }
    return out;
}

struct InputCase {
    const char* name;
    std::vector<Input> inputs;
    std::vector<std::string> actions;
    // Whether a touch is still held after the last input. Cases that end on an unreleased press
    // set it to true.
    bool downAtEnd = false;
};

constexpr auto Pressed = MouseChange::Pressed;
constexpr auto Moved = MouseChange::Moved;
constexpr auto Released = MouseChange::Released;
constexpr auto Clicked = MouseChange::Clicked;

// A touch made by a key or by a whole click is released by the next frame start, while one from a
// Pressed report lasts until the mouse ends it or a tap replaces it. The grid has columns 0 to 9
// and rows 0 to 5, so a press at 3,6 is dropped. A touch already down is clamped instead: a move
// to 30,9 becomes 9,5 and one to -4,-1 becomes 0,0.
TEST(TerminalInputTest, TurnsKeysAndMouseIntoTouchesAndSystemKeys) {
    // A 10 x 6 grid: the cursor starts at its centre (5, 3).
    const std::vector<InputCase> cases = {
        {"a drag is press, one move per new cell, release",
         {Mouse(Pressed, 2, 2), FrameStart{}, Mouse(Moved, 2, 2), Mouse(Moved, 3, 2), Mouse(Moved, 3, 2),
          FrameStart{}, Mouse(Released, 3, 2), FrameStart{}},
         {"press 2,2", "frame", "move 3,2", "frame", "release 3,2", "frame"}},
        {"a long press stays down over frames until its release",
         {Mouse(Pressed, 1, 1), FrameStart{}, FrameStart{}, FrameStart{}},
         {"press 1,1", "frame", "frame", "frame"},
         true},
        {"a click reported whole is a press and a release one frame later",
         {Mouse(Clicked, 4, 0), FrameStart{}, FrameStart{}},
         {"press 4,0", "frame", "release 4,0", "frame"}},
        {"a click after its press was seen only releases",
         {Mouse(Pressed, 4, 0), Mouse(Clicked, 4, 0), FrameStart{}},
         {"press 4,0", "release 4,0", "frame"}},
        {"a press reported again while down moves the touch",
         {Mouse(Pressed, 1, 1), Mouse(Pressed, 1, 1), Mouse(Pressed, 2, 1), Mouse(Released, 2, 1)},
         {"press 1,1", "move 2,1", "release 2,1"}},
        {"motion and release without a press give nothing",
         {Mouse(Moved, 1, 1), Mouse(Released, 1, 1), FrameStart{}},
         {"frame"}},
        {"a press off the grid (the help line) is dropped, and so is its release",
         {Mouse(Pressed, 3, 6), Mouse(Released, 3, 6), Mouse(Clicked, 12, 2), FrameStart{}},
         {"frame"}},
        {"a drag off the grid is held to its nearest cell",
         {Mouse(Pressed, 8, 4), Mouse(Moved, 30, 9), Mouse(Moved, -4, -1), Mouse(Released, 30, 2)},
         {"press 8,4", "move 9,5", "move 0,0", "release 9,2"}},
        {"enter at the cursor taps where the arrows moved it",
         {TerminalKey::Right, TerminalKey::Up, TerminalKey::Up, TerminalKey::Press, FrameStart{}, FrameStart{}},
         {"press 6,1", "frame", "release 6,1", "frame"}},
        {"the cursor stops at the grid's edges",
         {TerminalKey::Left, TerminalKey::Left, TerminalKey::Left, TerminalKey::Left, TerminalKey::Left,
          TerminalKey::Left, TerminalKey::Down, TerminalKey::Down, TerminalKey::Down, TerminalKey::Press},
         {"press 0,5"},
         true},
        {"two taps before a frame: the first ends before the second begins",
         {TerminalKey::Press, TerminalKey::Right, TerminalKey::Press, FrameStart{}},
         {"press 5,3", "release 5,3", "press 6,3", "frame", "release 6,3"}},
        {"a mouse press ends a tap not yet released, and no frame releases the mouse",
         {TerminalKey::Press, Mouse(Pressed, 0, 0), FrameStart{}, FrameStart{}},
         {"press 5,3", "release 5,3", "press 0,0", "frame", "frame"},
         true},
        {"a tap while the mouse is down ends the mouse's touch; its own release is dropped",
         {Mouse(Pressed, 0, 0), TerminalKey::Press, Mouse(Released, 0, 0), FrameStart{}},
         {"press 0,0", "release 0,0", "press 5,3", "frame", "release 5,3"}},
        {"back, home and quit",
         {TerminalKey::Back, TerminalKey::Home, TerminalKey::Quit},
         {"back", "home", "quit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalInput input(10, 6);
        EXPECT_EQ(ActionsOf(input, c.inputs), c.actions);
        // Must follow ActionsOf, which is what brings the input to its final state.
        EXPECT_EQ(input.touchDown(), c.downAtEnd);
    }
}

// Keys as the terminal reads them (TerminalKeys::FromRead), while a text
// input is typed into and after.
TEST(TerminalInputTest, WhileTypingTheKeysTypeAndTheGamesKeysWaitTillItEnds) {
    // The false marks the code as a character and not a function key. The result is dereferenced
    // unchecked, so Read may only be given codes that FromRead turns into a key.
    const auto Read = [](std::uint32_t code) { return *app::TerminalKeys::FromRead(false, code); };
    const app::KeyPress enter = Read('\n');
    const app::KeyPress backspace = Read(127);
    const app::KeyPress escape = Read(27);
    const app::KeyPress tab = Read('\t');
    // A key press carries both its meaning and its character, and typing decides which one counts:
    // 'b' types "b" at first but is Back once enter has submitted. The two spaces in "type  " are
    // Text's separator and the typed space. In the last case the cursor goes from the centre 5,3
    // to 4,3, so enter presses there.
    const std::vector<InputCase> cases = {
        {"letters, the game's letter keys, digits and space type",
         {Read('a'), Read('b'), Read('h'), Read('q'), Read('1'), Read(' '), Read('x')},
         {"type a", "type b", "type h", "type q", "type 1", "type  ", "type x"}},
        {"a character beyond ASCII types its UTF-8",
         {Read(0xe9), Read(0x20ac), Read(0x1f600)},
         {"type \xc3\xa9", "type \xe2\x82\xac", "type \xf0\x9f\x98\x80"}},
        {"backspace erases and typing goes on", {backspace, Read('z')}, {"erase", "type z"}},
        {"enter submits and ends the typing: the next b is Back", {enter, Read('b')}, {"submit", "back"}},
        {"esc ends the typing keeping the text: the next q quits", {escape, Read('q')}, {"stop typing", "quit"}},
        {"tab ends the typing and moves on; a second tab only moves", {tab, tab, Read('h')},
         {"stop typing", "home"}},
        {"an arrow ends the typing and moves the cursor", {app::KeyPress(TerminalKey::Left), enter},
         {"stop typing", "press 4,3"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalInput input(10, 6);
        // Set once per case and not cleared by the test: submit, esc, tab and the arrow have to
        // end the typing inside the input itself.
        input.SetTyping(true);
        EXPECT_EQ(ActionsOf(input, c.inputs), c.actions);
        EXPECT_EQ(input.touchDown(), c.downAtEnd);
    }
    // A new input starts out not typing, so a plain character or esc gives no action at all, not
    // even an empty one.
    TerminalInput input(10, 6);
    EXPECT_EQ(ActionsOf(input, {Read('x'), escape, Read(0xe9)}), std::vector<std::string>{})
        << "without typing they mean nothing";
}

TEST(TerminalInputTest, TheCursorStaysInsideAGridThatShrinks) {
    TerminalInput input(80, 23);
    // Half of each side in whole numbers: 80 / 2 = 40 and 23 / 2 = 11.
    EXPECT_EQ(input.cursor(), (TextCell{40, 11}));
    input.SetGrid(30, 5);
    // The cursor is moved to the nearest cell left, not back to the centre: 40,11 becomes 29,4,
    // the last column and row of a 30 x 5 grid.
    EXPECT_EQ(input.cursor(), (TextCell{29, 4}));
    // A terminal that reports no size still has one cell to tap.
    input.SetGrid(0, -1);
    // Both sizes count as at least one, which leaves 0,0 as the only cell. The arrows below
    // therefore cannot move off it, and the press still lands.
    EXPECT_EQ(input.cursor(), (TextCell{0, 0}));
    EXPECT_EQ(ActionsOf(input, {TerminalKey::Right, TerminalKey::Down, TerminalKey::Press}),
              (std::vector<std::string>{"press 0,0"}));
}

TEST(TerminalInputTest, TheKeysGoWhereThePictureSaysTheyLead) {
    // Three pressable entries, a board of 3 x 2 cells and a prop under it.
    TerminalInput input(40, 12);
    // The first list is what Next and Previous cycle through, in the given order. The second holds
    // the places the arrows go to, and the third is looked up by number key, counting from one.
    // The prop at 31,6 is in the last two lists, so arrows and the key 1 reach it but Next does
    // not.
    input.SetStops({{{3, 1}, {10, 1}, {3, 4}},
                    {{25, 2}, {31, 2}, {37, 2}, {25, 3}, {31, 3}, {37, 3}, {31, 6}},
                    {{31, 6}}});
    // Each step starts from the cursor the step before it left, so the rows cannot be reordered or
    // removed alone. Right from 3,4 goes to 25,3 because row 3 is one away while rows 2 and 6 are
    // two away, and column 25 is the nearest in row 3.
    struct Step {
        app::KeyPress key;
        TextCell cursor;
    } steps[] = {
        {TerminalKey::Next, {3, 1}},       // from a cell that is no entry: the first
        {TerminalKey::Next, {10, 1}},
        {TerminalKey::Next, {3, 4}},
        {TerminalKey::Next, {3, 1}},       // wrapping
        {TerminalKey::Previous, {3, 4}},   // and back
        {TerminalKey::Right, {25, 3}},     // into the board: the nearest row, then column
        {TerminalKey::Up, {25, 2}},
        {TerminalKey::Up, {25, 2}},        // nothing above: it stays
        {TerminalKey::Right, {31, 2}},
        {TerminalKey::Right, {37, 2}},
        {TerminalKey::Right, {37, 2}},
        {TerminalKey::Down, {37, 3}},
        {TerminalKey::Down, {31, 6}},      // down to the prop
        {TerminalKey::Up, {31, 3}},        // and up to the cell above it
        {TerminalKey::Left, {25, 3}},
        {TerminalKey::Previous, {3, 4}},   // from a cell that is no entry: the last
    };
    for (const Step& step : steps) {
        // Moving the cursor is no touch, so none of these keys may give an action.
        EXPECT_TRUE(input.OnKey(step.key).empty());
        EXPECT_EQ(input.cursor(), step.cursor);
    }
    // A number key goes to its entry and presses it; a number without one does nothing.
    EXPECT_EQ(ActionsOf(input, {app::KeyPress(TerminalKey::Number, 2), app::KeyPress(TerminalKey::Number, 1),
                                FrameStart{}}),
              (std::vector<std::string>{"press 31,6", "frame", "release 31,6"}));
    // The press by number took the cursor along, and the release left it there.
    EXPECT_EQ(input.cursor(), (TextCell{31, 6}));

    // Places outside a grid that shrank are not gone to.
    input.SetGrid(20, 12);
    input.OnKey(TerminalKey::Next);
    EXPECT_EQ(input.cursor(), (TextCell{3, 1}));
    input.OnKey(TerminalKey::Right);
    // The entry at 10,1 lies to the right and inside the 20 columns, but arrows use the second
    // list, whose columns start at 25. With none of those left in the grid, the cursor stays.
    EXPECT_EQ(input.cursor(), (TextCell{3, 1}));
}

TEST(TerminalKeysTest, TheHelpLinesKeysDoWhatItSays) {
    struct KeyCase {
        // Signed, because -1 stands for a read that found no input.
        int code;
        std::optional<app::KeyPress> key;
    };
    // FromCode gives no key for a lone Escape or a letter without a meaning, where FromRead below
    // gives Cancel and Character. Both 127 and 8 count as backspace.
    const std::vector<KeyCase> cases = {
        {'\n', TerminalKey::Press}, {'\r', TerminalKey::Press}, {' ', TerminalKey::Press},
        {'\t', TerminalKey::Next},  {0541, TerminalKey::Previous} /* the library's KEY_BTAB */,
        {'1', app::KeyPress(TerminalKey::Number, 1)},
        {'3', app::KeyPress(TerminalKey::Number, 3)}, {'9', app::KeyPress(TerminalKey::Number, 9)},
        {'0', std::nullopt},
        {'b', TerminalKey::Back},    {'B', TerminalKey::Back},    {127, TerminalKey::Back},
        {8, TerminalKey::Back},      {'h', TerminalKey::Home},    {'H', TerminalKey::Home},
        {'q', TerminalKey::Quit},    {'Q', TerminalKey::Quit},    {'x', std::nullopt},
        {27, std::nullopt},  // a lone Escape: the start of every arrow key's sequence
        {-1, std::nullopt},  // no input
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(app::TerminalKeys::FromCode(c.code), c.key);
    }
}

// The wide-character read: the same keys, with the character each types.
TEST(TerminalKeysTest, AWideReadGivesTheKeyAndTheCharacterItTypes) {
    using app::KeyPress;
    struct ReadCase {
        // Tells two overlapping number ranges apart: 0407 is 263, which as a character is the
        // letter U+0107 but as a function key is backspace.
        bool functionKey;
        std::uint32_t code;
        std::optional<KeyPress> key;
    };
    // Printable keys keep their meaning and add the character as UTF-8, for example 0xe9 as the
    // two bytes c3 a9. Enter, tab, backspace and esc carry no text, so they can control the typing
    // instead of adding to it.
    const std::vector<ReadCase> cases = {
        {false, 'x', KeyPress(TerminalKey::Character, 0, "x")},
        {false, 'b', KeyPress(TerminalKey::Back, 0, "b")},
        {false, 'H', KeyPress(TerminalKey::Home, 0, "H")},
        {false, 'q', KeyPress(TerminalKey::Quit, 0, "q")},
        {false, '2', KeyPress(TerminalKey::Number, 2, "2")},
        {false, '0', KeyPress(TerminalKey::Character, 0, "0")},
        {false, ' ', KeyPress(TerminalKey::Press, 0, " ")},
        {false, '\n', KeyPress(TerminalKey::Press)},
        {false, '\t', KeyPress(TerminalKey::Next)},
        {false, 127, KeyPress(TerminalKey::Back)},
        {false, 8, KeyPress(TerminalKey::Back)},
        {false, 27, KeyPress(TerminalKey::Cancel)},
        {false, 0xe9, KeyPress(TerminalKey::Character, 0, "\xc3\xa9")},
        {false, 0x4e2d, KeyPress(TerminalKey::Character, 0, "\xe4\xb8\xad")},
        {false, 1, std::nullopt},        // ^A
        {false, 0x85, std::nullopt},     // a C1 control character
        {false, 0xd800, std::nullopt},   // half of a surrogate pair is no character
        {false, 0x110000, std::nullopt}, // beyond Unicode
        {true, 0407, KeyPress(TerminalKey::Back)},      // the library's KEY_BACKSPACE
        {true, 0541, KeyPress(TerminalKey::Previous)},  // KEY_BTAB
        {true, 0x12345678, std::nullopt},
    };
    for (const auto& c : cases) {
        // The code is printed in decimal, so a failure of 0541 is traced as "353 (key code)".
        SCOPED_TRACE(std::to_string(c.code) + (c.functionKey ? " (key code)" : ""));
        EXPECT_EQ(app::TerminalKeys::FromRead(c.functionKey, c.code), c.key);
    }
}

TEST(RedrawPacerTest, DrawsAtMostTheGivenTimesASecond) {
    // Five pictures a second means 0.2 seconds between them: 100.19 is still too early after a
    // picture at 100.0, and 100.2 is due.
    app::RedrawPacer pacer(5);
    EXPECT_TRUE(pacer.Due(100.0));  // the first picture is never held back
    pacer.Drawn(100.0);
    EXPECT_FALSE(pacer.Due(100.0));
    EXPECT_FALSE(pacer.Due(100.19));
    EXPECT_TRUE(pacer.Due(100.2));
    pacer.Drawn(100.2);
    // The time is 1.2 seconds before the last picture. Judged by elapsed time alone, nothing would
    // be drawn until the clock had caught up again.
    EXPECT_TRUE(pacer.Due(99.0));  // a clock that went back does not stop the drawing
}

TEST(RedrawPacerTest, ARateThatIsNotAPositiveNumberTakesTheDefault) {
    // NaN and infinity need checks of their own: NaN makes every ordered comparison false, and
    // infinity is positive but would give an interval of zero.
    for (const double rate : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(rate);
        // The default interval of 0.2 seconds equals a rate of five a second.
        EXPECT_DOUBLE_EQ(app::RedrawPacer(rate).intervalSeconds(), 0.2);
    }
}

}  // namespace

/*
 * Checks the parser of play scripts, which turns text into a list of commands or into one error
 * that names a line. Good lines are compared with complete commands built by the small helpers at
 * the top, bad scripts with the exact text of their error. The last cases use scripts of several
 * lines to check line numbers, times, comments and line endings. A script with any fault gives no
 * commands at all.
 */
#include "game/shell/play/PlayScript.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ProjectApp {
namespace {

using Kind = ScriptCommandKind;

// The base of the other helpers. The line is 1 because the good lines are parsed as scripts of a
// single line. Fields not set here keep their defaults, and the comparison then also catches a
// parser that fills in a field it should leave alone.
ScriptCommand Command(Kind kind, std::optional<double> at = std::nullopt) {
    ScriptCommand command;
    command.line = 1;
    command.kind = kind;
    command.at = at;
    return command;
}

// The path is held as separate names, split at the slashes, so a name may contain blanks: Main
// Window/Play Button is two names.
ScriptCommand Tap(std::vector<std::string> path, std::optional<double> at = std::nullopt) {
    ScriptCommand command = Command(Kind::Tap, at);
    command.objectPath = std::move(path);
    return command;
}

// Serves the commands whose one argument is a text, a button title or a screen name, and the
// typing commands, where the text is the input's title.
ScriptCommand WithText(Kind kind, std::string text) {
    ScriptCommand command = Command(kind);
    command.text = std::move(text);
    return command;
}

// The time is optional, and 0 is a real time: "@0 swap 4,4 3,4" expects a value of 0, not an
// absent one.
ScriptCommand Swap(BoardCell from, BoardCell to, std::optional<double> at = std::nullopt) {
    ScriptCommand command = Command(Kind::Swap, at);
    command.cell = from;
    command.otherCell = to;
    return command;
}

// For the two swap commands that leave the choice of cells to the player; written without a
// number, the count is 1.
ScriptCommand Swaps(Kind kind, int count) {
    ScriptCommand command = Command(kind);
    command.count = count;
    return command;
}

// For a prop used on a given cell. A prop named without a cell is another kind of command,
// PropButton, and is built in the table below.
ScriptCommand Prop(PropType prop, BoardCell cell) {
    ScriptCommand command = Command(Kind::Prop);
    command.prop = prop;
    command.cell = cell;
    return command;
}

ScriptCommand Key(ScriptKey key) {
    ScriptCommand command = Command(Kind::Key);
    command.key = key;
    return command;
}

ScriptCommand Wait(double seconds) {
    ScriptCommand command = Command(Kind::Wait);
    command.seconds = seconds;
    return command;
}

// Two texts are kept apart: text names the input field and typed is what goes into it. The typed
// one may be empty, the name may not.
ScriptCommand TypeInto(std::string input, std::string typed) {
    ScriptCommand command = WithText(Kind::TypeText, std::move(input));
    command.typed = std::move(typed);
    return command;
}

// A script of one line and the complete command it must give.
struct GoodLine {
    std::string text;
    ScriptCommand expected;
};

// Each row is parsed by itself. The rows cover the accepted forms, including blanks and tabs
// around the words, escaped quotes and backslashes, bytes beyond ASCII, and the upper limits of
// 1000 swaps and 3600 seconds.
TEST(PlayScriptTest, ReadsEachCommandOfAGoodLine) {
    const std::vector<GoodLine> cases = {
        {"tap Main/BottomBar/PlayButton", Tap({"Main", "BottomBar", "PlayButton"})},
        {"tap Main Window/Play Button", Tap({"Main Window", "Play Button"})},
        {"  @1.5\ttap   [UI]  ", Tap({"[UI]"}, 1.5)},
        {"tap-button \"Play\"", WithText(Kind::TapButton, "Play")},
        {"tap-button \"Say \\\"hi\\\" \\\\ go\"", WithText(Kind::TapButton, "Say \"hi\" \\ go")},
        {"tap-button \"#1 Free spin\"", WithText(Kind::TapButton, "#1 Free spin")},
        {"tap-button-if-shown \"Claim x2\"", WithText(Kind::TapButtonIfShown, "Claim x2")},
        {"tap-if-shown Highest/TutorialUI/btn_close", [] {
             // No helper joins this kind with an object path, so the command is built in a lambda
             // that is called on the spot.
             ScriptCommand command = Command(Kind::TapIfShown);
             command.objectPath = {"Highest", "TutorialUI", "btn_close"};
             return command;
         }()},
        {"swap-merging", Swaps(Kind::SwapMerging, 1)},
        {"swap-merging 20", Swaps(Kind::SwapMerging, 20)},
        {"swap-quiet 1000", Swaps(Kind::SwapQuiet, 1000)},
        {"swap 1,1 1,2", Swap({1, 1}, {1, 2})},
        {"@0 swap 4,4 3,4", Swap({4, 4}, {3, 4}, 0)},
        {"@3600 swap 0,0 1,0", Swap({0, 0}, {1, 0}, 3600)},
        {"swap 2,3 2,2", Swap({2, 3}, {2, 2})},
        {"prop decrease 0,0", Prop(PropType::Decrease, {0, 0})},
        {"prop increase 2,0", Prop(PropType::Increase, {2, 0})},
        {"prop hammer 4,4", Prop(PropType::Hammer, {4, 4})},
        {"prop increase", [] {
             // The same word as in the rows above but without a cell, which changes the kind from
             // Prop to PropButton.
             ScriptCommand command = Command(Kind::PropButton);
             command.prop = PropType::Increase;
             return command;
         }()},
        {"key back", Key(ScriptKey::Back)},
        {"key home", Key(ScriptKey::Home)},
        {"wait 3", Wait(3)},
        {"wait 0.25", Wait(0.25)},
        {"wait 3600", Wait(3600)},
        {"view", Command(Kind::View)},
        {"@12.125 view", Command(Kind::View, 12.125)},
        {"expect-screen GuideUI", WithText(Kind::ExpectScreen, "GuideUI")},
        {"type \"Email address\" \"me@example.com\"", TypeInto("Email address", "me@example.com")},
        {"type \"Code\"\t\"4 2 \\\"x\\\"\"  ", TypeInto("Code", "4 2 \"x\"")},
        {"type \"Name\" \"Ren\xc3\xa9" "e\"", TypeInto("Name", "Ren\xc3\xa9" "e")},
        {"type \"Phone\" \"\"", TypeInto("Phone", "")},
        {"@2 submit \"SMS code\"", [] {
             ScriptCommand command = WithText(Kind::SubmitInput, "SMS code");
             // WithText takes no time, so the one from "@2" is added afterwards.
             command.at = 2;
             return command;
         }()},
    };
    for (const GoodLine& good : cases) {
        SCOPED_TRACE(good.text);
        const ScriptParseResult result = PlayScripts::ParseScript(good.text);
        // The error text is read only when the check fails, which is when there is an error to
        // read.
        ASSERT_FALSE(result.error) << result.error->Text();
        // Fatal, so the index below never reaches into an empty list.
        ASSERT_EQ(result.script.commands.size(), 1u);
        EXPECT_EQ(result.script.commands[0], good.expected);
    }
}

// A faulty script and the complete message expected for it, line number included.
struct BadScript {
    std::string text;
    std::string error;
};

// Compares whole messages, so a change of wording in the parser has to be made here too.
TEST(PlayScriptTest, NamesTheLineAndTheFaultOfABadScript) {
    // One byte more than a line may have. It is used bare and after a comment sign, since the
    // limit holds for comments as well.
    const std::string longLine(1001, 'a');
    // Long enough that the message does not quote it whole but cuts it and ends it with three
    // dots.
    const std::string longName(60, 'x');
    const std::vector<BadScript> cases = {
        {"jump 1,1", "line 1: unknown command 'jump'"},
        {"Swap 1,1 1,2", "line 1: unknown command 'Swap'"},
        {"view\n\n# comment\n\nswap 1,1 3,1", "line 5: swap needs two neighbouring cells, got 1,1 3,1"},
        {"swap 2,2 2,2", "line 1: swap needs two neighbouring cells, got 2,2 2,2"},
        {"swap 1,1 2,2", "line 1: swap needs two neighbouring cells, got 1,1 2,2"},
        {"swap 1,1 1,5", "line 1: cell 1,5 is off the 5 x 5 board"},
        {"swap -1,0 0,0", "line 1: cell -1,0 is off the 5 x 5 board"},
        {"swap 99999999999999999999,0 0,0", "line 1: cell 99999999999999999999,0 is off the 5 x 5 board"},
        {"swap 1,1", "line 1: swap needs two cells x,y x,y, got '1,1'"},
        {"swap 1,1 1,2 1,3", "line 1: swap needs two cells x,y x,y, got '1,1 1,2 1,3'"},
        {"swap 1;1 1,2", "line 1: swap needs two cells x,y x,y, got '1;1 1,2'"},
        {"swap 1, 1 1,2", "line 1: swap needs two cells x,y x,y, got '1, 1 1,2'"},
        {"prop bomb 1,1", "line 1: prop needs decrease, increase or hammer, got 'bomb'"},
        {"prop", "line 1: prop needs decrease, increase or hammer, got ''"},
        {"prop hammer 1,1 2,1", "line 1: prop needs one cell x,y after the prop, got 'hammer 1,1 2,1'"},
        {"prop hammer one", "line 1: prop needs one cell x,y after the prop, got 'hammer one'"},
        {"prop hammer 5,0", "line 1: cell 5,0 is off the 5 x 5 board"},
        {"key menu", "line 1: key needs back or home, got 'menu'"},
        {"key back home", "line 1: key needs back or home, got 'back home'"},
        {"wait", "line 1: wait needs seconds greater than 0 and at most 3600, got ''"},
        {"wait 0", "line 1: wait needs seconds greater than 0 and at most 3600, got '0'"},
        {"wait -1", "line 1: wait needs seconds greater than 0 and at most 3600, got '-1'"},
        {"wait 3600.5", "line 1: wait needs seconds greater than 0 and at most 3600, got '3600.5'"},
        {"wait nan", "line 1: wait needs seconds greater than 0 and at most 3600, got 'nan'"},
        {"wait 1e3", "line 1: wait needs seconds greater than 0 and at most 3600, got '1e3'"},
        {"view now", "line 1: view takes no arguments, got 'now'"},
        {"expect-screen", "line 1: expect-screen needs one screen name, got ''"},
        {"expect-screen Main UI", "line 1: expect-screen needs one screen name, got 'Main UI'"},
        {"tap", "line 1: tap needs an object path"},
        {"tap Main//Play", "line 1: tap path 'Main//Play' has an empty name"},
        {"tap /Main", "line 1: tap path '/Main' has an empty name"},
        {"tap Main/", "line 1: tap path 'Main/' has an empty name"},
        {"tap-button Play", "line 1: tap-button needs a title in double quotes, got 'Play'"},
        {"tap-button \"Play", "line 1: tap-button title is not closed"},
        {"tap-button \"Play\\\"", "line 1: tap-button title is not closed"},
        {"tap-button \"Pl\\nay\"", "line 1: tap-button title has an unknown escape '\\n'"},
        {"tap-button \"Play\" now", "line 1: tap-button has text after the title: 'now'"},
        {"tap-button \"\"", "line 1: tap-button title is empty"},
        {"tap-button-if-shown Claim", "line 1: tap-button-if-shown needs a title in double quotes, got 'Claim'"},
        {"type Email \"a\"", "line 1: type needs an input in double quotes, got 'Email \"a\"'"},
        {"type \"Email\"", "line 1: type needs a text in double quotes, got ''"},
        {"type \"Email\" me", "line 1: type needs a text in double quotes, got 'me'"},
        {"type \"Email\" \"me", "line 1: type text is not closed"},
        {"type \"\" \"me\"", "line 1: type input is empty"},
        {"type \"Email\" \"me\" now", "line 1: type has text after the text: 'now'"},
        {"type \"Em\\ail\" \"me\"", "line 1: type input has an unknown escape '\\a'"},
        {"submit \"Email\" \"me\"", "line 1: submit has text after the input: '\"me\"'"},
        {"submit", "line 1: submit needs an input in double quotes, got ''"},
        {"swap-merging 0", "line 1: swap-merging takes a count from 1 to 1000, got '0'"},
        {"swap-quiet 1001", "line 1: swap-quiet takes a count from 1 to 1000, got '1001'"},
        {"swap-quiet 99999999999", "line 1: swap-quiet takes a count from 1 to 1000, got '99999999999'"},
        {"swap-quiet -3", "line 1: swap-quiet takes a count from 1 to 1000, got '-3'"},
        {"@inf view", "line 1: time '@inf' is not a number of seconds"},
        {"@nan view", "line 1: time '@nan' is not a number of seconds"},
        {"@-1 view", "line 1: time '@-1' is not a number of seconds"},
        {"@1e3 view", "line 1: time '@1e3' is not a number of seconds"},
        {"@.5 view", "line 1: time '@.5' is not a number of seconds"},
        {"@5. view", "line 1: time '@5.' is not a number of seconds"},
        {"@ view", "line 1: time '@' is not a number of seconds"},
        {"@4000 view", "line 1: time @4000 is beyond one hour (3600 s)"},
        {"@" + std::string(400, '9') + " view",
         "line 1: time @999999999999999999999999999999999999999... is beyond one hour (3600 s)"},
        {"@3", "line 1: time @3 needs a command after it"},
        {"view\n@3  \t", "line 2: time @3 needs a command after it"},
        {"view\n\n@5 view\n@2 view", "line 4: time @2 is earlier than @5 on line 3"},
        {"@5 view\nview\n@4.999 view", "line 3: time @4.999 is earlier than @5 on line 1"},
        {longLine, "line 1: line is longer than 1000 bytes"},
        {"# " + longLine, "line 1: line is longer than 1000 bytes"},
        {"view\nview\x01", "line 2: line has a control character (0x01)"},
        {std::string("view\0", 5), "line 1: line has a control character (0x00)"},
        {"view\rview", "line 1: line has a control character (0x0d)"},
        {"expect-screen " + longName + " x",
         "line 1: expect-screen needs one screen name, got 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
    };
    for (const BadScript& bad : cases) {
        // Cut to 80 characters, because some of these scripts are over a thousand bytes long.
        SCOPED_TRACE(bad.text.substr(0, 80));
        const ScriptParseResult result = PlayScripts::ParseScript(bad.text);
        // Fatal, because the message is read through the optional on the next line.
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->Text(), bad.error);
        // Lines before the faulty one are dropped too: "view" followed by a "view" with a control
        // character gives no commands, although its first line is good.
        EXPECT_TRUE(result.script.commands.empty());
    }
}

// Mixes both kinds of line ending in one script and ends without a line break.
TEST(PlayScriptTest, KeepsLineNumbersAndTimesOverCommentsBlankLinesAndCrlf) {
    const ScriptParseResult result = PlayScripts::ParseScript(
        "# boot and play\r\n"
        "\r\n"
        "@2 expect-screen MainUI\r\n"
        "   # a comment after blanks\n"
        "tap-button \"# Play\"\n"
        "\t\n"
        "@2 swap 1,1 1,2\n"
        "view\n"
        "@7.5 key home");
    ASSERT_FALSE(result.error) << result.error->Text();
    const std::vector<ScriptCommand>& commands = result.script.commands;
    // Nine lines less the four without a command. The check is fatal because the list is indexed
    // below.
    ASSERT_EQ(commands.size(), 5u);

    // Only the fields that depend on the place in the script; the arguments are checked for a few
    // commands after the loop.
    struct Expected {
        int line;
        Kind kind;
        std::optional<double> at;
    };
    // The untimed commands keep an empty time and do not take over the one before them.
    const std::vector<Expected> expected = {
        {3, Kind::ExpectScreen, 2}, {5, Kind::TapButton, std::nullopt},
        {7, Kind::Swap, 2},         {8, Kind::View, std::nullopt},
        {9, Kind::Key, 7.5},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(commands[i].line, expected[i].line);
        EXPECT_EQ(commands[i].kind, expected[i].kind);
        EXPECT_EQ(commands[i].at, expected[i].at);
    }
    // This line ended in a carriage return and line feed, and neither may be left in the name.
    EXPECT_EQ(commands[0].text, "MainUI");
    // A # inside the quotes belongs to the title; only one that begins the line, after any blanks,
    // makes a comment.
    EXPECT_EQ(commands[1].text, "# Play");
    EXPECT_EQ(commands[4].key, ScriptKey::Home);
}

// A script without commands is valid. Since a faulty script also has an empty list, the error is
// what tells the two apart.
TEST(PlayScriptTest, AScriptOfNothingButCommentsHasNoCommands) {
    // The texts are an empty script, bare line breaks, comments with and without blanks before
    // them, and a single Windows line ending.
    for (const char* text : {"", "\n\n", "# only a comment\n  # and another", "\r\n"}) {
        SCOPED_TRACE(text);
        const ScriptParseResult result = PlayScripts::ParseScript(text);
        EXPECT_FALSE(result.error);
        EXPECT_TRUE(result.script.commands.empty());
    }
}

}  // namespace
}  // namespace ProjectApp

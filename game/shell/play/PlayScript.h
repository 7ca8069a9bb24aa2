#pragma once
// A play script in its parsed form, and its parser (docs/play-script.md).
//
// A script is a list of commands in the order of their lines; each carries
// the line it came from (from 1, skipped lines counted), its optional time
// and its arguments as typed fields. Which fields a command uses depends on
// its kind (see ScriptCommand); the others keep their defaults.
//
// ParseScript reads any text in one pass and never throws: the first line
// that is wrong gives an error "line <n>: <reason>" and an empty script.
// Lines are bounded (MaxLineBytes), so are times and waits (MaxSeconds); a
// time is finite by its grammar, and times never decrease. Quoted input in an
// error is cut to ShownInputBytes, so an error text stays short.
// Pure data: no engine, no thread of its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/BoardCell.h"
#include "game/board/PropType.h"

namespace ProjectApp {

enum class ScriptCommandKind {
    Tap,           // objectPath
    TapIfShown,    // objectPath; nothing when it is not there or not visible
    TapButton,     // text: the button's title
    TapButtonIfShown,  // text: the button's title; nothing when none is shown
    Swap,          // cell into otherCell, neighbours on the board
    SwapMerging,   // count swaps, each one that makes a group when the board has one
    SwapQuiet,     // count swaps that merge nothing, fewer when health runs out first
    Prop,          // prop on cell
    PropButton,    // prop: its button alone (picks it, or opens the prop window when none is left)
    Key,           // key
    Wait,          // seconds
    View,          // no arguments
    ExpectScreen,  // text: the screen's name
    TypeText,      // text: the input's name (its prompt, or the text before it); typed: what it is to hold
    SubmitInput,   // text: the input's name
};

enum class ScriptKey { Back, Home };

struct ScriptCommand {
    int line = 0;              // 1 for the first line of the text
    std::optional<double> at;  // virtual seconds from the script's start
    ScriptCommandKind kind = ScriptCommandKind::View;
    std::vector<std::string> objectPath;  // Tap: the names from the UI root, none empty
    std::string text;                     // TapButton: the title; ExpectScreen: the name; TypeText, SubmitInput: the input
    std::string typed;                    // TypeText: the text typed, which may be empty
    BoardCell cell;                       // Swap: the cell slid from; Prop: the target
    BoardCell otherCell;                  // Swap: the neighbour slid into
    PropType prop = PropType::Decrease;   // Prop, PropButton
    ScriptKey key = ScriptKey::Back;      // Key
    double seconds = 0;                   // Wait: greater than 0, at most MaxSeconds
    int count = 1;                        // SwapMerging, SwapQuiet: 1 to MaxSwapCount

    friend bool operator==(const ScriptCommand&, const ScriptCommand&) = default;
};

struct ScriptError {
    int line = 0;
    std::string reason;
    // "line 7: <reason>".
    std::string Text() const;
};

struct PlayScript {
    static constexpr size_t MaxLineBytes = 1000;
    static constexpr double MaxSeconds = 3600;
    static constexpr size_t ShownInputBytes = 40;
    static constexpr int MaxSwapCount = 1000;

    std::vector<ScriptCommand> commands;
};

struct ScriptParseResult {
    PlayScript script;  // empty when error is set
    std::optional<ScriptError> error;
};

namespace PlayScripts {

ScriptParseResult ParseScript(std::string_view text);

}  // namespace PlayScripts
}  // namespace ProjectApp

#pragma once
// What the terminal's keys and mouse mean for the game, kept apart from the
// terminal library so that it can be checked on its own.
//
// Input arrives as neutral records (a key, or a mouse report on a cell of the
// picture) and leaves as actions: touch press, move and release on a cell,
// Back, Home, Quit. The mouse is the finger: a press, the drag while it is
// down, the release. A click that arrives whole (a terminal that reports no
// separate press and release) becomes a press now and a release on the next
// frame, as does Enter or Space at the cursor, so the host always runs a
// frame between them. A press reported again while the mouse is down (some
// terminals report a drag so) moves the touch. Releases without a press are
// dropped, so the host never sees a lone release.
//
// The cursor is a cell of the grid (the picture's area), kept inside the
// grid, also when the grid shrinks. It moves to the places the picture says
// the keys reach (engine::KeyStops, given again whenever the picture may have
// changed):
// - Tab and Shift-Tab step forward and back through the pressable entries
//   (the front window's first), wrapping at the ends; from a cell that is none of
//   them Tab goes to the first and Shift-Tab to the last.
// - An arrow steps to the nearest arrow place in its direction: for Up and
//   Down the nearest row above or below, then the nearest column in it; for
//   Left and Right the nearest column on the cursor's row, or else the
//   nearest row, then column, on that side. Without a place on that side
//   the cursor stays. Without any arrow places (no board drawn) an arrow
//   moves the cursor one cell.
// - A number key moves the cursor to that numbered entry and presses it
//   there; a number with no entry does nothing.
// Mouse cells outside the grid are pulled to its nearest cell, and a press
// outside it (on the help line) is dropped.
//
// While a text input is typed into (SetTyping, as the driver says), the keys
// type: a key that types a character (its text: letters, digits, the
// game's single-letter keys and Space among them) adds it (Type), Backspace
// takes the last one off (Erase), Enter submits the input (Submit) and Esc
// ends the typing keeping the text (StopTyping); Tab, Shift-Tab and the
// arrows end the typing and then move the cursor as always. Pure: no
// terminal, no engine host.

#include <string>
#include <utility>
#include <vector>

#include "engine/display/KeyStops.h"
#include "engine/display/TextScreen.h"

namespace app {

// Cancel is Esc; Character a key that means nothing to the game but types.
enum class TerminalKey { Up, Down, Left, Right, Next, Previous, Press, Number, Back, Home, Quit, Cancel, Character };

// A key as the game reads it; number is 1..9 for TerminalKey::Number; text
// the character it types into a text input (UTF-8), empty for a key that
// types none (Enter, Backspace, the arrows).
struct KeyPress {
    KeyPress(TerminalKey pressed, int digit = 0, std::string typed = {})
        : key(pressed), number(digit), text(std::move(typed)) {}
    TerminalKey key;
    int number;
    std::string text;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

enum class MouseChange { Pressed, Moved, Released, Clicked };

struct MouseReport {
    MouseChange change = MouseChange::Moved;
    engine::TextCell cell;
};

enum class TerminalActionKind { TouchPress, TouchMove, TouchRelease, Back, Home, Quit, Type, Erase, Submit, StopTyping };

struct TerminalAction {
    TerminalActionKind kind = TerminalActionKind::Quit;
    engine::TextCell cell;  // for the touch actions
    std::string text = {};  // for Type: what is typed
    friend bool operator==(const TerminalAction&, const TerminalAction&) = default;
};

class TerminalInput {
public:
    // The grid the picture fills; the cursor starts at its centre.
    TerminalInput(int cols, int rows);

    // A new grid size (the terminal was resized): the cursor stays inside it.
    void SetGrid(int cols, int rows);
    // Where the keys lead in the picture as it is drawn now.
    void SetStops(engine::KeyStops stops) { stops_ = std::move(stops); }
    // Whether a text input is typed into now.
    void SetTyping(bool typing) { typing_ = typing; }
    bool typing() const { return typing_; }

    std::vector<TerminalAction> OnKey(KeyPress key);
    std::vector<TerminalAction> OnMouse(const MouseReport& report);
    // Called once before each host frame: the releases due on this frame.
    std::vector<TerminalAction> NextFrame();

    engine::TextCell cursor() const { return cursor_; }
    // Whether a touch is down (from the mouse or a key press not yet released).
    bool touchDown() const { return down_ != DownBy::Nothing; }

private:
    // Who holds the touch that is down, so that only its own release ends it.
    enum class DownBy { Nothing, Mouse, Tap };

    engine::TextCell Clamp(engine::TextCell cell) const;
    bool Inside(engine::TextCell cell) const;
    // The cursor moved one step by an arrow key.
    engine::TextCell ArrowStep(TerminalKey arrow) const;
    // The cursor moved by Tab (forward) or Shift-Tab.
    engine::TextCell TabStep(TerminalKey direction) const;
    // A press now with its release on the next frame; a touch still down is
    // released first, where it last was.
    void Tap(engine::TextCell cell, std::vector<TerminalAction>& out);
    // What a key does while typing; false when it ends the typing and then acts as always.
    bool OnTypingKey(const KeyPress& key, std::vector<TerminalAction>& out);

    int cols_;
    int rows_;
    engine::TextCell cursor_;
    engine::KeyStops stops_;
    DownBy down_ = DownBy::Nothing;
    engine::TextCell downCell_;
    bool releaseDue_ = false;
    bool typing_ = false;
};

}  // namespace app

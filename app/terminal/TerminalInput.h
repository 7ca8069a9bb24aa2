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
// The cursor is a cell of the grid (the picture's area), moved by the arrow
// keys and kept inside the grid, also when the grid shrinks. Mouse cells
// outside the grid are pulled to its nearest cell, and a press outside it
// (on the help line) is dropped. Pure: no terminal, no engine host.

#include <vector>

#include "engine/display/TextScreen.h"

namespace app {

enum class TerminalKey { Up, Down, Left, Right, Press, Back, Home, Quit };

enum class MouseChange { Pressed, Moved, Released, Clicked };

struct MouseReport {
    MouseChange change = MouseChange::Moved;
    engine::TextCell cell;
};

enum class TerminalActionKind { TouchPress, TouchMove, TouchRelease, Back, Home, Quit };

struct TerminalAction {
    TerminalActionKind kind = TerminalActionKind::Quit;
    engine::TextCell cell;  // for the touch actions
    friend bool operator==(const TerminalAction&, const TerminalAction&) = default;
};

class TerminalInput {
public:
    // The grid the picture fills; the cursor starts at its centre.
    TerminalInput(int cols, int rows);

    // A new grid size (the terminal was resized): the cursor stays inside it.
    void SetGrid(int cols, int rows);

    std::vector<TerminalAction> OnKey(TerminalKey key);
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
    // A press now with its release on the next frame; a touch still down is
    // released first, where it last was.
    void Tap(engine::TextCell cell, std::vector<TerminalAction>& out);

    int cols_;
    int rows_;
    engine::TextCell cursor_;
    DownBy down_ = DownBy::Nothing;
    engine::TextCell downCell_;
    bool releaseDue_ = false;
};

}  // namespace app

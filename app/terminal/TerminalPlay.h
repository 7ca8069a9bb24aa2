#pragma once
// Terminal play: the engine host run on the real clock in a terminal, its
// screen drawn with ncurses, the mouse and keys turned into its touches and
// keys.
//
// Run takes over the terminal (standard input and output must be one), runs
// the host's frames at its target frame rate (60 unless set) with the real
// time between them, and reads the terminal's input before each frame. The
// picture fills all rows but the last, which holds the help line; it is asked
// for at most redrawsPerSecond times a second and drawn only when it, the
// cursor or the terminal's size changed. The cursor cell shows in reverse.
// A terminal smaller than kMinCols x kMinRows (the smallest picture and its
// help line) shows only the line "terminal too small: need at least 40x13"
// on its middle row.
//
// Mouse: press, drag and release are the finger, at what the pressed cell
// shows (cellToTouch): a press and release on a button's entry taps it; on
// the board's cells press-and-press or press-and-slide swaps and long presses
// work. Keys (TerminalInput, TerminalKeys): Tab and Shift-Tab step through
// the pressable entries, arrows move on the board, the number keys press
// the numbered entries, Enter or Space tap at the cursor, b or Backspace is
// Back, h is Home, q quits; the keys' places (keyStops) are asked for again
// before each key is taken. A tap on a text input types into it
// (TerminalDriver): the keys type their characters (read as wide
// characters in the terminal's locale, UTF-8 when it names none), Backspace
// erases, Enter submits, Esc ends it; meanwhile the help line is
// typingHelpLine and the picture is drawn again after every key.
// The mouse needs a terminal with xterm mouse reporting (the library's own
// mode for presses and releases, with button-event tracking, mode 1002, for
// the drag); without one the keys still tap at the cursor.
// While the application is away on Home no frames run (unless it runs in
// the background); the first frame after gets the real time that passed.
// Run ends when the host has quit: on q, on SIGINT or SIGTERM, or when the
// game asks. The terminal is given back on every way out, an exception
// included, and the signal handlers that were there before are put back.
// While the screen is up the engine log does not write to standard error (it
// would tear the picture); its error lines are printed once the terminal is
// given back. Returns the frames run; 0, with an error line, when there is no
// terminal or no picture. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "app/terminal/TerminalDriver.h"
#include "engine/display/KeyStops.h"
#include "engine/display/TextScreen.h"

namespace engine {
class GuiObject;
class Host;
}

namespace app {

struct TerminalPlayOptions {
    // The whole picture for a grid of cols x rows characters, one string a
    // row, marking the text input typed into (null: none): the app passes
    // the game's (UI root and board band).
    std::function<std::vector<std::string>(int cols, int rows, const engine::GuiObject* typingInto)> picture;
    double redrawsPerSecond = 5;
    // What a cell's touch lands on; empty: the UI objects of the picture's
    // own layout (engine::PictureTouch), no world. The app passes the game's
    // (UI objects and the board's cells).
    CellToTouch cellToTouch;
    // Where the keys lead in the same picture; empty: nowhere (the arrows
    // move the cursor a cell at a time, Tab and the number keys do nothing).
    std::function<engine::KeyStops(int cols, int rows)> keyStops;
    // How long Home keeps the application in the background.
    double homeAwaySeconds = TerminalDriver::kDefaultAwaySeconds;
    std::string helpLine = "mouse/enter: press  tab: next  arrows: move  b: back  h: home  q: quit";
    // The help line while a text input is typed into.
    std::string typingHelpLine = "typing: enter: submit  esc: done  backspace: erase  tab: leave";
};

namespace TerminalPlay {

// The smallest terminal: the smallest picture and the help line under it.
inline constexpr int kMinCols = engine::TextScreen::kMinCols;
inline constexpr int kMinRows = engine::TextScreen::kMinRows + 1;

int Run(engine::Host& host, const TerminalPlayOptions& options);

}  // namespace TerminalPlay
}  // namespace app

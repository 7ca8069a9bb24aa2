#pragma once
// The terminal's key codes (as the curses library reads them) by what they
// do in the game: arrows move the cursor, Tab and Shift-Tab step through the
// pressable entries, the number keys 1 to 9 press the picture's
// numbered entries (the props), Enter, Return and Space tap at the cursor,
// b or Backspace (sent as the key, DEL or ^H) is Back, h is Home and q
// quits; letters in either case. Any other code does nothing. The curses
// header stays in the source file, so callers see plain ints.

#include <optional>

#include "app/terminal/TerminalInput.h"

namespace app::TerminalKeys {

std::optional<KeyPress> FromCode(int code);

}  // namespace app::TerminalKeys

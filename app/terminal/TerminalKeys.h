#pragma once
// The terminal's key codes (as the curses library reads them) by what they
// do in the game: arrows move the cursor, Enter, Return and Space tap at it,
// b or Backspace (sent as the key, DEL or ^H) is Back, h is Home and q quits;
// letters in either case. Any other code does nothing. The curses header
// stays in the source file, so callers see plain ints.

#include <optional>

#include "app/terminal/TerminalInput.h"

namespace app::TerminalKeys {

std::optional<TerminalKey> FromCode(int code);

}  // namespace app::TerminalKeys

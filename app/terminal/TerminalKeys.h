#pragma once
// The terminal's key codes (as the curses library reads them) by what they
// do in the game: arrows move the cursor, Tab and Shift-Tab step through the
// pressable entries, the number keys 1 to 9 press the picture's
// numbered entries (the props), Enter, Return and Space tap at the cursor,
// b or Backspace (sent as the key, DEL or ^H) is Back, h is Home and q
// quits; letters in either case. Any other code does nothing. The curses
// header stays in the source file, so callers see plain ints.
//
// FromRead reads what the library's wide-character read gives (a function
// key's code, or a character): the key as above, with the character it
// types into a text input as its UTF-8 text (any printable character,
// Space, the digits and the game's letter keys among them; Esc is Cancel,
// a printable key the game gives no job Character). Control characters
// other than those above, and codes that are no character, give nothing.

#include <cstdint>
#include <optional>

#include "app/terminal/TerminalInput.h"

namespace app::TerminalKeys {

std::optional<KeyPress> FromCode(int code);
// functionKey: the read gave a key code (the library's KEY_CODE_YES), else a character.
std::optional<KeyPress> FromRead(bool functionKey, std::uint32_t code);

}  // namespace app::TerminalKeys

#include "app/terminal/TerminalKeys.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace app::TerminalKeys {

std::optional<KeyPress> FromCode(int code) {
    if (code >= '1' && code <= '9') return KeyPress(TerminalKey::Number, code - '0');
    switch (code) {
        case KEY_UP:
            return TerminalKey::Up;
        case KEY_DOWN:
            return TerminalKey::Down;
        case KEY_LEFT:
            return TerminalKey::Left;
        case KEY_RIGHT:
            return TerminalKey::Right;
        case '\t':
            return TerminalKey::Next;
        case KEY_BTAB:
            return TerminalKey::Previous;
        case '\n':
        case '\r':
        case ' ':
        case KEY_ENTER:
            return TerminalKey::Press;
        case 'b':
        case 'B':
        case KEY_BACKSPACE:
        case 127:  // Backspace sent as DEL
        case 8:    // Backspace sent as ^H
            return TerminalKey::Back;
        case 'h':
        case 'H':
            return TerminalKey::Home;
        case 'q':
        case 'Q':
            return TerminalKey::Quit;
        default:
            return std::nullopt;
    }
}

}  // namespace app::TerminalKeys

/*
 * Translates a curses read in two steps: FromRead separates function keys from characters and
 * attaches the typed text, and FromCode gives a code its job in the game. An empty result means
 * the key is ignored.
 */
#include "app/terminal/TerminalKeys.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include <string>

namespace app::TerminalKeys {

namespace {

constexpr std::uint32_t kEscape = 27;
constexpr std::uint32_t kDelete = 127;

// A character that shows: not a control character (C0, DEL, C1), not a
// surrogate half, within Unicode.
bool Printable(std::uint32_t code) {
    return code >= 0x20 && code != kDelete && !(code >= 0x80 && code < 0xa0) && !(code >= 0xd800 && code < 0xe000) &&
           code <= 0x10ffff;
}

// Expects a code that Printable has accepted, as it checks no range itself. U+20AC takes the
// three-byte branch and gives 0xe2 0x82 0xac.
std::string Utf8(std::uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
    return out;
}

}  // namespace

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

std::optional<KeyPress> FromRead(bool functionKey, std::uint32_t code) {
    // The bound is tested while the code is still unsigned, so the cast to int cannot turn a huge
    // value negative.
    if (functionKey) return code <= static_cast<std::uint32_t>(KEY_MAX) ? FromCode(static_cast<int>(code)) : std::nullopt;
    if (code == kEscape) return KeyPress(TerminalKey::Cancel);
    // Tab, Enter and Backspace as control characters keep their job but get no text, so that while
    // typing they act instead of adding a character.
    if (!Printable(code)) return code < 0x80 ? FromCode(static_cast<int>(code)) : std::nullopt;
    // Characters from 0x80 up must not reach FromCode, since curses numbers its function keys in
    // the same range: U+0102 is 258, which ncurses also uses for KEY_DOWN.
    const std::optional<KeyPress> game = code < 0x80 ? FromCode(static_cast<int>(code)) : std::nullopt;
    KeyPress key = game.value_or(KeyPress(TerminalKey::Character));
    // The job and the text travel together: b leaves as Back with the text "b", and TerminalInput
    // picks one by whether an input is being typed into.
    key.text = Utf8(code);
    return key;
}

}  // namespace app::TerminalKeys

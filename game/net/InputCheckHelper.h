#pragma once
// Checks of what a player types into the screens' text inputs: a plain text
// (a name or a game ID), a blank input and an e-mail address. Texts are
// UTF-8; white space is every Unicode white-space character (the ASCII ones,
// the no-break space, the typographic spaces, the ideographic space a CJK
// keyboard types, the line and paragraph separators), so a text that shows
// nothing to the player is blank. A manager singleton without state; main
// thread only.
//
// An e-mail address is valid when it is one local part, one "@" and one
// domain, with no white space or character outside printable ASCII anywhere:
// - the local part is 1 to 64 characters of letters, digits and
//   !#$%&'*+/=?^_`{|}~.- with no dot at either end and no two dots together;
// - the domain is at most 253 characters of two or more labels joined by
//   dots, each label 1 to 63 letters, digits or "-" and no "-" at either end,
//   the last label two or more letters.
// The check is of the form only: nothing is looked up.

#include <string_view>

#include "framework/core/Singleton.h"

namespace ProjectApp {

class InputCheckHelper : public ZendricCore::BaseMgr<InputCheckHelper> {
public:
    static constexpr size_t kMaxLocalPart = 64;
    static constexpr size_t kMaxDomain = 253;
    static constexpr size_t kMaxLabel = 63;

    // True when the text holds no "@" and something besides white space.
    bool IsValidText(std::string_view text) const;
    // True when the text is empty or white space only.
    bool IsBlank(std::string_view text) const;
    // True when the text has the form of an e-mail address (see above).
    bool IsValidEmail(std::string_view text) const;

    // What a value typed twice (an account, a game ID) comes to: Blank when
    // either entry is blank, NotEqual when they differ at all (exactly, letter
    // case included, no trimming), else Accepted.
    enum class TypedTwice { Accepted, Blank, NotEqual };
    TypedTwice CheckTypedTwice(std::string_view first, std::string_view again) const;

    // The text without the white space at both ends.
    static std::string_view Trim(std::string_view text);
};

}  // namespace ProjectApp

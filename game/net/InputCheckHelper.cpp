/*
 * Checks typed text by scanning its bytes, without locale or regular expressions. The blank and
 * plain-text checks rest on Trim, which peels known UTF-8 white-space sequences off both ends. The
 * e-mail check splits the text at its single "@" and hands the halves to IsLocalPart and IsDomain,
 * the latter checking each label through IsLabel. Everything works on views of the caller's text
 * and copies nothing.
 */
#include "game/net/InputCheckHelper.h"

#include <algorithm>

namespace ProjectApp {

namespace {

// Every white-space character, encoded in UTF-8: the ASCII ones, the next
// line, the no-break and the typographic spaces, the line and paragraph
// separators and the ideographic space of East Asian keyboards.
constexpr std::string_view kWhiteSpace[] = {
    " ", "\t", "\n", "\v", "\f", "\r",
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};
constexpr std::string_view kLocalPartSigns = "!#$%&'*+/=?^_`{|}~.-";

// Fixed ranges instead of isalpha keep the answer independent of the locale and refuse every byte
// of a multi-byte UTF-8 character.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLocalPart(std::string_view part) {
    if (part.empty() || part.size() > InputCheckHelper::kMaxLocalPart) return false;
    // front() and back() need a non-empty part, which the line above ensures.
    if (part.front() == '.' || part.back() == '.' || part.find("..") != std::string_view::npos) return false;
    return std::all_of(part.begin(), part.end(), [](char c) {
        return IsAsciiLetter(c) || IsAsciiDigit(c) || kLocalPartSigns.find(c) != std::string_view::npos;
    });
}

bool IsLabel(std::string_view label) {
    if (label.empty() || label.size() > InputCheckHelper::kMaxLabel) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    return std::all_of(label.begin(), label.end(),
                       [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-'; });
}

bool IsDomain(std::string_view domain) {
    if (domain.size() > InputCheckHelper::kMaxDomain) return false;
    const size_t lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos) return false;
    const std::string_view top = domain.substr(lastDot + 1);
    if (top.size() < 2 || !std::all_of(top.begin(), top.end(), IsAsciiLetter)) return false;
    size_t start = 0;
    // Walks the labels; min turns "not found" into the end of the text. "a.com" (size 5) checks
    // "a" at 0 and "com" at 2, then start becomes 6 and the loop ends. In "a..com" the empty
    // middle label fails.
    while (start <= domain.size()) {
        const size_t dot = std::min(domain.find('.', start), domain.size());
        if (!IsLabel(domain.substr(start, dot - start))) return false;
        start = dot + 1;
    }
    return true;
}

// The length of the white-space character that opens (or closes) the text; 0 when none does.
size_t LeadingWhiteSpace(std::string_view text) {
    for (std::string_view space : kWhiteSpace) {
        // No entry is a prefix of another, so the order of the table doesn't affect the match.
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}
size_t TrailingWhiteSpace(std::string_view text) {
    for (std::string_view space : kWhiteSpace) {
        if (text.ends_with(space)) return space.size();
    }
    return 0;
}

}  // namespace

// Each pass removes one whole character, so a multi-byte space is never split. The result points
// into the caller's text and must not outlive it.
std::string_view InputCheckHelper::Trim(std::string_view text) {
    while (const size_t length = LeadingWhiteSpace(text)) text.remove_prefix(length);
    while (const size_t length = TrailingWhiteSpace(text)) text.remove_suffix(length);
    return text;
}

bool InputCheckHelper::IsValidText(std::string_view text) const {
    return text.find('@') == std::string_view::npos && !IsBlank(text);
}

bool InputCheckHelper::IsBlank(std::string_view text) const {
    return Trim(text).empty();
}

InputCheckHelper::TypedTwice InputCheckHelper::CheckTypedTwice(std::string_view first,
                                                               std::string_view again) const {
    // Blank is decided first: an empty entry against "abc" is Blank, not NotEqual, while "abc"
    // against "abc " is NotEqual.
    if (IsBlank(first) || IsBlank(again)) return TypedTwice::Blank;
    return first == again ? TypedTwice::Accepted : TypedTwice::NotEqual;
}

bool InputCheckHelper::IsValidEmail(std::string_view text) const {
    const size_t at = text.find('@');
    // Exactly one "@" may occur; a second anywhere refuses the text before either half is
    // examined.
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    // With "@" as the last character the domain is an empty view, which IsDomain refuses for want
    // of a dot.
    return IsLocalPart(text.substr(0, at)) && IsDomain(text.substr(at + 1));
}

}  // namespace ProjectApp

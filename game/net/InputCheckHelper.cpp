#include "game/net/InputCheckHelper.h"

#include <algorithm>

namespace ProjectApp {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
constexpr std::string_view kLocalPartSigns = "!#$%&'*+/=?^_`{|}~.-";

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLocalPart(std::string_view part) {
    if (part.empty() || part.size() > InputCheckHelper::kMaxLocalPart) return false;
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
    while (start <= domain.size()) {
        const size_t dot = std::min(domain.find('.', start), domain.size());
        if (!IsLabel(domain.substr(start, dot - start))) return false;
        start = dot + 1;
    }
    return true;
}

}  // namespace

std::string_view InputCheckHelper::Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

bool InputCheckHelper::IsValidText(std::string_view text) const {
    return text.find('@') == std::string_view::npos && !IsBlank(text);
}

bool InputCheckHelper::IsBlank(std::string_view text) const {
    return Trim(text).empty();
}

InputCheckHelper::TypedTwice InputCheckHelper::CheckTypedTwice(std::string_view first,
                                                               std::string_view again) const {
    if (IsBlank(first) || IsBlank(again)) return TypedTwice::Blank;
    return first == again ? TypedTwice::Accepted : TypedTwice::NotEqual;
}

bool InputCheckHelper::IsValidEmail(std::string_view text) const {
    const size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    return IsLocalPart(text.substr(0, at)) && IsDomain(text.substr(at + 1));
}

}  // namespace ProjectApp

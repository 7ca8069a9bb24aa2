/*
 * Stops at the first byte outside the ASCII digits and letters: "Ab1" gives false, "a_b" gives
 * true.
 */
#include "framework/util/text/StringCaseUtil.h"

#include <algorithm>

namespace ZendricCore::StringCaseUtil {

bool ContainsNonAlphanumeric(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return !((lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'z'));
    });
}

}  // namespace ZendricCore::StringCaseUtil

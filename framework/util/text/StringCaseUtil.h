#pragma once
// Character-class tests of texts such as account names and codes. The tests
// use ASCII letter cases, the same on every device whatever its locale.

#include <string_view>

namespace ZendricCore::StringCaseUtil {

// True when the lower-cased text holds a character that is neither a digit
// 0 to 9 nor a letter a to z (any byte outside ASCII counts); false for the
// empty text.
bool ContainsNonAlphanumeric(std::string_view text);

}  // namespace ZendricCore::StringCaseUtil

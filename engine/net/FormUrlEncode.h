#pragma once
// Text as a value of an HTML form sent as application/x-www-form-urlencoded.

#include <string>
#include <string_view>

namespace engine {

// The text's bytes with A-Z, a-z, 0-9 and "*-._" kept, a space written as "+"
// and every other byte (UTF-8 ones one by one) as "%XX" in upper-case hex.
std::string FormUrlEncode(std::string_view text);

}  // namespace engine

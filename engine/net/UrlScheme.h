#pragma once
// The scheme of an address, read as RFC 3986 defines it.

#include <string>
#include <string_view>

namespace engine {

// The scheme in lower case (schemes do not depend on case): a letter, then
// letters, digits, "+", "-" or ".", up to the first ":". Empty when the
// address does not start with one.
std::string UrlScheme(std::string_view url);

}  // namespace engine

#pragma once
// The form in which a network address is written to the log.

#include <string>
#include <string_view>

namespace engine {

// The address as log lines show it: only "scheme://host[:port]", the scheme
// and host in lower case, followed by "/…" when the address went on with a
// path, a query or a fragment. User names, passwords, paths, queries and
// fragments may hold tokens and never appear. Text that cannot be read as
// such an address becomes "(an address of N characters)".
std::string LoggedAddress(std::string_view url);

}  // namespace engine

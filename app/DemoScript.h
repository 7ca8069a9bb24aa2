#pragma once
// The demo the client plays when it is not run in a terminal: the play script
// app/demo.play, built into the executable.

#include <string_view>

namespace app {

std::string_view DemoScript();

}  // namespace app

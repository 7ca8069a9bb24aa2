#pragma once
// Where the watermark reads the player's invite code. The code belongs to the
// stored login reply, which the login models own; they install a query here
// when they start and clear it when they stop. Until then, and after, the code
// is the empty text. Main thread only.

#include <functional>
#include <string>

namespace ProjectApp::InviteCodeProvider {

using Query = std::function<std::string()>;

// Installs the query; an empty one uninstalls it.
void Install(Query query);
// The installed query's answer, or the empty text without one.
std::string GetInviteCode();

}  // namespace ProjectApp::InviteCodeProvider

#pragma once
// The presentation managers of the manager list, added right after the game's
// own managers (GameBootstrap::RegisterManagers) so that they start after
// them. A manager already in the list is skipped. Main thread only.

namespace ProjectApp::AppResourceRegister {

void RegisterManagers();

}  // namespace ProjectApp::AppResourceRegister

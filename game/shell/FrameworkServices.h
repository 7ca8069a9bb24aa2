#pragma once
// What the framework's own managers leave to the assembled game: the scene
// switch closes the screens marked to close on it (the screen manager), the
// audio manager loads the clips it has not cached through the current scene's
// loader, so they land in the resource manager's shared cache (the shared
// loader while no scene is current), and a configuration table hands its file
// to the resource manager's release once its group is parsed.
// Each is looked up when asked, so it follows whichever managers the current
// run has, and does nothing while they are not there. Installed at every
// enabling of the application. Main thread only.

namespace ProjectApp::FrameworkServices {

void Install();

}  // namespace ProjectApp::FrameworkServices

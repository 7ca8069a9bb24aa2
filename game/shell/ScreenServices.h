#pragma once
// The services the screen layer asks of the modules above it: the button
// texts in the player's language (from the language controller) and the
// invite code the test-server watermark shows (from the player information).
// Each is looked up when asked, so it follows whichever controller the current
// run has; both read as their neutral values until those modules are there.
// Installed at every enabling of the application. Main thread only.

namespace ProjectApp::ScreenServices {

void Install();

}  // namespace ProjectApp::ScreenServices

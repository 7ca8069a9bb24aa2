#pragma once
// The services the screen layer asks of the modules above it: the button
// texts in the player's language (from the language controller), the invite
// code the test-server watermark shows (from the player information), and the
// game flow's reward side behind the top bar's combo reward and the popups'
// seasonal pieces and cash effect, and the popups' rewarded-video event (from
// the analytics controller).
// Each is looked up when asked, so it follows whichever controller the current
// run has; each reads as its neutral value until those modules are there.
// Installed at every enabling of the application. Main thread only.

namespace ProjectApp::ScreenServices {

void Install();

}  // namespace ProjectApp::ScreenServices

#pragma once
// The texts and toasts of the in-game screens: a Language key's text in the
// current language (the key itself while the language controller is not
// running), and a toast through the current platform channel (nothing
// without one). Main thread only.

#include <string>

namespace ProjectApp::ScreenText {

std::string Get(const std::string& key);
// Shows the key's text as a channel toast.
void ToastKey(const std::string& key);

}  // namespace ProjectApp::ScreenText

#pragma once
// The start-up's own texts in the player's words. The content step writes its
// progress texts and its download question in the framework's language
// (Chinese), as they also go to the log; the loading screen and the question
// window show them in the game's language instead, and the launch steps,
// which the start-up reports by their names ("ConnectLogin"), as what they do
// ("Connecting to the server..."). A text the table does not know is shown as
// it is.

#include <string>
#include <string_view>

namespace ProjectApp::LaunchTexts {

// The shown form of one start-up text, e.g. "资源更新中..." -> "Updating the content...",
// "检测到有2K资源更新，是否更新？" -> "A content update of 2K is ready. Update now?".
std::string ForPlayer(std::string_view text);

}  // namespace ProjectApp::LaunchTexts

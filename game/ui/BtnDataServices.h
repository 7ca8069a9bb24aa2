#pragma once
// What dialog buttons (BtnData) need from modules built above the screens:
// the text of a Language key in the current language, installed by the
// language controller, and the rewarded video, installed by the channel
// manager. Their owners install them when they start and clear them when they
// stop (Reset clears both, for tests and shutdown).
//
// Without a language service a key stays as it is. Without a video service a
// video request is logged as an error and answered as failed, so that no
// reward is given without a video.

#include <functional>
#include <string>

namespace ProjectApp::BtnDataServices {

// The text of a Language key in the current language.
inline std::function<std::string(const std::string& key)> GetText;
// Plays a rewarded video for the placement (empty: none) and later calls
// back on the main thread with true when it was watched to the end.
inline std::function<void(const std::string& placement, std::function<void(bool success)> onResult)>
    ShowRewardVideo;

void Reset();

// The key's text through GetText, or the key itself without the service.
std::string TextOf(const std::string& key);
// Asks ShowRewardVideo; without the service logs the error and answers false at once.
void RequestRewardVideo(const std::string& placement, std::function<void(bool success)> onResult);

}  // namespace ProjectApp::BtnDataServices

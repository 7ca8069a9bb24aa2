/*
 * Passes text lookups and rewarded-video requests to two replaceable function slots, with a
 * fallback answer while a slot is empty.
 */
#include "game/ui/BtnDataServices.h"

#include <utility>

#include "framework/core/LogUtil.h"

namespace ProjectApp::BtnDataServices {

void Reset() {
    GetText = nullptr;
    ShowRewardVideo = nullptr;
}

std::string TextOf(const std::string& key) {
    return GetText ? GetText(key) : key;
}

void RequestRewardVideo(const std::string& placement, std::function<void(bool success)> onResult) {
    if (ShowRewardVideo) {
        // The return below is needed: onResult has been moved away, and the failure path must not
        // run after a forwarded request.
        ShowRewardVideo(placement, std::move(onResult));
        return;
    }
    ZendricCore::LogUtil::LogErrorFormat("[BtnData]No rewarded video service, video failed for placement: {0}",
                                         placement);
    if (onResult) onResult(false);
}

}  // namespace ProjectApp::BtnDataServices

/*
 * Connects the hooks that screen code calls to the controllers that answer them, by assigning
 * functions that screens can call without knowing the controller.
 */
#include "game/shell/ScreenServices.h"

#include <string>

#include "game/board/GameFlowRewardServices.h"
#include "game/net/LanguageCtrl.h"
#include "game/net/PlayerInfoHelper.h"
#include "game/net/StatisticCtrl.h"
#include "game/shell/screens/InviteCodeProvider.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp::ScreenServices {

void Install() {
    BtnDataServices::GetText = [](const std::string& key) {
        // Without a language controller the key itself is returned, so the button shows its key as
        // text.
        const LanguageCtrl* language = LanguageCtrl::Instance();
        return language ? language->GetText(key) : key;
    };
    InviteCodeProvider::Install([] { return PlayerInfoHelper::Instance().GetInviteCode(); });
    GameFlowRewardServices::Install();
    RewardPopupServices::LogRewardedVideo = &StatisticCtrl::LogRewardedVideo;
}

}  // namespace ProjectApp::ScreenServices

#pragma once
// The ad, share and icon-ad tunables the channel manager and the ad
// controllers read from the common table, with the table's built-in defaults. The game fills them from its
// table; without the game the defaults hold.

#include <cstdint>
#include <string>
#include <vector>

namespace ZendricPlugin {

struct ChannelAdSettings {
    // Chance in percent that an interstitial may be shown at a request.
    int32_t PercentShowInterstitial = 100;
    // Requests needed (counted since the last close) before one may be shown.
    int32_t CounterShowInterstitial = 1;
    // Seconds after a shown interstitial before the next may be requested.
    float CanShowInterstitial = 60.0f;
    // 1: a shown rewarded video restarts the flight gift's timer.
    int32_t bigGift1TimeOrGift2Time = 0;
    // {0} the product code word, {1} the referral code.
    std::string ShareContentWhiteList =
        "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} "
        "to "
        "Win Cash!";
    std::string ShareContentBlackList =
        "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} "
        "to "
        "Win Coins!";
    std::string ShareContentPayPalTrial =
        "Come help me get a $1 paypel card. Free Cash Rewards, just on {0}! Then Download and Input My "
        "Referral "
        "Code: {1} to Win Cash!";
    // Floating icon ads: countries per network, videos needed, icon size.
    std::vector<std::string> FloaticonOkSPin{"US", "ID", "IN", "MX", "BR", "RU"};
    std::vector<std::string> FloaticonAdFly{"TH", "VN", "CN"};
    int32_t WatchAdOKCount = 0;
    int32_t WatchAdFlyCount = 0;
    int32_t FloaticonWidth = 160;
    int32_t FloaticonHeight = 160;
};

}  // namespace ZendricPlugin

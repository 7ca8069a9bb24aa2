#pragma once
// Ids of ChannelDispatcher posted by the native callback receiver (and the error
// reports of the log manager): raw channel messages, delivered on the main
// thread at the dispatcher's next per-frame delivery. Text payloads are the
// callback's argument as received.

#include <optional>
#include <string_view>

#include "framework/dispatch/IdTable.h"

namespace ZendricCore {

// clang-format off
#define QX_CHANNEL_RAW_MSG_IDS(NEXT, FIXED) \
    NEXT(ReportError)              /* 1: an error report text of the log manager */ \
    NEXT(SdkChannel)               /* 2: onSdkChannel; text, the install channel */ \
    NEXT(AccountKitMobile)         /* 3: onAccountKitMobile, or a verified code; text, a phone number */ \
    NEXT(LoginBindToken)           /* 4: onLoginBindToken; text, a JSON object */ \
    NEXT(ShareSuccess)             /* 5: shareSuccess; bool parsed from the text */ \
    NEXT(NetConnected)             /* 6: networkStatusChanged "true"; bool, network available */ \
    NEXT(NetDisconnected)          /* 7: networkStatusChanged "false"; bool, network available */ \
    NEXT(SendAdwords)              /* 8: sendAdwords; none */ \
    NEXT(InterstitialAdClose)      /* 9: onInterstitialAdClose; text, the ad network */ \
    NEXT(VideoAdLoadStart)         /* 10: onVideoAdLoadStart; text */ \
    NEXT(VideoAdLoaded)            /* 11: onVideoAdLoaded; text */ \
    NEXT(VideoAdFailToLoad)        /* 12: onVideoAdFaiToLoaded; text */ \
    NEXT(VideoAdOpen)              /* 13: onVideoAdOpen; text */ \
    NEXT(VideoAdClick)             /* 14: onVideoAdClick; text */ \
    NEXT(VideoAdRewarded)          /* 15: onVideoAdRewarded; text */ \
    NEXT(VideoAdClosed)            /* 16: onVideoAdClosed; text */ \
    NEXT(AdEvent)                  /* 17: onAdEvent; text */ \
    NEXT(Reserved18)               /* 18 to 21: unused */ \
    NEXT(Reserved19) \
    NEXT(Reserved20) \
    NEXT(Reserved21)
// clang-format on

struct ChannelRawMsg {
    QX_ID_TABLE(ChannelRawMsg, 0, QX_CHANNEL_RAW_MSG_IDS)

    // The native callbacks that map to exactly one id, by callback name.
    // "networkStatusChanged" is not among them: its argument chooses between
    // NetConnected and NetDisconnected.
    static constexpr std::array<IdEntry, 14> nativeCallbacks{
        IdEntry{"onSdkChannel", SdkChannel},
        IdEntry{"onAccountKitMobile", AccountKitMobile},
        IdEntry{"onLoginBindToken", LoginBindToken},
        IdEntry{"shareSuccess", ShareSuccess},
        IdEntry{"sendAdwords", SendAdwords},
        IdEntry{"onInterstitialAdClose", InterstitialAdClose},
        IdEntry{"onVideoAdLoadStart", VideoAdLoadStart},
        IdEntry{"onVideoAdLoaded", VideoAdLoaded},
        IdEntry{"onVideoAdFaiToLoaded", VideoAdFailToLoad},
        IdEntry{"onVideoAdOpen", VideoAdOpen},
        IdEntry{"onVideoAdClick", VideoAdClick},
        IdEntry{"onVideoAdRewarded", VideoAdRewarded},
        IdEntry{"onVideoAdClosed", VideoAdClosed},
        IdEntry{"onAdEvent", AdEvent},
    };
    static constexpr std::optional<uint32_t> IdOfNativeCallback(std::string_view callback) {
        return detail::FindIdByName(nativeCallbacks, callback);
    }
};

// The game's ChannelMsg table shares ChannelDispatcher with this one; it counts
// from this base, above every raw id, so the two ranges never meet.
inline constexpr uint32_t ChannelMsgBase = 10000;
static_assert(ChannelRawMsg::counter < ChannelMsgBase, "raw channel ids must stay below the ChannelMsg range");

}  // namespace ZendricCore

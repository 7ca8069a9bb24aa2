#pragma once
// What the channel manager and the ad controllers need to know of the game,
// installed by the game at start-up (ChannelGameHooks::Install).
//
// The platform sits beneath the game's data, its server messages and its
// screens, so it asks through these functions instead of including them.
// Every hook may be left empty, and an empty hook gives the neutral answer:
// no developer ad skip, no new-user flag and no "LoginModel", no open screen, the gifts switch off,
// no interstitial due, nothing sent to the server, the text itself as its own
// translation, the built-in tunables. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/dispatch/Payload.h"
#include "platform/ChannelAdSettings.h"
#include "platform/PushRequest.h"

namespace ZendricPlugin {

struct ChannelGameHooks {
    // ---- player data and controllers ----
    // The local developer switch that skips ads (the local save data's AdState).
    std::function<bool()> isAdSkipSwitchOn;
    // The login model's new-user flag; nothing while no "LoginModel" is registered.
    std::function<std::optional<bool>()> newUserFlag;
    // The cash-out controller's hook, called with 1 for each video shown or skipped.
    std::function<void(int)> onRewardVideoWatched;
    // Clears the local save data's first-video flag when it is set.
    std::function<void()> clearFirstVideo;
    // The cash-out controller's interstitial-due flag and the no-thanks counter's answer.
    std::function<bool()> isInterstitialDue;
    std::function<bool()> isNoThanksDue;
    // The tunables of the common table, read anew at each use.
    std::function<ChannelAdSettings()> settings;
    // The translation of a language key.
    std::function<std::string(const std::string&)> getText;

    // ---- screens ----
    // Whether a screen of this exact name is open.
    std::function<bool(std::string_view)> isScreenOpen;
    // The name of the screen a screen-opened or screen-closed message carries.
    std::function<std::string(const ZendricCore::Payload&)> screenName;

    // ---- login reply ----
    // The server's gifts switch, the player's country as the server saw it,
    // the rewarded videos the player has watched, and the least interval
    // between interstitials (nothing without a login reply or its client record).
    std::function<bool()> isGiftsSwitchOn;
    std::function<std::string()> ipCountry;
    std::function<int32_t()> videoCount;
    std::function<std::optional<int32_t>()> interstitialInterval;
    // The share links of the login reply and the player's invite code.
    std::function<std::string()> shareLinkWhatsapp;
    std::function<std::string()> shareLinkMore;
    std::function<std::string()> inviteCode;

    // ---- server and session ----
    std::function<void(const std::string& referrer)> sendAdwords;
    std::function<void(const PushRequest&)> sendPush;
    std::function<void(const std::vector<std::string>& types)> clearPush;
    std::function<void(const std::string& key, const std::string& value)> setUserStatus;

    // The hooks in force; empty until installed.
    static ChannelGameHooks& Current();
    static void Install(ChannelGameHooks hooks) { Current() = std::move(hooks); }
    static void Clear() { Current() = ChannelGameHooks{}; }
};

}  // namespace ZendricPlugin

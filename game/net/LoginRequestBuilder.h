#pragma once
// Fills the payload of the login request C2S_reg_login from the platform
// channel (one bridge call per value), the key-value store (the player id kept
// on the device and the hashes of the cached operation configuration and game
// settings), the screen size and the clock.
//
// Build completes the payload in a fixed order: version code, package id and
// debug flag; the device record `info`; the network route list; the device ids
// of `crypt_info`; the extra section names; the device hash; the game-settings
// flag; in text mode the game-settings record (which also points the
// configuration loader at the cached settings file); and last the hash of the
// usable cached operation configuration. `relogin` is left to the login
// controller, which sets it just before sending.
//
// Without a platform channel every channel value is left empty, 0 or false.
// The player id and the device ids never appear in a log line in the clear.
// Main thread only; no state of its own.

#include <string>
#include <vector>

#include "game/defs/FeatureSwitches.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp::LoginRequestBuilder {

// What the device says about its network route; the channel has no bridge
// call for it yet, so the caller hands it in (nothing known: both false).
struct NetworkRoute {
    bool proxy = false;
    bool vpn = false;
};

// The section names every login asks for in `extra_fields`.
inline constexpr const char* kInviteWakeupField = "invite_wakeup";
inline constexpr const char* kInviteField = "invite";
inline constexpr const char* kRedeemSpecCoinHistoryField = "redeem_spec_coin_history";
// Asked for only while the special-coin feature is on.
inline constexpr const char* kSpecCoinsField = "SPEC_COINs";
inline constexpr const char* kSpecCoinRecordsField = "SPEC_COIN_records";

// What a build may add to the fixed request.
struct BuildOptions {
    // Further section names appended to `extra_fields`.
    std::vector<std::string> extraInfoFields;
    NetworkRoute route;
    // Whether the special-coin sections are asked for; the feature switch by default.
    bool askSpecCoinSections = FeatureSwitches::IsOpenSpecCoinRedeem;
};

// Fills the payload in place.
void Build(Protocol::C2S_reg_login_data& payload, const BuildOptions& options = {});

}  // namespace ProjectApp::LoginRequestBuilder

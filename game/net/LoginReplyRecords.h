#pragma once
// The login reply's server copies of the player record (`preferences`) and of
// the game data (`game_data`), checked against the game's own records as the
// reply arrives. The protocol layer holds the two members as JSON, because
// those records belong to the player data, which builds on the protocol; the
// game registers the login reply with Fit as its content check, so a reply
// whose copy does not read fails on arrival like any message that does not fit
// its record: before the main scene is shown the status becomes
// PreferencesParseError, and the reply never reaches the login. Read as an
// empty record of version 0 instead, the device copy would win the merge and
// be uploaded over a server record that may be newer.

#include <string>

#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp::LoginReplyRecords {

// Whether the reply's `preferences` reads as Preferences and its `game_data`
// as GameData; an absent or null member fits (the reply carries no copy).
// Otherwise `reason` names the member that did not fit, never a value.
bool Fit(const Protocol::S2C_reg_login& reply, std::string& reason);

}  // namespace ProjectApp::LoginReplyRecords

/*
 * Converts each of the reply's two JSON copies to its game record and discards the result, so only
 * success and the error text count. The preferences are tried first and a failure there skips the
 * game data, so the reason names one member, as in "data.game_data: not a record".
 */
#include "game/net/LoginReplyRecords.h"

#include "framework/util/json/JsonUtil.h"
#include "game/data/player/GameData.h"
#include "game/data/player/Preferences.h"

namespace ProjectApp::LoginReplyRecords {

namespace {

template <typename Record>
bool MemberFits(const ZendricCore::JsonValue& member, const char* name, std::string& reason) {
    if (member.IsNull()) return true;
    std::string error;
    if (ZendricCore::JsonUtil::FromJObject<Record>(member, &error)) return true;
    reason = std::string("data.") + name + (error.empty() ? std::string(": not a record") : ": " + error);
    return false;
}

}  // namespace

bool Fit(const Protocol::S2C_reg_login& reply, std::string& reason) {
    if (!reply.data) return true;
    return MemberFits<Preferences>(reply.data->preferences, "preferences", reason) &&
           MemberFits<GameData>(reply.data->game_data, "game_data", reason);
}

}  // namespace ProjectApp::LoginReplyRecords

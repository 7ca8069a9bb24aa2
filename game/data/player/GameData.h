#pragma once
// The player's second server-synced record, kept beside the player record.
// The server sends it in the login reply (`game_data`); GameDataMgr owns the
// one live instance, keeps it in the local cache file and uploads the
// top-level members that differ from the server's copy. Its JSON keys are the
// member names as written here.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct GameData {
    // Version counter: raised by one at every non-empty flush; on login the
    // copy with the higher value is the one both sides keep.
    int64_t data_ver = 0;

    ZC_JSON_RECORD(GameData, data_ver);
};

}  // namespace ProjectApp

#pragma once
// The JSON keys of the game-data record, under which changes are queued for
// upload.

namespace ProjectApp {

struct GameDataField {
    static constexpr const char* data_ver = "data_ver";
};

}  // namespace ProjectApp

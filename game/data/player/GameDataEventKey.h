#pragma once
// The change-event keys of the game-data record: "GameData_" and the field's
// JSON key, raised on GameDataDispatcher of the field's type and then on
// DataFieldDispatcher.

namespace ProjectApp {

struct GameDataEventKey {
    static constexpr const char* data_ver = "GameData_data_ver";
};

}  // namespace ProjectApp

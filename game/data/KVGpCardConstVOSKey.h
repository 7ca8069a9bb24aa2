#pragma once
// The row keys of the KVGpCardConst table: the same six names as its typed
// constants, as the rows carry them in `key`.

namespace ProjectApp {

struct KVGpCardConstVOSKey {
    static constexpr const char* maxReward = "maxReward";
    static constexpr const char* redeem5ByGoin = "redeem5ByGoin";
    static constexpr const char* getRedeem5 = "getRedeem5";
    static constexpr const char* redeem10ByGoin = "redeem10ByGoin";
    static constexpr const char* getRedeem10 = "getRedeem10";
    static constexpr const char* characterBuyByDiamond = "characterBuyByDiamond";
};

}  // namespace ProjectApp

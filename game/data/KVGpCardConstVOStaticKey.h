#pragma once
// The names of the KVGpCardConstVOStatic constants, as the KVGpCardConst rows
// carry them in `staticKey`.

namespace ProjectApp {

struct KVGpCardConstVOStaticKey {
    static constexpr const char* maxReward = "maxReward";
    static constexpr const char* redeem5ByGoin = "redeem5ByGoin";
    static constexpr const char* getRedeem5 = "getRedeem5";
    static constexpr const char* redeem10ByGoin = "redeem10ByGoin";
    static constexpr const char* getRedeem10 = "getRedeem10";
    static constexpr const char* characterBuyByDiamond = "characterBuyByDiamond";
};

}  // namespace ProjectApp

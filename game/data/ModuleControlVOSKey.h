#pragma once
// The module keys of the ModuleControl table that the game knows by name.

namespace ProjectApp {

struct ModuleControlVOSKey {
    static constexpr const char* reward = "reward";
    static constexpr const char* eggs = "eggs";
    static constexpr const char* redEnvelope = "redEnvelope";
    static constexpr const char* doubleCoin = "doubleCoin";
    static constexpr const char* doubleExp = "doubleExp";
    static constexpr const char* ppCardFish = "ppCardFish";
};

}  // namespace ProjectApp

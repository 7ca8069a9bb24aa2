/*
 * Holds two independent generators as function-local statics, each built at its first call, so
 * draws from one never shift the other.
 */
#include "game/board/BoardRandom.h"

namespace ProjectApp::BoardRandom {

engine::Random& Rules() {
    static engine::Random rules(engine::Random::EntropySeed());
    return rules;
}

void SeedRules(uint32_t seed) { Rules().Seed(seed); }

engine::Random& Looks() {
    static engine::Random looks(engine::Random::EntropySeed());
    return looks;
}

}  // namespace ProjectApp::BoardRandom

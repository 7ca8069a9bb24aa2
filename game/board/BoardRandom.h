#pragma once
// The board's two random sources.
//
// Rules() makes every draw that can change a game's outcome (seed cells, the
// numbers of new blocks, the expected combo, the assisted group, the gold
// chance). It is seeded from the system's entropy on first use; SeedRules
// reseeds it so that a replay or a test gets the same game on every machine.
// Looks() is for presentation only (wiggle delays, shake directions, coin
// jitter) and no rule ever draws from it, so looks never change an outcome.
// Both belong to the main thread.

#include <cstdint>

#include "engine/runtime/Random.h"

namespace ProjectApp::BoardRandom {

engine::Random& Rules();
void SeedRules(uint32_t seed);

engine::Random& Looks();

}  // namespace ProjectApp::BoardRandom

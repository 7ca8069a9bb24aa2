#pragma once
// What the raffle's result popup tells: the free ticket waits, or a prize of
// the last draw waits.

namespace ProjectApp {

enum class RafflePopKind : int {
    freeTacket = 0,
    reward = 1,
};

}  // namespace ProjectApp

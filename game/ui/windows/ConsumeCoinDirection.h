#pragma once
// Which way the coin-consumption text drifts; UI y grows downward, so Down
// moves it to larger y.

namespace ProjectApp {

enum class ConsumeCoinDirection { Up = 0, Down = 1 };

}  // namespace ProjectApp

#pragma once
// Who counts a countdown timer: the client, one step per second, or the game
// server, which reports its end.

namespace ProjectApp {

enum class TimerPlace { Local, Net };

}  // namespace ProjectApp

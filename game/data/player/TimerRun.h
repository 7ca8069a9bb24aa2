#pragma once
// Whether a countdown timer runs on while the application is closed (it is
// then advanced at the next start by the time that passed).

namespace ProjectApp {

enum class TimerRun { WhileOpen, AlsoWhileClosed };

}  // namespace ProjectApp

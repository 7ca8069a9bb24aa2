#pragma once
// Whether a local timer added to the store is also kept in the player record
// (`netTimers`), so that it survives a restart.

namespace ProjectApp {

enum class TimerPersistence { StoreOnly, KeptInRecord };

}  // namespace ProjectApp

#pragma once
// The player's vibration switch and the vibration calls of the board, the
// screens, login and the platform channel.
//
// The switch is on at start. Setting it stores it in the key-value store under
// "Common_isOpenVibration" (1 on, 2 off); LoadStoredSwitch reads it back, as
// the game does when it starts. While the switch is off nothing vibrates.
// Vibrate asks the installed platform channel (DeviceChannel); with none
// installed it falls back to VibrateDefault, as the base channel does. Main
// thread only.

#include <cstdint>

namespace ZendricCore::VibrationUtil {

bool IsOpen();
// Sets the switch and stores it.
void SetOpen(bool value);
// Sets the switch from the stored value (on when nothing is stored), without storing it again.
void LoadStoredSwitch();

// Vibrates for the duration at the amplitude; nothing when the amplitude is 0
// or the duration is not positive (a negative one is no vibration, and the
// native vibrator refuses it).
void Vibrate(int64_t milliseconds, int32_t amplitude);
// The haptics service's plain vibration.
void VibrateDefault();
// A feedback pattern of the haptics service (an engine::HapticKind value),
// falling back to the plain vibration on devices without patterns.
void Haptic(int kind);

}  // namespace ZendricCore::VibrationUtil

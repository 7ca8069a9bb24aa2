#include "framework/util/device/VibrationUtil.h"

#include "engine/native/Haptics.h"
#include "framework/core/DeviceChannel.h"
#include "framework/core/PrefsKeys.h"
#include "framework/util/engineutil/PrefsUtil.h"

namespace ZendricCore::VibrationUtil {

namespace {
bool g_isOpen = true;
}

bool IsOpen() { return g_isOpen; }

void SetOpen(bool value) {
    g_isOpen = value;
    PrefsUtil::WriteBool(PrefsKeys::IsOpenVibration, value);
}

void LoadStoredSwitch() { g_isOpen = PrefsUtil::ReadBool(PrefsKeys::IsOpenVibration, true); }

void Vibrate(int64_t milliseconds, int32_t amplitude) {
    if (milliseconds <= 0 || amplitude == 0 || !g_isOpen) return;
    if (DeviceChannel* channel = DeviceChannel::Installed()) {
        channel->Vibrate(milliseconds, amplitude);
    } else {
        VibrateDefault();
    }
}

void VibrateDefault() {
    if (g_isOpen) engine::Haptics::Vibrate();
}

void Haptic(int kind) {
    if (g_isOpen) engine::Haptics::Play(kind, engine::HapticFallback::PlainVibration);
}

}  // namespace ZendricCore::VibrationUtil

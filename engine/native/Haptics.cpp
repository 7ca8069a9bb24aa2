/*
 * Records haptics requests on the one current service object. The constructor registers the object
 * and the destructor withdraws it; the static request calls append to whichever object is
 * registered and return silently when there is none.
 */
#include "engine/native/Haptics.h"

#include "engine/log/Log.h"

namespace engine {

namespace {
Haptics* g_current = nullptr;
// 6 + 1 = 7 kinds; this holds only while HeavyImpact stays the last enumerator.
constexpr int kKindCount = static_cast<int>(HapticKind::HeavyImpact) + 1;
}  // namespace

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return "Selection";
        case HapticKind::Success: return "Success";
        case HapticKind::Warning: return "Warning";
        case HapticKind::Failure: return "Failure";
        case HapticKind::LightImpact: return "LightImpact";
        case HapticKind::MediumImpact: return "MediumImpact";
        case HapticKind::HeavyImpact: return "HeavyImpact";
    }
    return "Selection";
}

Haptics::Haptics() {
    if (g_current) EngineLog::Error("[Haptics] a second haptics service was created while another exists; it replaces the first");
    g_current = this;
}

Haptics::~Haptics() {
    // A service that was already replaced must not unregister its successor.
    if (g_current == this) g_current = nullptr;
}

Haptics* Haptics::Current() { return g_current; }

void Haptics::Vibrate() {
    if (!g_current) return;
    g_current->requests_.push_back(Request{true, HapticKind::Selection, HapticFallback::Nothing});
}

void Haptics::Play(int kind, HapticFallback fallback) {
    if (!g_current) return;
    // Checked before the cast below, so a recorded kind is one of the enumerators; 7 or -1 is
    // dropped.
    if (kind < 0 || kind >= kKindCount) {
        EngineLog::Warning("[Haptics] unknown feedback kind " + std::to_string(kind) + " dropped");
        return;
    }
    g_current->requests_.push_back(Request{false, static_cast<HapticKind>(kind), fallback});
}

}  // namespace engine

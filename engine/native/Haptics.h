#pragma once
// The phone's haptics service: the motor's plain vibration, and short feedback
// patterns of a kind from the service's own list (HapticKind).
//
// Only a phone has a motor. Here the service is a stand-in that tests create:
// while one is alive (Haptics::Current()), every request is recorded, in
// order; with none alive the requests do nothing, as on a device without a
// motor. A feedback kind outside the list is logged and dropped. Main thread
// only; create it after the host and destroy it before.

#include <string>
#include <vector>

namespace engine {

// The service's feedback patterns; callers pass them as integers.
enum class HapticKind : int { Selection = 0, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };
const char* HapticKindName(HapticKind kind);

// What a device without feedback patterns does with a feedback request.
enum class HapticFallback { Nothing, PlainVibration };

class Haptics {
public:
    struct Request {
        bool plainVibration = false;  // false: a feedback pattern
        HapticKind kind = HapticKind::Selection;
        HapticFallback fallback = HapticFallback::Nothing;
    };

    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    static Haptics* Current();

    // The motor's plain vibration.
    static void Vibrate();
    // A feedback pattern; `kind` is a HapticKind value.
    static void Play(int kind, HapticFallback fallback);

    const std::vector<Request>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

private:
    std::vector<Request> requests_;
};

}  // namespace engine

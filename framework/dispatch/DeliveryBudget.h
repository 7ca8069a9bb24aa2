#pragma once
// A frame's allowance of time for delivering queued messages. A dispatcher
// starts one when its per-frame delivery begins and asks after each message
// whether it is spent; the rest waits for the next frame. It reads the host's
// real-time clock, so a test (or a scripted run on the virtual clock) decides
// how much time a delivery takes. Without a host it is never spent.
//
// The first message of a frame is always delivered: however slow one
// listener is, the queue moves.

#include <chrono>
#include <cmath>

#include "engine/scene/Host.h"

namespace ZendricCore {

class DeliveryBudget {
public:
    // Short against a 60 Hz frame, so that input, timers and drawing keep their share.
    static constexpr std::chrono::microseconds kPerFrame{4000};

    DeliveryBudget() : startSeconds_(NowSeconds()) {}

    // Measured in whole microseconds, so that a clock read in seconds does not
    // make an exact allowance fall short by a rounding.
    bool Spent() const {
        const auto elapsed = std::llround((NowSeconds() - startSeconds_) * 1e6);
        return elapsed >= kPerFrame.count();
    }

private:
    static double NowSeconds() {
        engine::Host* host = engine::Host::TryCurrent();
        return host ? host->realClock().Seconds() : 0.0;
    }

    double startSeconds_;
};

}  // namespace ZendricCore

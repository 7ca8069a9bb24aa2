#pragma once
// Flights that found their fly screens busy. A request waits here, in arrival
// order, until a fly screen closes and takes the oldest; its reward is credited
// when that flight ends, so a burst of rewards is never lost with its credit.
//
// The list is bounded (Capacity): a request beyond it is not flown but
// credited at once, and CreditAll credits (without flights) whatever still
// waits when the fly controllers stop. Either way each request's `onEnd` runs
// once. The main and the clone fly screens share one list (Shared()); the
// by-item screen keeps its own. Main thread only.

#include <cstddef>
#include <deque>

#include "game/ui/rewards/RewardFlyItem.h"

namespace ProjectApp {

class RewardFlyWaitList {
public:
    static constexpr size_t Capacity = 32;

    // The list of the main and the clone fly screens.
    static RewardFlyWaitList& Shared();

    // Queues the request, or credits it at once when the list is full.
    void Push(const RewardFlyRequest& request);
    // The oldest waiting request, or null.
    RewardFlyRequest Pop();
    size_t size() const { return waiting_.size(); }
    // Runs the `onEnd` of every waiting request, oldest first, and empties the list.
    void CreditAll();

private:
    std::deque<RewardFlyRequest> waiting_;
};

}  // namespace ProjectApp

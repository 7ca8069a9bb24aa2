#pragma once
// What the developer tools panel does to the device's data, one operation per
// control. Each works on the local save data and the cash-out controllers
// while they run, and does nothing (logged) without them.
//
// The fast-forward moves every main card whose task is running 6 hours back
// in time (not below 0) and the seasonal spin board's refresh time 6 hours
// sooner. A rank step moves every queued main card up the queue by n places,
// not past its row's lowest rank; a card without a table row is skipped.
// A list is saved only when an entry changed. Main thread only.

#include <cstdint>

namespace ProjectApp::KvToolActions {

inline constexpr float kCashStep = 500.0f;
inline constexpr int32_t kGoldStep = 500000;
inline constexpr int32_t kGiftCardStep = 500;
inline constexpr int32_t kHighestNumberStep = 20;
inline constexpr int64_t kFastForwardSeconds = 6 * 3600;
inline constexpr int32_t kSmallRankStep = 10;
inline constexpr int32_t kLargeRankStep = 500;

// Flips the developer's ad skip; returns the new state.
bool ToggleAdSkip();
void AddMainCash();
void AddGold();
void AddGiftCards();
void RaiseHighestNumber();
void FastForward();
void LowerQueuedRanks(int32_t places);

}  // namespace ProjectApp::KvToolActions

#pragma once
// One reward flight: what flies, from where, the counter values before and
// after, and the action that credits the reward once the flight is over.
//
// A request is posted to a fly screen as a std::shared_ptr<RewardFlyItem>
// (open data of any other type is ignored by the fly screens). The pointer is
// shared because the requester builds it and the dispatcher carries it while
// the fly screen, or the wait list when both fly screens are busy, keeps it
// until the flight ends; the requester does not touch it after posting.
//
// `onEnd` is taken out exactly once (TakeOnEnd), by whoever ends the flight:
// the fly screen when it closes, or the wait list when it gives up waiting.
// So a reward is credited once however many hands the request passes through.
//
// The derived values read RewardFlyTargets, the points and counters the HUD
// screens record when their views are created. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Math.h"
#include "game/ui/rewards/RewardFlyKind.h"

namespace ProjectApp {

struct RewardFlyItem {
    RewardFlyItem() = default;
    RewardFlyItem(float from, float to, std::function<void()> end)
        : fromValue(from), toValue(to), onEnd(std::move(end)) {}

    RewardFlyKind kind = RewardFlyKind::Credits;
    float fromValue = 0;  // the counter's value before the reward
    float toValue = 0;    // the counter's value after the reward
    bool hasStartPos = false;
    engine::Vec2 startPos;  // UI-root space
    std::string iconUrl;    // empty: the kind's own picture
    std::function<void()> onEnd;

    // The flight's end point in UI-root space; (0, 0) for an unknown kind or
    // a target no screen has recorded yet.
    engine::Vec2 GetTargetPosition() const;
    // The counter icon lifted above the flight (balances only); may be empty.
    engine::GuiObject* GetTargetObject() const;
    // `iconUrl`, or the kind's picture when it is empty.
    std::string GetIconUrl() const;
    // The counter's value text, when the kind has one that is on screen.
    engine::GuiTextField* GetCounterText() const;

    // Moves `onEnd` out, leaving the request with none, so no later caller
    // can credit the reward a second time.
    std::function<void()> TakeOnEnd() { return std::exchange(onEnd, {}); }
};

// The open data of the fly screens.
using RewardFlyRequest = std::shared_ptr<RewardFlyItem>;

}  // namespace ProjectApp

#pragma once
// The common part of the three fly screens (RewardTrasitionUI, the clone and
// the by-item screen): a screen that takes one RewardFlyRequest as its open
// data, flies pieces from the request's start towards its target counter along
// the view's editor-made transition, lifts the counter icon above the flight,
// and closes itself at the transition's "EndAni" label.
//
// The request's `onEnd` is taken when the screen opens and run once when it
// closes, after the lifted objects are back in place; a second close runs
// nothing. Open data that is not a request keeps nothing (the controllers do
// not open a fly screen for such data). Main thread only.

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIDefine.h"
#include "game/ui/rewards/RewardFlyItem.h"

namespace ProjectApp {

class RewardFlyScreen : public ZendricCore::BaseUI {
public:
    // Whether the phone vibrates at the labels "s1" and "s2".
    enum class Vibrations { None, AtS1AndS2 };

    // The coin flights' pieces, "gld_reward1" to "gld_reward16".
    static constexpr int CoinCount = 16;
    using Coins = std::array<engine::Ref<engine::GuiLoader>, CoinCount>;

    // The request in flight; null before the screen opens.
    const RewardFlyItem* request() const { return request_.get(); }

protected:
    // Keeps the request of the open data and takes its `onEnd`; null for other data.
    RewardFlyItem* KeepRequest(const std::any& data);
    // Puts the view on the request's start point (when it has one) and gives
    // the request's target in the view's own space, where the pieces fly.
    engine::Vec2 PlaceViewAndLocalTarget() const;
    // Sets the end of the piece that `label` ends on to the target and plays
    // `sound` when the piece arrives there.
    static void HookArrival(engine::GuiTransition& flight, const std::string& label, engine::Vec2 target,
                            const char* sound);
    // The pieces of a coin-flight view, by name, once per screen: the package
    // may order its children as it likes.
    static Coins FindCoins(engine::GuiComponent& view);
    // Every piece of a coin flight ends on the target with the request's
    // arrival sound and shows the request's icon.
    void PrepareCoinFlight(engine::GuiTransition* flight, const Coins& coins, engine::Vec2 target) const;
    // "EndAni" closes the screen through its controller.
    void HookClosing(engine::GuiTransition& flight, Vibrations vibrations);
    // Moves the request's counter icon onto the layer, to be put back on close.
    void LiftTarget(ZendricCore::UILayer layer);
    // Plays the flight once; without a transition the screen closes at once
    // rather than holding its request for ever.
    void PlayFlight(engine::GuiTransition* flight);

    void OnClose() override;

    RewardFlyRequest request_;

private:
    std::function<void()> onEnd_;
    std::vector<engine::Ref<engine::GuiObject>> lifted_;
};

}  // namespace ProjectApp

#pragma once
// The gold-for-gift-cards exchange of the PayPal redeem screen. A run takes
// the whole gold price at once and flies the gift cards to their counter;
// the gift cards are credited when the flight ends. A cost is never taken
// without its gain:
// - the units owed by flights still in the air are kept in the device's store
//   (OwedKey) from the moment the gold is taken, and every credit lowers them;
// - SettleAll credits, at once, every flight of this exchange still in the
//   air (the application quits while the balances still run);
// - SettleLeftOver credits what an earlier run of the application still owed
//   (it ended with a flight in the air and no chance to settle).
// Whichever comes first credits a flight; the others find it paid. A flight
// whose end comes when no balances run stays owed for the next start. Once
// SettleLeftOver has credited what was owed, the flights made before it count
// as settled, so one of them landing later credits nothing more.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Math.h"

namespace ProjectApp {

class PaypalGoldExchange {
public:
    static constexpr const char* tag = "[PaypalGoldExchange]";
    static constexpr const char* OwedKey = "PaypalRedeemUICtrl_exchangeOwed";
    static constexpr const char* NotEnoughToast = "No Enough Money!";

    enum class Outcome { Started, NotEnoughGold, NoBalances };

    // Takes `cost` gold and flies `gain` gift cards from the UI-root point
    // (the fly screen's own start without one); with less gold than the cost,
    // the phone's toast and nothing taken.
    Outcome Run(int32_t cost, int32_t gain, std::optional<engine::Vec2> start);
    // Credits every flight of this exchange that has not landed yet.
    void SettleAll();
    // Credits the units an earlier run still owed; nothing without balances.
    static void SettleLeftOver();
    // The gift-card units taken for and not yet credited, as the store holds them.
    static int32_t Owed();
    // Flights of this exchange in the air.
    size_t inFlight() const;

private:
    struct Credit {
        int32_t gain = 0;
        bool paid = false;
        // The settlement period the flight was made in (see SettleLeftOver).
        uint32_t period = 0;
    };
    static void Pay(Credit& credit);
    static void AddOwed(int32_t units);

    static inline uint32_t period_ = 0;
    std::vector<std::shared_ptr<Credit>> flights_;
};

}  // namespace ProjectApp

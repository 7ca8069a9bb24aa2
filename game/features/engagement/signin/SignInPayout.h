#pragma once
// The payment of the sign-in's collected rewards. A reward flies to its
// balance (gold, gift cards or main cash) and is credited when the flight
// ends, but a collected reward is never lost when the flight is cut short:
// - from the moment a flight starts, its amount is owed in the device's store
//   (one key per balance), in the same frame as the collect records the day,
//   so both reach the disk together; every credit lowers what is owed;
// - SettleAll credits, at once, every flight still in the air (the
//   application pauses or quits while the balances still run);
// - SettleLeftOver credits what an earlier run still owed (it ended with a
//   flight in the air and no chance to settle).
// Whichever comes first credits a flight; the others find it paid. A flight
// that ends when no balances run stays owed for the next start. Once
// SettleLeftOver has credited what was owed, the flights made before it count
// as settled, so one of them landing later credits nothing more.
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Math.h"

namespace ProjectApp {

class SignInPayout {
public:
    static constexpr const char* tag = "[SignInPayout]";
    // The owed amounts by reward kind (gold, gift cards, main cash).
    static constexpr std::array<const char*, 3> OwedKeys{"SignInUICtrl_owedGold", "SignInUICtrl_owedGiftCards",
                                                         "SignInUICtrl_owedMainCash"};

    enum class Outcome { Flying, NothingToPay, NoBalances };

    // Flies `amount` of the reward kind (SignInModel's kinds) from the UI-root
    // point (the fly screen's own start without one), owed until it lands.
    // Nothing is owed or flown for a kind outside the three or an amount that
    // is not positive (NothingToPay), nor when no balances run (NoBalances).
    Outcome Pay(int32_t type, int32_t amount, std::optional<engine::Vec2> start);
    // Credits every flight that has not landed yet.
    void SettleAll();
    // Credits what an earlier run still owed; nothing without balances.
    static void SettleLeftOver();
    // The amount of the kind taken on and not yet credited, as the store holds it.
    static int32_t Owed(int32_t type);
    // Flights in the air.
    size_t inFlight() const;

private:
    struct Credit {
        int32_t type = 0;
        int32_t amount = 0;
        bool paid = false;
        // The settlement period the flight was made in (see SettleLeftOver).
        uint32_t period = 0;
    };
    // Credits a flight that is not paid yet.
    static void Land(Credit& credit);
    static void AddOwed(int32_t type, int32_t amount);
    // Adds to the balance of the kind; false without balances.
    static bool AddToBalance(int32_t type, int32_t amount);

    static inline uint32_t period_ = 0;
    std::vector<std::shared_ptr<Credit>> flights_;
};

}  // namespace ProjectApp

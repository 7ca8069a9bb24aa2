#pragma once
// What the player-record manager needs from layers it may not include: the
// weak-login synchronisation of the whole record, the player information
// model's balances and personal section, the network prompt and the analytics
// spend report. The weak-network and analytics controllers install theirs
// when they start and clear them when they stop; the player information's
// are installed where the game is assembled. A hook that is not installed is
// skipped (the manager logs the ones whose absence loses something).

#include <functional>
#include <string>

#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp {

struct Preferences;

struct PreferencesMgrHooks {
    // The weak-login road's synchronisation: stores the whole record in the
    // local cache and, when logged in, uploads every top-level field that
    // differs from the server's copy. Installed by the weak-network controller.
    static inline std::function<void(const Preferences&)> SyncRecord;
    // Writes the USD balance into the player information's `basic.USD`.
    static inline std::function<void(double)> StoreInfoUsd;
    // Writes the special-coin balance into `basic.SPEC_COIN.PP`.
    static inline std::function<void(float)> StoreInfoSpecCoin;
    // The player information's personal section; null while none is known.
    static inline std::function<const Protocol::Personal*()> PersonalQuery;
    // Shows the weak-network controller's prompt: a balance report was made
    // while not logged in.
    static inline std::function<void()> ShowNetworkPrompt;
    // Reports a currency spend to analytics: currency kind, source text,
    // change. Installed by the analytics controller.
    static inline std::function<void(const std::string& kind, const std::string& from, double value)>
        ReportCurrencySpend;

    // Clears every hook (tests, and the owners' shutdown).
    static void Reset() {
        SyncRecord = nullptr;
        StoreInfoUsd = nullptr;
        StoreInfoSpecCoin = nullptr;
        PersonalQuery = nullptr;
        ShowNetworkPrompt = nullptr;
        ReportCurrencySpend = nullptr;
    }
};

}  // namespace ProjectApp

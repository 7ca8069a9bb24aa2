#pragma once
// The exchange prices as typed constants with built-in defaults. The defaults
// hold until the KVGpCardConst table loads; InitStaticField, run by that load,
// then overwrites each constant whose name a row carries as `staticKey` with
// the row's value read as a whole number (text that is not one gives 0; the
// last of several rows with the same name applies). Constants without a row
// keep their current value. Main thread only.

namespace ProjectApp {

struct KVGpCardConstVOStatic {
    KVGpCardConstVOStatic() = delete;

    static inline int maxReward = 10000000;          // not read
    static inline int redeem5ByGoin = 12000000;      // gold price of the first PayPal exchange offer
    static inline int getRedeem5 = 50;               // gift-card units that offer gives
    static inline int redeem10ByGoin = 20000000;     // gold price of the second offer
    static inline int getRedeem10 = 100;             // gift-card units that offer gives
    static inline int characterBuyByDiamond = 1000;  // gift-card price of one character purchase

    // Applies the loaded KVGpCardConst rows.
    static void InitStaticField();
};

}  // namespace ProjectApp

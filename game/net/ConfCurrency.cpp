/*
 * Answers both questions through one check, so the symbol and the rate either both come from the
 * configuration or both fall back to dollars.
 */
#include "game/net/ConfCurrency.h"

namespace ProjectApp::ConfCurrency {

namespace {

const Protocol::RedeemCash* WithCurrency(const Protocol::Conf* conf) {
    // A stated USD_rate of 7.0 without a currency is dropped: the callers return 1 and "$".
    if (!conf || !conf->redeem_cash || !conf->redeem_cash->currency) return nullptr;
    return &*conf->redeem_cash;
}

}  // namespace

double UsdRate(const Protocol::Conf* conf) {
    const Protocol::RedeemCash* cash = WithCurrency(conf);
    return cash ? cash->USD_rate : 1.0;
}

std::string Currency(const Protocol::Conf* conf) {
    const Protocol::RedeemCash* cash = WithCurrency(conf);
    return cash ? *cash->currency : std::string(kDefaultCurrency);
}

}  // namespace ProjectApp::ConfCurrency

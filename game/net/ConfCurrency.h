#pragma once
// The local currency of the server operation configuration: its symbol and
// its rate to the US dollar. A configuration that names no currency in
// `redeem_cash` (or has no configuration at all) means dollars at a rate of
// 1, whatever rate it states.

#include <string>

#include "game/net/protocol/OperationConfig.h"

namespace ProjectApp::ConfCurrency {

inline constexpr const char* kDefaultCurrency = "$";

// `redeem_cash.USD_rate` when a currency is set, else 1.
double UsdRate(const Protocol::Conf* conf);
// `redeem_cash.currency` when set, else "$".
std::string Currency(const Protocol::Conf* conf);

}  // namespace ProjectApp::ConfCurrency

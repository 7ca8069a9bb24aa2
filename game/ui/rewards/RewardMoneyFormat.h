#pragma once
// The texts of the balances as the counters show them. The cash-out module
// owns the money rules and installs the formatters when it starts (and clears
// them when it stops); the HUD and the fly screens sit below it and only call
// the functions here. Without an installed formatter a value is written in a
// plain form (two decimals for main cash, a whole number otherwise) and the
// currency symbol is empty, so a counter never shows garbage. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

namespace ProjectApp::RewardMoneyFormat {

inline std::function<std::string(double value)> MainCardMoney;
inline std::function<std::string(int64_t value)> Gold;
inline std::function<std::string(int64_t value)> AmazonMoney;
inline std::function<std::string()> CurrencySymbol;

// Clears every formatter.
void Reset();

std::string MainCardMoneyText(double value);
std::string GoldText(int64_t value);
std::string AmazonMoneyText(int64_t value);
std::string CurrencySymbolText();

}  // namespace ProjectApp::RewardMoneyFormat

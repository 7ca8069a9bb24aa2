#pragma once
// Currency spending and level progress as the standard app events of the
// channel (ChannelMgr::SendFbEvent): "fb_mobile_spent_credits" with the amount,
// rounded to single precision, as its value to sum and the parameters
// "fb_content_type" (the currency's name) and "fb_content_id" (where the
// change came from); "fb_mobile_level_achieved" with "fb_level". A spend is a
// negative amount. Without a channel nothing is sent. Main thread only.

#include <string>

#include "game/net/CurrencyType.h"

namespace ProjectApp::CurrencyStatHelper {

void LogCurrencyChange(CurrencyType type, const std::string& source, double amount);
void LogLevelAchieved(const std::string& level);

}  // namespace ProjectApp::CurrencyStatHelper

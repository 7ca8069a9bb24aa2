/*
 * Builds a parameter map for each spent-credits or level event and hands it to ChannelMgr, keeping
 * no state of its own.
 */
#include "game/net/CurrencyStatHelper.h"

#include <map>

#include "game/net/AppEventNames.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp::CurrencyStatHelper {

// Rounding to single precision keeps whole amounts exact up to 16,777,216; 16,777,217 is sent as
// 16,777,216.
void LogCurrencyChange(CurrencyType type, const std::string& source, double amount) {
    const std::map<std::string, std::string> parameters{
        {AppEventNames::ContentType, CurrencyTypeName(type)},
        {AppEventNames::ContentId, source},
    };
    // The app-event SDK sums single-precision values.
    ZendricPlugin::ChannelMgr::Instance().SendFbEvent(AppEventNames::SpentCredits,
                                                      static_cast<double>(static_cast<float>(amount)), parameters);
}

// The level travels only as a parameter; this event is sent without an amount.
void LogLevelAchieved(const std::string& level) {
    const std::map<std::string, std::string> parameters{{AppEventNames::Level, level}};
    ZendricPlugin::ChannelMgr::Instance().SendFbEvent(AppEventNames::AchievedLevel, parameters);
}

}  // namespace ProjectApp::CurrencyStatHelper

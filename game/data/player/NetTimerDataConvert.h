#pragma once
// Conversions between the stored timer (NetTimerData) and its protocol form
// (Protocol::TimerData), and the timer's text form for logs. Free functions:
// the stored record stays a plain record.

#include <memory>
#include <string>

#include "game/data/player/NetTimerData.h"
#include "game/data/player/TimerPlace.h"
#include "game/data/player/TimerRun.h"
#include "game/net/protocol/ServerTimerMessages.h"

namespace ProjectApp {

namespace NetTimerDataConvert {

// The protocol form: id, timeout, elapsed and callback data.
Protocol::TimerData ToTimerData(const NetTimerData& timer);
// A stored timer from its protocol form, with start time 0.
std::shared_ptr<NetTimerData> FromTimerData(const Protocol::TimerData& timer, TimerPlace place, TimerRun run);
// "id:{0} islocal:{1} outlineRun:{2} startTimeStamp:{3} timeout:{4} elapsed:{5} data:{6}";
// the callback data as JSON, or "null".
std::string Describe(const NetTimerData& timer);

}  // namespace NetTimerDataConvert

}  // namespace ProjectApp

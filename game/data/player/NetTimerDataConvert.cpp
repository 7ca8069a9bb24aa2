/*
 * Copies timers field by field between the stored and the protocol form, and formats them for
 * logs. The controller uses one direction to announce due local timers and the other to store
 * timers from a sync reply.
 */
#include "game/data/player/NetTimerDataConvert.h"

#include "framework/util/json/JsonUtil.h"
#include "framework/util/text/StringFormat.h"

namespace ProjectApp::NetTimerDataConvert {

Protocol::TimerData ToTimerData(const NetTimerData& timer) {
    Protocol::TimerData out;
    out.id = timer.id;
    out.timeout = timer.timeout;
    out.elapsed = timer.elapsed;
    out.data = timer.data;
    return out;
}

// The protocol form says neither who counts the timer nor whether it runs while closed, so the
// caller supplies both. The count is carried over, so a timer received at 40 of 100 continues from
// 40.
std::shared_ptr<NetTimerData> FromTimerData(const Protocol::TimerData& timer, TimerPlace place, TimerRun run) {
    auto out = std::make_shared<NetTimerData>();
    out->id = timer.id.value_or(std::string());
    out->isLocal = place == TimerPlace::Local;
    out->outlineRun = run == TimerRun::AlsoWhileClosed;
    out->timeout = timer.timeout;
    out->elapsed = timer.elapsed;
    out->data = timer.data;
    return out;
}

std::string Describe(const NetTimerData& timer) {
    const std::string data = timer.data ? ZendricCore::JsonUtil::ToJson(*timer.data) : std::string("null");
    return ZendricCore::StringFormat("id:{0} islocal:{1} outlineRun:{2} startTimeStamp:{3} timeout:{4} elapsed:{5} data:{6}",
                                     timer.id, timer.isLocal, timer.outlineRun, timer.startTimeStamp, timer.timeout,
                                     timer.elapsed, data);
}

}  // namespace ProjectApp::NetTimerDataConvert

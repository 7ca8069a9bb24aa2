#include "platform/ChannelMgr.h"

#include <cstdint>

#include "framework/time/TimeMgr.h"
#include "platform/Channel.h"

namespace ZendricPlugin {

namespace {

double NowMs() { return ZendricCore::TimeMgr::ToTimestampMs(ZendricCore::TimeMgr::GetNow()); }

}  // namespace

void ChannelMgr::Dispose() {
    timedEventStarts_.clear();
    BaseMgr::Dispose();
}

void ChannelMgr::OnEvent(const std::string& key) {
    if (BaseChannel* channel = Channel::Current()) channel->onEvent(key);
}

void ChannelMgr::OnEventParam(const std::string& key, const std::string& value) {
    if (BaseChannel* channel = Channel::Current()) channel->onEventParam(key, value);
}

void ChannelMgr::OnEventValue(const std::string& key, int value, bool log) {
    if (BaseChannel* channel = Channel::Current()) channel->onEventValue(key, value, log);
}

void ChannelMgr::BeginTimedEvent(const std::string& key) { timedEventStarts_[key] = NowMs(); }

void ChannelMgr::EndTimedEvent(const std::string& key, double limitMs, bool log) {
    auto it = timedEventStarts_.find(key);
    if (it == timedEventStarts_.end()) return;
    const double elapsed = NowMs() - it->second;
    timedEventStarts_.erase(it);
    if (elapsed <= 0 || elapsed > limitMs) return;
    // The limit callers use for "no limit" is above what an int holds.
    const double clamped = elapsed > INT32_MAX ? static_cast<double>(INT32_MAX) : elapsed;
    OnEventValue(key, static_cast<int>(clamped), log);
}

void ChannelMgr::CancelTimedEvent(const std::string& key) { timedEventStarts_.erase(key); }

}  // namespace ZendricPlugin

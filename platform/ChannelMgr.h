#pragma once
// The game's entry to the native layer's analytics: plain events, events with
// a text or a number, and timed events measured on the local clock.
//
// A timed event remembers its start in Unix milliseconds (BeginTimedEvent
// replaces an earlier start). EndTimedEvent forgets the start and reports the
// elapsed milliseconds through the channel's number event only when it is
// above 0 and not above the caller's limit; a key that was never begun does
// nothing. Without a current channel every call is a quiet no-op, so that
// analytics never stop the game.
//
// A manager of the manager list: Dispose forgets every pending start. Main
// thread only.

#include <string>
#include <unordered_map>

#include "framework/core/Singleton.h"

namespace ZendricPlugin {

class ChannelMgr : public ZendricCore::BaseMgr<ChannelMgr> {
public:
    static constexpr const char* tag = "ChannelMgr";
    // The limit callers pass when only the measurement matters.
    static constexpr double kNoPracticalLimitMs = 4294967295.0;

    void Dispose() override;

    void OnEvent(const std::string& key);
    void OnEventParam(const std::string& key, const std::string& value);
    void OnEventValue(const std::string& key, int value, bool log);

    void BeginTimedEvent(const std::string& key);
    void EndTimedEvent(const std::string& key, double limitMs, bool log);
    void CancelTimedEvent(const std::string& key);
    bool HasTimedEvent(const std::string& key) const { return timedEventStarts_.contains(key); }

private:
    std::unordered_map<std::string, double> timedEventStarts_;
};

}  // namespace ZendricPlugin

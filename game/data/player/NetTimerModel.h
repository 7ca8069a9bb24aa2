#pragma once
// The store of the countdown timers: a local map (timers the client counts)
// and a net map (timers the game server keeps), both by id. A local timer
// kept in the player record is one object shared with the record's
// `netTimers`, so what the store counts is what the record uploads; every
// change of that map is saved through the player-record manager and uploaded
// at once, so no step of a kept timer is lost.
//
// Registered as "NetTimerModel"; its module hooks do nothing. Main thread only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "game/data/player/NetTimerData.h"
#include "game/data/player/TimerPersistence.h"
#include "game/data/player/TimerPlace.h"

namespace ProjectApp {

class NetTimerModel : public ZendricCore::BaseModel {
public:
    using TimerPtr = std::shared_ptr<NetTimerData>;
    using TimerMap = std::map<std::string, TimerPtr>;

    // A local timer goes into the local map (and, when kept, into the
    // record, which is then uploaded); a net timer into the net map. False
    // for a missing timer or an id its map holds already.
    bool Add(const TimerPtr& timer, TimerPersistence persistence);
    // The local timer of that id, else the net one; null for none or an empty id.
    TimerPtr Get(const std::string& id) const;
    TimerPtr GetFrom(const std::string& id, TimerPlace place) const;
    // Takes the timer out of the local map, else of the net map; a timer the
    // record kept leaves the record too (uploaded at once).
    TimerPtr Remove(const std::string& id);
    TimerPtr RemoveFrom(const std::string& id, TimerPlace place);
    // The net timer becomes a local one kept in the record, so it goes on
    // counting after a restart; false when there is none.
    bool MoveToLocal(const std::string& id, int64_t nowUnixSeconds);
    // Replaces the known net timer of the same id; false (nothing stored) for an unknown id.
    bool ReplaceNet(const TimerPtr& timer);
    // Puts the record's local timers into the local map. A timer that runs
    // while closed counts the span from its start to `serverUnixSeconds`
    // (what it counted before is part of that span), capped at timeout + 1.
    void RestoreLocalTimers(int64_t serverUnixSeconds);

    size_t NetCount() const { return net_.size(); }
    size_t LocalCount() const { return local_.size(); }
    size_t Count() const { return local_.size() + net_.size(); }
    const TimerMap& LocalTimers() const { return local_; }
    const TimerMap& NetTimers() const { return net_; }
    // Every local timer, then every net timer.
    std::vector<TimerPtr> AllTimers() const;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

private:
    TimerMap& MapOf(TimerPlace place) { return place == TimerPlace::Local ? local_ : net_; }
    const TimerMap& MapOf(TimerPlace place) const { return place == TimerPlace::Local ? local_ : net_; }
    void KeepInRecord(const TimerPtr& timer);

    TimerMap local_;
    TimerMap net_;
};

}  // namespace ProjectApp

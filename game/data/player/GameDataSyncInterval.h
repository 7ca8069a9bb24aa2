#pragma once
// The two upload intervals of the game-data record, in seconds: the slow
// queue every `slowInterval`, the fast queue every `fastInterval`.
// GameDataMgr::Init sets them to these values again, so a run that changed
// them starts from the defaults.

namespace ProjectApp {

struct GameDataSyncInterval {
    static constexpr float kDefaultSlowInterval = 2.0f;
    static constexpr float kDefaultFastInterval = 1.0f;
    static inline float slowInterval = kDefaultSlowInterval;
    static inline float fastInterval = kDefaultFastInterval;
};

}  // namespace ProjectApp

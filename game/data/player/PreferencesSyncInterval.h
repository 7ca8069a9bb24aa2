#pragma once
// The periods, in seconds, of the player record's two upload queues. They are
// set when the record manager initialises: 20 and 10 with the weak-login
// switch on, else 2 and one frame time plus 0.1 (quick enough that a change
// reaches the server almost at once while the direct connection is used).

namespace ProjectApp {

struct PreferencesSyncInterval {
    static inline float slowInterval = 20.0f;
    static inline float fastInterval = 10.0f;
};

}  // namespace ProjectApp

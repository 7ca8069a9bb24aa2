#include "engine/runtime/MainThreadPump.h"

#include "engine/scene/Host.h"

namespace engine {

bool MainThreadPump::Start(std::function<void()> drain) {
    Stop();
    Host* host = Host::TryCurrent();
    if (!host || host->closing()) return false;
    auto state = std::make_shared<State>();
    state->drain = std::move(drain);
    // The callback keeps the state alive, so a pump destroyed from inside its own
    // drain function leaves nothing dangling.
    state->callbackId = host->AddFrameCallback(FramePhase::FrameStart, [state] {
        if (state->stopped) {
            if (Host* h = Host::TryCurrent()) h->RemoveCallback(state->callbackId);
            state->drain = nullptr;
            return;
        }
        state->drain();
    });
    state_ = std::move(state);
    return true;
}

void MainThreadPump::Stop() {
    if (!state_) return;
    state_->stopped = true;
    state_.reset();
}

}  // namespace engine

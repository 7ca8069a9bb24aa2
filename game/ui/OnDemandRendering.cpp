/*
 * Turns vertical sync off and gives the host's application its target frame rate, once, at start.
 */
#include "game/ui/OnDemandRendering.h"

#include "engine/runtime/FramePacing.h"
#include "engine/scene/Host.h"

namespace ProjectApp {

void OnDemandRendering::Start() {
    engine::framePacing::SetVSyncCount(0);
    owner()->host().app().targetFrameRate = TargetFrameRate;
}

}  // namespace ProjectApp

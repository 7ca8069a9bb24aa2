#pragma once
// The broadcast banner as its package builds it: takes the two text fields
// and the show and hide transitions of the nested "com_broad" for
// BroadcastUI.

#include "game/features/engagement/broadcast/BroadcastUI.h"

namespace ProjectApp {

class BroadcastUISkin : public BroadcastUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp

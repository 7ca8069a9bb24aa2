#pragma once
// The activity list as its package builds it: takes the entry list of
// "com_sprintActivity" for ActivityUI.

#include "game/features/engagement/activity/ActivityUI.h"

namespace ProjectApp {

class ActivityUISkin : public ActivityUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp

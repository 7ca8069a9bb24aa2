#pragma once
// The activity row as its package builds it: takes the title text and go
// button of "com_sprintActivityList" and the icon loader of its icon frame
// for ActivityRow.

#include "game/features/engagement/activity/ActivityRow.h"

namespace ProjectApp {

class SprintActivityListSkin : public ActivityRow {
public:
    explicit SprintActivityListSkin(engine::GuiObject* component) : ActivityRow(component) {}

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp

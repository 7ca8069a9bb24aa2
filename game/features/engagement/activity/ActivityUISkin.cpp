/*
 * Hands the entry list of the generated binding to ActivityUI once the base creation has run;
 * without a binding the list stays unset.
 */
#include "game/features/engagement/activity/ActivityUISkin.h"

namespace ProjectApp {

void ActivityUISkin::OnCreate() {
    ActivityUI::OnCreate();
    if (auto* v = binding()) activityList = v->list_activities;
}

}  // namespace ProjectApp

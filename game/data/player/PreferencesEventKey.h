#pragma once
// The change-event keys of the player record's fields: "Preferences_" and the
// field's JSON key (so "_coin" gives "Preferences__coin"). A change is heard
// under its key first on the typed PreferencesDispatcher, then on
// DataFieldDispatcher.

#include <string>

#include "game/data/player/PreferencesField.h"

namespace ProjectApp::PreferencesEventKey {

#define QX_PREFERENCES_EVENT_KEY_(name) inline const std::string name = "Preferences_" #name;
QX_PREFERENCES_FIELDS(QX_PREFERENCES_EVENT_KEY_)
#undef QX_PREFERENCES_EVENT_KEY_

}  // namespace ProjectApp::PreferencesEventKey

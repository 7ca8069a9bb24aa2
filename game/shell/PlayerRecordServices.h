#pragma once
// What the player-record manager asks of the player information beside it:
// the dollar and special-coin balances the server reports are written into
// the information's `basic` section, and the account and phone tasks read its
// personal section. Each looks up the "InfoModel" of the module registry when
// asked, so it follows whichever model the current run has; without one a
// balance is not kept and the personal section reads as none.
// (The record's other hooks belong to the weak-network and analytics
// controllers, which install them when they start.) Installed at every
// enabling of the application. Main thread only.

namespace ProjectApp::PlayerRecordServices {

void Install();

}  // namespace ProjectApp::PlayerRecordServices

#pragma once
// What the channel manager, the ad controllers and the dialog buttons' videos
// need of the game: the local save data's ad switches, the login reply's
// switch, country, links and interstitial interval, the cash-out counters,
// the common table's ad tunables, the open screens, the player's language and
// the server messages of pushes and the install referrer. The platform sits
// beneath all of them and asks through ChannelGameHooks; the dialog buttons
// ask for their video through BtnDataServices, answered by the channel
// manager's rewarded video.
//
// Every hook looks up its source when it is called, so it follows whichever
// controller the current run has and answers neutrally while that source is
// missing. Installed at every enabling of the application. Main thread only.

namespace ProjectApp::ChannelServices {

void Install();

}  // namespace ProjectApp::ChannelServices

#pragma once
// Requests for the loading screen, as messages on AppDispatcher: the screen
// belongs to the game, whose loading-screen controller listens for them.

namespace ZendricCore::LoadingScreen {

// AppMsg.OpenLoading.
void Open();
// AppMsg.CloseLoading, now or 0.5 s later on the shared scaled-time SimpleTimer
// (a second delayed close moves the pending one).
void Close(bool delayed);

}  // namespace ZendricCore::LoadingScreen

#pragma once
// How the engine paces its frames against the display: the vertical sync
// count (0: frames do not wait for the display; n: each frame waits for n
// vertical blanks), 1 by default. The host has no display to wait for, so it
// keeps the count for whoever reads it and paces real-time runs by the target
// frame rate alone. A negative count is refused with an error line.
// Process-wide, main thread only.

namespace engine::framePacing {

int VSyncCount();
void SetVSyncCount(int count);
// Back to 1 (tests and a new process).
void Reset();

}  // namespace engine::framePacing

#pragma once
// The rendered screen and the engine's captures of it.
//
// Headless nothing is drawn: the frame is the picture last handed to Present
// (for tests and tools that stand in for the cameras), black before that, and
// always of the screen's size (DeviceFacts screenWidth x screenHeight): a
// frame presented at another size is not shown. The frame belongs to the host
// it was presented on and ends with it.
//
// Screen points have (0, 0) at the bottom-left corner, as cameras use them.
// A capture or read that does not fit is logged under "[ScreenCapture]" and
// gives nothing; no file is written then.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/media/Image.h"

namespace engine {

namespace ScreenCapture {

// Shows `frame` as the current host's rendered screen.
void Present(Image frame);
// The rendered screen, top row first.
Image Frame();
// Writes the screen as a PNG named `fileName` in the folder the engine keeps
// captures in (the persistent data folder); the file's path, or nothing.
std::optional<std::filesystem::path> CaptureToFile(const std::string& fileName);
// The screen's pixels in the rectangle whose lower-left corner is (x, y), as
// 24-bit colour (every alpha opaque); nothing when the rectangle leaves the screen.
std::optional<Image> ReadPixelsRgb(int x, int y, int width, int height);

}  // namespace ScreenCapture

}  // namespace engine

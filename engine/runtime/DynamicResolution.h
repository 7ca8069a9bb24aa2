#pragma once
// The engine's dynamic-resolution buffers: the share of the screen's width and
// height that the render buffers are drawn at, 1 by default. Resizing takes
// factors in (0, 1]: a factor above 1 is taken as 1, and a factor that is not
// above 0 (or not a number) refuses the whole request with an error line.
// The host draws nothing, so the factors are kept for whoever reads them.
// Process-wide, main thread only.

namespace engine::dynamicResolution {

float WidthScaleFactor();
float HeightScaleFactor();
void ResizeBuffers(float widthScale, float heightScale);
// Both factors back to 1 (tests and a new process).
void Reset();

}  // namespace engine::dynamicResolution

#pragma once
// What a touch on a cell of the text picture (TextScreen) reaches of the UI
// of the current host: the object drawn at the cell, or nothing (a header, a
// gap, the band, no host or no stage). Laid out again from the stage's root
// as it is now, which is what the picture shows once it is redrawn. Reads
// only; main thread only.

#include "engine/display/TextScreen.h"
#include "engine/display/TouchPlace.h"

namespace engine::PictureTouch {

TouchPlace UiObjectAt(TextCell cell, int cols, int rows);
// The same for a picture laid out by that screen.
TouchPlace UiObjectAt(const TextScreen& screen, TextCell cell);

}  // namespace engine::PictureTouch

#pragma once
// The cells of a text picture that the keyboard moves to, so that a player
// without a mouse reaches everything a click reaches. A plain value made by
// whoever lays the picture out (it knows where it drew what), read by the
// keyboard's input (which knows nothing of the picture).
//
// - tabOrder: the pressable entries a touch can reach, the front window's
//   first, in drawing order (Tab steps forward through them, Shift-Tab back).
// - arrowPlaces: the places the arrow keys step between (the cells of a board
//   and what lies under it); empty when nothing of the kind is drawn.
// - numbered: what the number keys press, the first entry by 1, the second
//   by 2 and so on (the props of a prop bar).
// Each cell is where the entry's text starts, so that a touch there lands on it.

#include <vector>

#include "engine/display/TextScreen.h"

namespace engine {

struct KeyStops {
    std::vector<TextCell> tabOrder;
    std::vector<TextCell> arrowPlaces;
    std::vector<TextCell> numbered;
    friend bool operator==(const KeyStops&, const KeyStops&) = default;
};

}  // namespace engine

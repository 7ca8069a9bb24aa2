#pragma once
// The prop bar's text picture: what a player sees of the board's props, as
// lines of plain text drawn under the board's picture (PlayView).
//
// One line a prop of the bar, in the bar's order (Decrease, Increase,
// Hammer): its number key, then its name and count as a button,
// "[decrease 2]"; the first line starts with "props", the others with as
// many blanks. The prop that is armed (picked and waiting for its block) has
// "<- armed" after it:
//   props  1 [decrease 2]
//          2 [increase 0]  <- armed
//          3 [hammer 1]
// A prop at 0 is drawn as the others: pressing it opens the prop window. A
// world without a prop system or with a bar that could not be built has no
// lines. Reads only; main thread only.
//
// EntryAt is the inverse: the prop whose entry (brackets included) is drawn
// at a column and line of those lines, or nothing.

#include <optional>
#include <string>
#include <vector>

#include "game/board/PropType.h"

namespace ProjectApp {

class GamePlayWorld;

namespace PropBarTextView {

// Where each entry starts on its line.
inline constexpr int kEntryCol = 9;

std::vector<std::string> Picture(const GamePlayWorld& world);
std::optional<PropType> EntryAt(const GamePlayWorld& world, int col, int line);
// The props drawn, line by line.
std::vector<PropType> Shown(const GamePlayWorld& world);

}  // namespace PropBarTextView
}  // namespace ProjectApp

#pragma once
// The board world's text picture: what a player sees of the board, as lines
// of plain text for a terminal, a log or a test (docs/play-script.md).
//
// The grid comes first, row 4 at the top, under a line of column numbers;
// each row starts with its number. A cell shows its block's number, an
// Almighty block as "*" ("*7" once it took a number), a gold block's number
// with "g" after it, a random chest's with "c", an empty cell as "." (both
// cells of a running swap are empty in the grid, so they read "." until it
// lands), and the selected block's cell in square brackets. The last line
// holds health, score and the game's highest number; a value that cannot be
// read (no HUD system, no local save data) shows as "-". A world without a
// board gives the single line "no board". Reads only; main thread only.
//
// CellAt is the inverse for a picture of the world as it is now: the board
// cell drawn at a column and line of the picture (a cell's entry and the
// blank before it), or nothing off the grid (the number column and line,
// the borders, the last line, a world without a board).

#include <optional>
#include <string>
#include <vector>

#include "game/board/BoardCell.h"

namespace ProjectApp {

class GamePlayWorld;

namespace BoardTextView {

std::vector<std::string> Picture(const GamePlayWorld& world);
std::optional<BoardCell> CellAt(const GamePlayWorld& world, int col, int line);

}  // namespace BoardTextView
}  // namespace ProjectApp

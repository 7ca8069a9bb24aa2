#pragma once
// The seasonal pieces the player has won and not yet been paid, kept in the
// local save data (KVLocalDataCtrl, "christmasOwedPieces") so that a piece
// survives a quit or a kill between its win and its pay. A piece is recorded
// when it is won (the reward popup's controller) or when a popup after a game
// grants it; the flight that pays it settles the record in the same step that
// adds the piece to its task; the next game start offers the records still
// there again. The store commits the writes of one frame together, so a pay
// and the settling of its record are kept or lost as one: a piece is paid
// once, never twice, never not at all.
//
// Without the local save data the operations log and do nothing (a piece is
// then shown and paid, but not kept). Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/player/ChristmasOwedPiece.h"

namespace ProjectApp::OwedSeasonalPieces {

inline constexpr const char* tag = "[OwedSeasonalPieces]";

// Records a piece for the stored seasonal task of the item type, after the
// records already there. Its id, or none (logged) without the local save
// data or without a stored task of that type, which nothing could pay.
std::optional<int32_t> Record(int32_t itemType);
// Drops the record of the id once its piece is paid; an id no record has is ignored.
void Settle(int32_t id);
// The records still owed, in the order they were won. A damaged record (an id
// that is not positive or repeats one before it, or an item type without a
// stored task) is logged and dropped from the store; a stored list that
// cannot be read at all is logged and emptied by the local save data.
std::vector<ChristmasOwedPiece> Owed();

}  // namespace ProjectApp::OwedSeasonalPieces

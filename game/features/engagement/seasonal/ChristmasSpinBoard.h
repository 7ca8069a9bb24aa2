#pragma once
// The seasonal activity's stored state and its draws, apart from any screen:
// the spin board (six slots, "christmasSpinArray"), its target pick and the
// paying of a slot, the bubbles' type draw, the task rows' progress text and
// the refresh countdown of the board.
//
// Draws take their numbers from KVCtrl's random source and the task records
// and their band rows from KVCtrl, so a seeded test sees the same draws the
// game makes. Without the local save data the operations log and do nothing
// (an empty board, no target).
//
// A won slot is paid here and not by the screen that animates it: the spin's
// controller pays the slot of a watched video even when the screen is gone
// before the highlight stops (see ChristmasActivityUICtrl).
//
// The refresh countdown is measured on the server clock (TimeMgr's server
// timestamp): the device clock set forward does not make the refresh button
// available early. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/player/ChristmasSpinData.h"
#include "game/data/player/ChristmasTaskDate.h"

namespace ProjectApp::ChristmasSpinBoard {

inline constexpr const char* tag = "[ChristmasActivityUI]";
inline constexpr int kSlotCount = 6;
// The bubble that offers the lucky puzzle until it is first popped (1-based).
inline constexpr int kLuckyBubblePosition = 3;
// Weight of the lucky puzzle in a bubble draw: it is added this many times.
inline constexpr int kLuckyBubbleWeight = 3;
inline constexpr const char* kLuckyPuzzleName = "LUCKY PUZZLE";
inline constexpr const char* kPieceIconPrefix = "ui://A000_common/debris_";
inline constexpr const char* kLuckyPieceIcon = "ui://A000_common/debris_yellow";
inline constexpr const char* kItemIconPrefix = "ui://A000_common/item_";

// The stored board; empty without the local save data.
std::vector<ChristmasSpinData> Slots();
// Keeps a stored board of six slots with one unfinished; any other board (or
// every board when forced) is replaced by six unfinished slots of distinct
// types from 0 to 10, type 10 always among them, and saved.
void GenerateSpinBoard(bool force);

struct SpinTarget {
    int index = 0;
    // The only slot that qualified: it is paid at once, without the highlight.
    bool singleCandidate = false;
    // The board was replaced to find the target (see PickTargetOfWatchedSpin).
    bool boardReplaced = false;
};
// A uniform draw among the unfinished slots that can still be won: types 9
// and 10 always, any other while its task is far enough from its maximum.
// None when no slot qualifies.
std::optional<SpinTarget> PickSpinTarget();
// The target of a watched video: when no slot of the board qualifies, the
// board is replaced first (a new board holds the lucky puzzle, which always
// does), so a watched video always has a slot to win.
std::optional<SpinTarget> PickTargetOfWatchedSpin();
// Marks the slot finished, saves the board and asks for the reward popup
// (UICtrlMsg OpenChristmasReward: no record for the lucky puzzle, else the
// task of the slot's type). False, after an error line, for an index outside
// the board or a slot already finished, which pays nothing.
bool FinishSlot(int index);

// A bubble's type: a uniform draw among the drawable task types and three
// lucky puzzles, clamped to 0..10.
int PickBubbleType();
// The stored task of the item type; none for the lucky puzzle or a type without one.
std::optional<ChristmasTaskDate> FindTask(int type);

// The piece picture of a type (the lucky piece for 10 and above).
std::string PieceIcon(int type);
// The slot's name: "LUCKY PUZZLE" for 10, else the item's name (empty without its row).
std::string SlotName(int type);
// A task row's progress, "2.50/10" (two decimals when its band's smallest
// draw is below 1) or "5/10"; empty without a band row.
std::string FormatTaskProgress(float current, float maximum);
// A popup's progress, both amounts in the default number form: "2.5/10".
std::string FormatPopupProgress(float current, float maximum);

// Seconds of one refresh period: the AppCommon hours (at least 0) times 3600.
int64_t RefreshPeriodSeconds();
// Seconds left before the refresh button is available, 0 to one period.
int64_t RefreshSecondsLeft();
// Stamps a refresh now.
void StampRefresh();

}  // namespace ProjectApp::ChristmasSpinBoard

#pragma once
// The fall and refill after every merge step, and the combo a move sequence
// aims at.
//
// At each sequence start (GameWorldMsg 6882, a priority listener, so the value
// is drawn before the combo panel reads it) the system forgets the blocks of
// the last sequence and draws ExpectCombo from the Combo table by the score's
// tier. At each merge step (6886, MergeData) it runs Fall: every column is
// compacted towards row 0 (a block that changes rows slides down over
// fallDuration with ease InCubic), the emptied cells are refilled with numbers
// that complete no group, and the new blocks drop in from row 5. While the
// step's combo is below ExpectCombo and the board holds no merge group, the
// refill first builds an assisted group of the number of a block next to the
// empty cells, so that the chain goes on. fallDuration after each Fall the
// system raises 6878 (the board settled) on the shared scaled-time timer.
//
// Every rule draw (ExpectCombo, the assisted group's goal, growth, cells and
// seed, and the refill numbers through CreateBlockSystem) comes from
// BoardRandom::Rules(), in this order per Fall: the assisted group's seed
// pick (one value, then one item draw when that branch picks from a list), its
// goal (one int when more than 3 cells are empty), then per step one value
// for every matching neighbour and one item draw for the next cell; then the
// refill's numbers, column-major. Every loop is bounded by the 25 cells.
//
// Listeners are added when built and removed by Dispose or the destructor,
// which also cancels a pending 6878. Main thread only.

#include <array>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "framework/dispatch/Payload.h"
#include "framework/ecs/BaseECSSystem.h"
#include "framework/time/Timer.h"
#include "game/board/BoardCell.h"
#include "game/board/BoardCellList.h"
#include "game/board/KVGameConst.h"

namespace ProjectApp {

class Block;
class Board;
class GamePlayWorld;

class BlockFallSystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr const char* TAG = "BlockFallSystem";
    static constexpr int EntryRow = KVGameConst::BOARD_DIMENSION;  // new blocks drop in from this row
    // A matching neighbour met while the assisted group grows raises its goal
    // by one when a draw in [0, 1] is above this.
    static constexpr float AssistGoalGrowth = 0.8f;

    explicit BlockFallSystem(GamePlayWorld& world);
    ~BlockFallSystem() override;
    BlockFallSystem(const BlockFallSystem&) = delete;
    BlockFallSystem& operator=(const BlockFallSystem&) = delete;

    void Dispose() override;

    // The combo count drawn at the start of the sequence.
    int ExpectCombo = 0;
    // Ids of every block that dropped in during the current sequence.
    std::set<int> newBlockIds;
    // Per column: how many cells were empty when it was last compacted.
    std::array<int, KVGameConst::BOARD_DIMENSION> emptyCounts{};
    // The combo count of the latest merge step; 0 at sequence start.
    int currentCombo = 0;
    float fallDuration = 0.17f;

    // Compacts, refills and drops, then raises 6878 fallDuration later.
    void Fall();
    // Clears the sequence's state and draws ExpectCombo.
    void OnSequenceStart();
    void DrawExpectCombo();
    void OnMergeStep(int combo);

    // The assisted group's seed: a block next to an empty cell, or null.
    Block* PickAssistSeed(const BoardCellList& empties, std::span<const int> numbers);

private:
    void OnSequenceStartMsg(const ZendricCore::Payload& payload);
    void OnMergeStepMsg(const ZendricCore::Payload& payload);
    void RemoveListeners();

    void CompactColumn(int x);
    void MoveBlockDown(Block* block, BoardCell from, BoardCell to);
    // Fills every empty cell; `created` gets the new blocks' cells in the
    // order they were made. Returns whether an assisted group was built.
    bool Refill(std::span<const int> numbers, std::vector<BoardCell>& created);
    bool BuildAssistGroup(std::span<const int> numbers, std::vector<BoardCell>& created);
    void DropColumn(int x);
    void DropNewBlock(Block* block, int x, int y);
    void AnimateMove(Block* block, BoardCell from, BoardCell to);
    void ScheduleSettled();

    Board* board() const;

    GamePlayWorld& world_;
    bool listening_ = false;
    ZendricCore::TimerTaskPtr settledTask_;
};

}  // namespace ProjectApp

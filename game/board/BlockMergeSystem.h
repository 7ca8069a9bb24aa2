#pragma once
// Turns moves into merges and counts the combo of a move sequence.
//
// Every swap (GameWorldMsg 6879) and every prop number change (6877) starts a
// sequence (BeginSequence: Combo 0, 6882); it costs one unit of health when the
// payload says so. A group of at least MIN_ELIMINATE_COUNT connected equal
// numbers at the changed cell merges into it (MergeInto): 6880, 6891 with the
// target block, the merge tree, and 0.2 s of scaled time later the removal of
// every other block of the tree (each adds its number x 10 to the score) and
// the target's bump: Combo + 1, 6896, the sound "sound_merge_0" + Combo mod 7,
// the number + 1, then 6881, health + 1 and 6886 with the same MergeData.
// The fall answers 6886 and reports the settled board with 6878; the chain
// check (OnBoardSettled) then merges the first group it finds, targeting its
// lowest, then leftmost cell, or ends the sequence (6883 with the combo).
//
// Ordering guarantee: the removals of a step always run before its 6886,
// whatever order the timer and the routine host run in within a frame: the
// bump runs every removal still pending before it bumps.
//
// Almighty blocks: only the search whose group is merged lets an Almighty
// block take a number (CanMergeAt with AdoptMode::Adopt at the changed cell);
// the scans (FindMergeCell, FindHintSwap, SwapWouldMerge) only test. An
// Almighty target whose number is still 0 takes its group's number before its
// tree is built, so the step removes that group.
//
// Listeners are added in the constructor (6877, 6878, 6879, in that order)
// and removed by Dispose or the destructor, which also cancel a step still
// waiting on its timers and routine. One step runs at a time: the next starts
// only from the chain check after the fall. Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "framework/dispatch/Payload.h"
#include "framework/ecs/BaseECSSystem.h"
#include "framework/time/Timer.h"
#include "game/board/BoardCell.h"
#include "game/board/BoardCellList.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/MergeTreeNode.h"

namespace ProjectApp {

class Block;
class Board;
class GamePlayWorld;
struct BlockNumberChangedData;
struct BlockSliderChangedData;

class BlockMergeSystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr const char* TAG = "BlockMergeSystem";
    static constexpr float RemoveDelay = 0.2f;  // seconds from MergeInto to the removals and the bump
    static constexpr const char* MergeSoundPrefix = "sound_merge_0";
    static constexpr int MergeSoundCount = 7;
    static constexpr int ScorePerNumber = 10;

    explicit BlockMergeSystem(GamePlayWorld& world);
    ~BlockMergeSystem() override;
    BlockMergeSystem(const BlockMergeSystem&) = delete;
    BlockMergeSystem& operator=(const BlockMergeSystem&) = delete;

    void Dispose() override;

    // The merge steps of the current move sequence; 0 between sequences.
    int Combo = 0;

    void BeginSequence();
    void EndSequence();
    // Whether a block of its number + change at the cell has at least 2
    // neighbours to merge with; false for an empty cell. With Adopt an Almighty
    // block at the cell takes the group's number when the answer is true.
    bool CanMergeAt(BoardCell cell, int change, AdoptMode mode = AdoptMode::TestOnly);
    // The first cell, column-major, at which CanMergeAt(cell, change) holds. Only tests.
    std::optional<BoardCell> FindMergeCell(int change);
    // Whether the block at `from` moved into `to` would merge there; false
    // when either cell is empty or both numbers are equal. Only tests.
    bool SwapWouldMerge(BoardCell from, BoardCell to);
    // The first cell, column-major, whose swap up or else left would merge. Only tests.
    std::optional<BoardCell> FindHintSwap();
    // One merge step into the block at the target cell.
    void MergeInto(BoardCell target);

    // The chain target of a group: the lowest row, then the lowest column;
    // (0, 0) for an empty group.
    static BoardCell PickTargetCell(const BoardCellList& group);
    // "sound_merge_0" followed by combo mod 7.
    static std::string MergeSoundName(int combo);

    void OnNumberChanged(const BlockNumberChangedData& data);
    void OnSwapFinished(const BlockSliderChangedData& data);
    void OnBoardSettled();

private:
    // The merge tree of the running step and its removals. Nodes point at
    // their parents inside `nodes`.
    struct MergeStep {
        unsigned serial = 0;  // tells the step's timers from those of an older step
        BoardCell target;
        std::array<MergeTreeNode, BoardCellList::Capacity> nodes{};
        int nodeCount = 0;
        std::array<int, BoardCellList::Capacity> leaves{};
        int leafCount = 0;
        // Removals in the order RemoveTree scheduled them; `removed` marks
        // those that ran, `removedCells` lists their cells in the order they went.
        std::array<int, BoardCellList::Capacity> removals{};
        int removalCount = 0;
        std::array<bool, BoardCellList::Capacity> removed{};
        std::vector<BoardCell> removedCells;
    };

    void OnNumberChangedMsg(const ZendricCore::Payload& payload);
    void OnBoardSettledMsg(const ZendricCore::Payload& payload);
    void OnSwapFinishedMsg(const ZendricCore::Payload& payload);
    void RemoveListeners();
    void CancelStep();

    void BuildMergeTree(BoardCell target, int number);
    void ExpandNode(int nodeIndex, int number, uint32_t& visited);
    void RemoveTree();
    void RemovePending(unsigned serial, int removalIndex);
    void RunPendingRemovals();
    void RemoveMergedBlock(const MergeTreeNode& node);
    void StartRootBump(BoardCell target, float delay);
    engine::Routine RootBump(BoardCell target, float delay);
    // Combo + 1, 6896, the sound, the target's number + 1, then FinishMergeStep.
    void FinishBump(BoardCell target);
    void FinishMergeStep(BoardCell target);
    void RedrawHealthAndEnd();
    void ChangeHealth(int delta);

    Board* board() const;
    Block* BlockAt(BoardCell cell) const;

    GamePlayWorld& world_;
    bool listening_ = false;
    MergeStep step_;
    unsigned nextSerial_ = 0;
    std::vector<ZendricCore::TimerTaskPtr> stepTimers_;
    engine::RoutineHandle bumpRoutine_;
};

}  // namespace ProjectApp

/*
 * Fills the board again after a merge step and hands control back to the merge system. Fall runs
 * in stages that depend on each other: compaction moves the gaps to the top and counts them in
 * emptyCounts, the refill fills those cells, and the drop uses the counts to find and animate the
 * new blocks. Tweens move the views alone; the grid does not wait for them. The settled message
 * makes BlockMergeSystem look for a chain group, which starts another fall or ends the sequence.
 */
#include "game/board/BlockFallSystem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/anim/Tween.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/time/TimerUtil.h"
#include "game/board/Block.h"
#include "game/board/BlockMergeSystem.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/BoardTracer.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/board/ListRandomUtil.h"
#include "game/board/MergeData.h"
#include "game/board/RandomUtil.h"
#include "game/data/ComboVOModel.h"
#include "game/defs/GameWorldMsg.h"

namespace ProjectApp {

using ZendricCore::GameDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;

namespace {

constexpr int kDimension = KVGameConst::BOARD_DIMENSION;
constexpr uint32_t kSequenceStart = GameWorldMsg::MoveSequenceStart;
constexpr uint32_t kFallStart = GameWorldMsg::FallStart;
constexpr uint32_t kFallFinished = GameWorldMsg::FallFinished;


bool Offers(std::span<const int> numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

ZendricCore::Action<const Payload&> Listener(BlockFallSystem* self,
                                             void (BlockFallSystem::*handler)(const Payload&)) {
    return ZendricCore::Action<const Payload&>(self, handler);
}

}  // namespace

BlockFallSystem::BlockFallSystem(GamePlayWorld& world) : BaseECSSystem(&world), world_(world) {
    auto& dispatcher = GameDispatcher::Instance();
    dispatcher.AddPriorityListener(kSequenceStart, Listener(this, &BlockFallSystem::OnSequenceStartMsg));
    dispatcher.AddListener(kFallStart, Listener(this, &BlockFallSystem::OnMergeStepMsg));
    listening_ = true;
}

BlockFallSystem::~BlockFallSystem() {
    Dispose();
}

// May run before the destructor calls it again: the cleared listening_ flag and the reset handle
// leave the second pass nothing to do.
void BlockFallSystem::Dispose() {
    RemoveListeners();
    if (settledTask_) settledTask_->Dispose();
    settledTask_.reset();
}

void BlockFallSystem::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    if (!GameDispatcher::HasInstance()) return;
    auto& dispatcher = GameDispatcher::Instance();
    dispatcher.RemovePriorityListener(kSequenceStart, Listener(this, &BlockFallSystem::OnSequenceStartMsg));
    dispatcher.RemoveListener(kFallStart, Listener(this, &BlockFallSystem::OnMergeStepMsg));
}

Board* BlockFallSystem::board() const {
    return world_.board.get();
}

// ---- the sequence ----

void BlockFallSystem::OnSequenceStartMsg(const Payload&) {
    OnSequenceStart();
}

void BlockFallSystem::OnSequenceStart() {
    newBlockIds.clear();
    currentCombo = 0;
    DrawExpectCombo();
}

// Draws ExpectCombo by weight from the table's row ids, using the weight column of the current
// score's tier. The id itself is the combo count that Refill compares with currentCombo. Without a
// GameUiSystem the score counts as 0.
void BlockFallSystem::DrawExpectCombo() {
    const ComboVOModel& table = ComboVOModel::Instance();
    const int score = world_.gameUiSys ? world_.gameUiSys->Score() : 0;
    const int tier = table.ThresholdColumn(score);
    std::vector<int> values;
    std::vector<int> weights;
    for (const auto& row : table.GetVOList()) {
        if (row->id == ComboVOModel::ThresholdRowId) continue;
        values.push_back(row->id);
        // A row without a weight for the tier, or with a negative one, weighs nothing.
        const bool has = tier < static_cast<int>(row->weights.size());
        weights.push_back(has ? std::max(0, row->weights[static_cast<std::size_t>(tier)]) : 0);
    }
    // Without outcome rows the sequence aims at no combo, so no group is assisted.
    ExpectCombo = values.empty() ? 0 : RandomUtil::RandomByWeight(BoardRandom::Rules(), values, weights);
}

void BlockFallSystem::OnMergeStepMsg(const Payload& payload) {
    const auto* data = ZendricCore::PayloadAs<MergeData>(payload, TAG);
    if (!data) {
        LogUtil::LogError("[BlockFallSystem]A merge step came without its MergeData");
        return;
    }
    OnMergeStep(data->combo);
}

// The combo is stored before the fall because Refill reads it. BlockMergeSystem counts a step
// before sending it, so the first arrives as 1: with ExpectCombo 3, steps 1 and 2 may be assisted
// and step 3 is not.
void BlockFallSystem::OnMergeStep(int combo) {
    currentCombo = combo;
    Fall();
}

// ---- the fall ----

void BlockFallSystem::Fall() {
    if (!board()) {
        LogUtil::LogError("[BlockFallSystem]Fall without a board");
        // The settled message still goes out, so BlockMergeSystem gets its turn and can end the
        // sequence.
        ScheduleSettled();
        return;
    }
    // All columns are compacted before the refill, because the merge search and the choice of an
    // assist seed need the blocks at their final cells.
    for (int x = 0; x < kDimension; ++x) CompactColumn(x);
    std::vector<BoardCell> created;
    const bool assisted = Refill(KVGameConst::FALL_BLOCK_NUMS, created);
    for (int x = 0; x < kDimension; ++x) DropColumn(x);
    if (world_.tracer) {
        world_.tracer->Fall(
            created, assisted ? BoardTracer::AssistedGroup::Built : BoardTracer::AssistedGroup::NotBuilt);
    }
    ScheduleSettled();
}

// Closes the gaps of one column in a single upward pass; empties counts the gaps met so far, which
// is how far the next block sinks. With blocks in rows 0, 2 and 4, the first stays, the second
// goes to row 1 and the third to row 2, and emptyCounts becomes 2.
void BlockFallSystem::CompactColumn(int x) {
    Board& grid = *board();
    int empties = 0;
    for (int y = 0; y < kDimension; ++y) {
        Block* block = grid.GetBlock(x, y);
        if (!block) {
            ++empties;
            continue;
        }
        // A block that keeps its row stays where it is, without an animation.
        if (empties == 0) continue;
        const BoardCell from{x, y};
        const BoardCell to{x, y - empties};
        grid.ExchangeCells(to, from);
        MoveBlockDown(block, from, to);
    }
    emptyCounts[static_cast<std::size_t>(x)] = empties;
}

void BlockFallSystem::MoveBlockDown(Block* block, BoardCell from, BoardCell to) {
    AnimateMove(block, from, to);
}

bool BlockFallSystem::Refill(std::span<const int> numbers, std::vector<BoardCell>& created) {
    bool assisted = false;
    BlockMergeSystem* merge = world_.blockMergeSys.get();
    // Help is given while the chain is short of its goal and the fallen blocks form no group by
    // themselves, since a natural group already continues the chain. The search stands last
    // because it scans the board.
    if (currentCombo < ExpectCombo && merge && !merge->FindMergeCell(0)) {
        assisted = BuildAssistGroup(numbers, created);
    }
    CreateBlockSystem* creator = world_.createBlockSys.get();
    if (!creator) {
        LogUtil::LogError("[BlockFallSystem]Refill without a CreateBlockSystem");
        return assisted;
    }
    Board& grid = *board();
    for (int x = 0; x < kDimension; ++x) {
        for (int y = 0; y < kDimension; ++y) {
            if (grid.HasBlock(x, y)) continue;
            if (creator->CreateWithoutGroup(x, y, numbers)) created.push_back(BoardCell{x, y});
        }
    }
    return assisted;
}

// Grows a group of the seed's number through the empty cells by a random walk. The frontier holds
// empty cells beside those visited, and one is tried in each pass until memberCount reaches the
// goal or none is left. From a lone seed with goal 3, two filled cells end the walk. True means
// that at least one block was made, not that the goal was reached.
bool BlockFallSystem::BuildAssistGroup(std::span<const int> numbers, std::vector<BoardCell>& created) {
    BoardSearchSystem* search = world_.boardSearchSys.get();
    CreateBlockSystem* creator = world_.createBlockSys.get();
    if (!search || !creator) return false;
    const BoardCellList empties = search->GetEmptyCells();
    if (empties.size() < KVGameConst::MIN_ELIMINATE_COUNT - 1) return false;
    const Block* seed = PickAssistSeed(empties, numbers);
    if (!seed) return false;

    engine::Random& rules = BoardRandom::Rules();
    Board& grid = *board();
    const int number = seed->Number;
    // Members are blocks, and a block has one cell, so a cell set counts them.
    uint32_t members = CellBit(seed->Cell);
    int memberCount = 1;
    const auto addMember = [&](BoardCell cell) {
        if ((members & CellBit(cell)) != 0) return;
        members |= CellBit(cell);
        ++memberCount;
    };
    // No draw when the range is empty (2 or 3 empty cells): the goal is then 3.
    int goal = rules.Range(KVGameConst::MIN_ELIMINATE_COUNT, empties.size());
    std::vector<BoardCell> frontier;
    frontier.reserve(BoardCellList::Capacity);
    BoardCell current = seed->Cell;
    bool built = false;
    // Every pass fills one empty cell, so the board's cells bound the walk.
    for (int pass = 0; pass < BoardCellList::Capacity; ++pass) {
        for (const KVGameConst::CellOffset& d : KVGameConst::FOUR_DIRECTS) {
            const BoardCell c = current + d;
            const Block* block = grid.GetBlock(c.x, c.y);
            if (block && block->Number == number) {
                addMember(c);
                // The draw happens on every meeting, even with a cell that is already a member, so
                // one block can raise the goal more than once.
                if (rules.Value() > AssistGoalGrowth) ++goal;
            } else if (!block && IsOnBoard(c) &&
                       std::find(frontier.begin(), frontier.end(), c) == frontier.end()) {
                frontier.push_back(c);
            }
        }
        if (frontier.empty()) break;
        current = ListRandomUtil::TakeRandomItem(rules, frontier);
        if (creator->CreateBlock(current.x, current.y, number)) {
            created.push_back(current);
            addMember(current);
            built = true;
        }
        if (memberCount >= goal) break;
    }
    return built;
}

// Gathers the distinct neighbours of the empty cells whose number is on offer, then lets one value
// choose: about 0.5 for the lowest block, 0.3 for a grouped one, 0.1 for the smallest number and
// 0.1 for a random candidate. On a tie the block met first stays.
Block* BlockFallSystem::PickAssistSeed(const BoardCellList& empties, std::span<const int> numbers) {
    Board* grid = board();
    BoardSearchSystem* search = world_.boardSearchSys.get();
    if (!grid || !search) return nullptr;
    std::vector<Block*> candidates;
    std::vector<Block*> grouped;
    Block* smallest = nullptr;
    Block* lowest = nullptr;
    for (const BoardCell& empty : empties) {
        for (const KVGameConst::CellOffset& d : KVGameConst::FOUR_DIRECTS) {
            const BoardCell c = empty + d;
            Block* block = grid->GetBlock(c.x, c.y);
            if (!block || !Offers(numbers, block->Number) ||
                std::find(candidates.begin(), candidates.end(), block) != candidates.end()) {
                continue;
            }
            candidates.push_back(block);
            if (search->FindGroup(block->Cell).size() >= 2) grouped.push_back(block);
            if (!smallest || block->Number < smallest->Number) smallest = block;
            if (!lowest || block->Cell.y < lowest->Cell.y) lowest = block;
        }
    }
    engine::Random& rules = BoardRandom::Rules();
    const float v = rules.Value();
    if (v < 0.5f) return lowest;
    // When no candidate is grouped, this share falls through: a value of 0.6 then returns the
    // smallest number, whose chance grows from 0.1 to 0.4.
    if (v < 0.8f && !grouped.empty()) return ListRandomUtil::RandomItem(rules, grouped);
    if (v < 0.9f) return smallest;
    return ListRandomUtil::RandomItem(rules, candidates);
}

// The gaps are at the top after compaction, so the new blocks fill the last rows: with 2 empties,
// first is 5 - 2 = 3, and rows 3 and 4 drop. A cell left unfilled is skipped, and a column without
// gaps starts at row 5 and does nothing.
void BlockFallSystem::DropColumn(int x) {
    Board& grid = *board();
    const int first = EntryRow - emptyCounts[static_cast<std::size_t>(x)];
    for (int y = std::max(0, first); y < kDimension; ++y) {
        if (Block* block = grid.GetBlock(x, y)) DropNewBlock(block, x, y);
    }
}

// New blocks start at the same entry row wherever they land, and the duration is the same too, so
// a block with farther to go moves faster.
void BlockFallSystem::DropNewBlock(Block* block, int x, int y) {
    newBlockIds.insert(block->id);
    board()->SetBlock(x, y, block);
    AnimateMove(block, BoardCell{x, EntryRow}, BoardCell{x, y});
}

void BlockFallSystem::AnimateMove(Block* block, BoardCell from, BoardCell to) {
    if (from.y == to.y) return;
    engine::SceneObject* view = block ? block->View.get() : nullptr;
    if (!view) return;
    const Board& grid = *board();
    view->SetPosition(grid.CellToWorld(from.x, from.y));
    engine::Tweens::Instance()
        .Move(view, grid.CellToWorld(to.x, to.y), fallDuration)
        .SetEase(engine::Ease::InCubic);
}

// Waits as long as the tweens last, so that the next merge starts on blocks that have landed. The
// callback captures nothing and reaches BlockMergeSystem through the dispatcher.
void BlockFallSystem::ScheduleSettled() {
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) {
        // Without the shared timer (the application is quitting) the chain
        // check still runs, so the sequence never hangs.
        LogUtil::LogError("[BlockFallSystem]No shared timer: the fall finishes at once");
        GameDispatcher::Instance().Dispatch(kFallFinished, Payload{});
        return;
    }
    settledTask_ = timer->AddTimer(fallDuration, [](ZendricCore::TimerTask&) {
        GameDispatcher::Instance().Dispatch(kFallFinished, Payload{});
    });
}

}  // namespace ProjectApp

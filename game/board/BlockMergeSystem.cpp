/*
 * Collapses groups of matching blocks into one target block and drives a move sequence from start
 * to end. A number change or a swap opens the sequence; MergeInto then builds a tree of the group
 * in step_, schedules the removal of the other blocks and bumps the root. After the bump,
 * FinishMergeStep asks for the fall, and the settled message that follows leads OnBoardSettled to
 * merge again or to end. Combo and step_ carry the state across these callbacks, and a serial
 * number tells an older step's timers from the current ones.
 */
#include "game/board/BlockMergeSystem.h"

#include <cstddef>
#include <string>
#include <vector>

#include "framework/audio/AudioMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/util/device/VibrationUtil.h"
#include "framework/util/time/TimerUtil.h"
#include "game/board/Block.h"
#include "game/board/BlockNumberChangedData.h"
#include "game/board/BlockSliderChangedData.h"
#include "game/board/BlockType.h"
#include "game/board/Board.h"
#include "game/board/BoardTracer.h"
#include "game/board/EffectSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/board/KVGameConst.h"
#include "game/board/MergeData.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/GameWorldMsg.h"

namespace ProjectApp {

using ZendricCore::GameDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;

namespace {

constexpr int kDimension = KVGameConst::BOARD_DIMENSION;
constexpr uint32_t kNumberChanged = GameWorldMsg::BlockNumberChanged;
constexpr uint32_t kFallFinished = GameWorldMsg::FallFinished;
constexpr uint32_t kSwapped = GameWorldMsg::BlocksSwapped;
constexpr uint32_t kMergeStart = GameWorldMsg::MergeStart;
constexpr uint32_t kMergeStepDone = GameWorldMsg::MergeStepDone;
constexpr uint32_t kSequenceStart = GameWorldMsg::MoveSequenceStart;
constexpr uint32_t kSequenceEnd = GameWorldMsg::MoveSequenceEnd;
constexpr uint32_t kFallStart = GameWorldMsg::FallStart;
constexpr uint32_t kComboStep = GameWorldMsg::ComboStep;


void SetRewardAlmighty() {
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) local->SetIsRewardAlmighty(true);
}

// Builds the same object-and-method pair for adding and for removing, so the Action that was
// registered need not be kept.
ZendricCore::Action<const Payload&> Listener(BlockMergeSystem* self,
                                             void (BlockMergeSystem::*handler)(const Payload&)) {
    return ZendricCore::Action<const Payload&>(self, handler);
}

}  // namespace

BlockMergeSystem::BlockMergeSystem(GamePlayWorld& world) : BaseECSSystem(&world), world_(world) {
    auto& dispatcher = GameDispatcher::Instance();
    dispatcher.AddListener(kNumberChanged, Listener(this, &BlockMergeSystem::OnNumberChangedMsg));
    dispatcher.AddListener(kFallFinished, Listener(this, &BlockMergeSystem::OnBoardSettledMsg));
    dispatcher.AddListener(kSwapped, Listener(this, &BlockMergeSystem::OnSwapFinishedMsg));
    listening_ = true;
}

BlockMergeSystem::~BlockMergeSystem() {
    RemoveListeners();
    CancelStep();
}

void BlockMergeSystem::Dispose() {
    RemoveListeners();
    CancelStep();
}

void BlockMergeSystem::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    // A dispatcher already torn down (end of a test or of the run) holds nothing of ours.
    if (!GameDispatcher::HasInstance()) return;
    auto& dispatcher = GameDispatcher::Instance();
    dispatcher.RemoveListener(kNumberChanged, Listener(this, &BlockMergeSystem::OnNumberChangedMsg));
    dispatcher.RemoveListener(kFallFinished, Listener(this, &BlockMergeSystem::OnBoardSettledMsg));
    dispatcher.RemoveListener(kSwapped, Listener(this, &BlockMergeSystem::OnSwapFinishedMsg));
}

// The timer callbacks and the bump routine use a raw pointer to this object, so both have to be
// stopped before it goes away.
void BlockMergeSystem::CancelStep() {
    for (const ZendricCore::TimerTaskPtr& task : stepTimers_) {
        if (task) task->Dispose();
    }
    stepTimers_.clear();
    bumpRoutine_.Stop();
    bumpRoutine_ = {};
}

Board* BlockMergeSystem::board() const {
    return world_.board.get();
}

Block* BlockMergeSystem::BlockAt(BoardCell cell) const {
    Board* b = board();
    return b ? b->GetBlock(cell.x, cell.y) : nullptr;
}

// ---- sequences ----

void BlockMergeSystem::BeginSequence() {
    Combo = 0;
    GameDispatcher::Instance().Dispatch(kSequenceStart, Payload{});
}

void BlockMergeSystem::EndSequence() {
    // The count is copied first, so the message and the tracer report the same value. The reset
    // comes last, so listeners can still read Combo.
    const int combo = Combo;
    GameDispatcher::Instance().Dispatch(kSequenceEnd, Payload{combo});
    if (world_.tracer) world_.tracer->SequenceEnd(combo);
    Combo = 0;
}

void BlockMergeSystem::ChangeHealth(int delta) {
    if (GameUiSystem* ui = world_.gameUiSys.get()) ui->SetHealth(ui->Health() + delta);
}

// Closes a move that led to no merge. The bar is redrawn here because ChangeHealth does not ask
// for it; after a merge, FinishMergeStep does.
void BlockMergeSystem::RedrawHealthAndEnd() {
    if (GameUiSystem* ui = world_.gameUiSys.get()) ui->RedrawHealthBar();
    EndSequence();
}

void BlockMergeSystem::OnNumberChangedMsg(const Payload& payload) {
    const auto* data = ZendricCore::PayloadAs<BlockNumberChangedData>(payload, TAG);
    if (!data) {
        LogUtil::LogError("[BlockMergeSystem]A number change came without its BlockNumberChangedData");
        return;
    }
    OnNumberChanged(*data);
}

void BlockMergeSystem::OnSwapFinishedMsg(const Payload& payload) {
    const auto* data = ZendricCore::PayloadAs<BlockSliderChangedData>(payload, TAG);
    if (!data) {
        LogUtil::LogError("[BlockMergeSystem]A swap came without its BlockSliderChangedData");
        return;
    }
    OnSwapFinished(*data);
}

void BlockMergeSystem::OnBoardSettledMsg(const Payload&) {
    OnBoardSettled();
}

// Charges the move and opens the sequence before testing, so a move without a merge also sends
// both a start and an end. FinishMergeStep adds 1 health per step: a charged move changes health
// by -1 with no merge, by 0 with one step and by +1 with two.
void BlockMergeSystem::OnNumberChanged(const BlockNumberChangedData& data) {
    if (data.useHealth) ChangeHealth(-1);
    BeginSequence();
    if (CanMergeAt(data.cell, 0, AdoptMode::Adopt)) {
        MergeInto(data.cell);
    } else {
        RedrawHealthAndEnd();
    }
}

void BlockMergeSystem::OnSwapFinished(const BlockSliderChangedData& data) {
    if (data.useHealth) ChangeHealth(-1);
    BeginSequence();
    // The player's block now stands in secondcell, so its group goes first;
    // a group at firstcell as well is found by the chain check after the fall.
    if (CanMergeAt(data.secondcell, 0, AdoptMode::Adopt)) {
        MergeInto(data.secondcell);
    } else if (CanMergeAt(data.firstcell, 0, AdoptMode::Adopt)) {
        // This cell is tested after secondcell has failed, so a wildcard here adopts no number for
        // a merge that happens elsewhere.
        MergeInto(data.firstcell);
    } else {
        RedrawHealthAndEnd();
    }
}

// Looks for the next link of the chain and ends the sequence when there is none. The cell found
// need not be the target: a group of (0,2), (1,2) and (1,1) is found at (0,2) but merges into
// (1,1), the lowest.
void BlockMergeSystem::OnBoardSettled() {
    const std::optional<BoardCell> cell = FindMergeCell(0);
    BoardSearchSystem* search = world_.boardSearchSys.get();
    Block* found = cell ? BlockAt(*cell) : nullptr;
    if (!found || !search) {
        EndSequence();
        return;
    }
    BoardCellList group = search->FindNeighbourGroup(*cell, found->Number);
    group.push_back(*cell);
    const BoardCell target = PickTargetCell(group);
    // The group was only tested so far; an Almighty target still at 0 takes
    // the group's number now, so that its tree spans the group.
    if (Block* root = BlockAt(target); root && root->Type == BlockType::Almighty && root->Number == 0) {
        search->AdoptNumber(true, target, group.number, AdoptMode::Adopt);
    }
    MergeInto(target);
}

// ---- tests ----

bool BlockMergeSystem::CanMergeAt(BoardCell cell, int change, AdoptMode mode) {
    const Block* block = BlockAt(cell);
    BoardSearchSystem* search = world_.boardSearchSys.get();
    if (!block || !search) return false;
    // The change lets a caller test a number the block does not have yet. The search leaves out
    // the start cell, hence the minimum less one: with a minimum of 3, two matching cells are
    // enough.
    return search->FindNeighbourGroup(cell, change + block->Number, mode).size() >=
           KVGameConst::MIN_ELIMINATE_COUNT - 1;
}

std::optional<BoardCell> BlockMergeSystem::FindMergeCell(int change) {
    for (int x = 0; x < kDimension; ++x) {
        for (int y = 0; y < kDimension; ++y) {
            if (CanMergeAt(BoardCell{x, y}, change)) return BoardCell{x, y};
        }
    }
    return std::nullopt;
}

// Tests the moved block at its new cell alone, not the other block at the old one. Equal numbers
// are refused because the swap would leave the numbers as they were, and a cell off the board
// fails the null check.
bool BlockMergeSystem::SwapWouldMerge(BoardCell from, BoardCell to) {
    const Block* moved = BlockAt(from);
    const Block* other = BlockAt(to);
    BoardSearchSystem* search = world_.boardSearchSys.get();
    if (!moved || !other || !search || moved->Number == other->Number) return false;
    return search->FindGroupAfterMove(from, to, moved->Number).size() >= KVGameConst::MIN_ELIMINATE_COUNT - 1;
}

// Tries each cell as the mover, one row up and one column to the left, and returns the mover's
// cell. At an edge the neighbour is off the board and SwapWouldMerge gives false.
std::optional<BoardCell> BlockMergeSystem::FindHintSwap() {
    for (int x = 0; x < kDimension; ++x) {
        for (int y = 0; y < kDimension; ++y) {
            const BoardCell cell{x, y};
            if (SwapWouldMerge(cell, BoardCell{x, y + 1}) || SwapWouldMerge(cell, BoardCell{x - 1, y}))
                return cell;
        }
    }
    return std::nullopt;
}

// The lowest row wins, then the smaller x: of (2,0), (1,0) and (0,1) it picks (1,0). An empty
// group gives (0,0).
BoardCell BlockMergeSystem::PickTargetCell(const BoardCellList& group) {
    if (group.empty()) return BoardCell{0, 0};
    BoardCell best = group[0];
    for (const BoardCell& cell : group) {
        if (cell.y < best.y || (cell.y == best.y && cell.x < best.x)) best = cell;
    }
    return best;
}

// The double modulo keeps the index from 0 to MergeSoundCount - 1 even for a negative combo. If
// the count were 8, combo 9 would give 1 and combo -1 would give 7.
std::string BlockMergeSystem::MergeSoundName(int combo) {
    return MergeSoundPrefix + std::to_string(((combo % MergeSoundCount) + MergeSoundCount) % MergeSoundCount);
}

// ---- the merge step ----

void BlockMergeSystem::MergeInto(BoardCell target) {
    GameDispatcher::Instance().Dispatch(kMergeStart, Payload{});
    Block* root = BlockAt(target);
    if (!root) {
        LogUtil::LogErrorFormat("[BlockMergeSystem]No block to merge into at ({0},{1})", target.x, target.y);
        RedrawHealthAndEnd();
        return;
    }
    if (root->Type == BlockType::Almighty) {
        SetRewardAlmighty();
        // A target that no search gave a number yet would build a tree of
        // wildcards only; it takes the number of the group around it first.
        if (root->Number == 0 && world_.boardSearchSys) {
            world_.boardSearchSys->FloodFill(target, 0, StartCell::Counted, std::nullopt, AdoptMode::Adopt);
        }
    }
    root->NotifyMergeRoot();

    // Tasks of earlier steps that have fired are done with; the running
    // routine is left alone, since this step may start from inside it.
    std::erase_if(stepTimers_,
                  [](const ZendricCore::TimerTaskPtr& task) { return !task || task->count <= 0; });
    // A timer left from an earlier step fails the serial comparison in RemovePending and cannot
    // touch the new tree. The reset comes before the build, because the removal list must start
    // empty.
    const unsigned serial = ++nextSerial_;
    step_ = MergeStep{};
    step_.serial = serial;
    step_.target = target;
    // The root's number is read here, after a wildcard root has had its chance to take one.
    BuildMergeTree(target, root->Number);
    RemoveTree();

    const engine::Vec3 rootPosition = board()->CellToWorld(target.x, target.y);
    if (ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer()) {
        // The root is not removed, so it gets no star from RemoveMergedBlock; its own flies after
        // the same delay. The position is captured by value, so the callback does not depend on
        // the block.
        stepTimers_.push_back(timer->AddTimer(RemoveDelay, [rootPosition](ZendricCore::TimerTask&) {
            EffectSystem::FlyEliminateStar(rootPosition);
        }));
    }
}

void BlockMergeSystem::BuildMergeTree(BoardCell target, int number) {
    step_.nodes[0] = MergeTreeNode{nullptr, target};
    step_.nodeCount = 1;
    step_.leafCount = 0;
    uint32_t visited = CellBit(target);
    ExpandNode(0, number, visited);
}

// Adds a node's unvisited matching neighbours and recurses into each. A cell is marked before the
// recursion, so it joins the tree once even when the blocks form a ring. For (0,0), (1,0) and
// (2,0) with target (0,0), nodes 0, 1 and 2 form a chain and node 2 is the one leaf.
void BlockMergeSystem::ExpandNode(int nodeIndex, int number, uint32_t& visited) {
    bool gotChild = false;
    const BoardCell cell = step_.nodes[static_cast<std::size_t>(nodeIndex)].cell;
    for (const KVGameConst::CellOffset& d : KVGameConst::FOUR_DIRECTS) {
        const BoardCell next = cell + d;
        if (!IsOnBoard(next) || (visited & CellBit(next)) != 0) continue;
        const Block* block = BlockAt(next);
        if (!block || (block->Number != number && block->Type != BlockType::Almighty)) continue;
        visited |= CellBit(next);
        const int child = step_.nodeCount++;
        // Parents are pointers into step_.nodes, so the entries must stay in place until
        // RemoveTree has turned the pointers back into indexes.
        step_.nodes[static_cast<std::size_t>(child)] =
            MergeTreeNode{&step_.nodes[static_cast<std::size_t>(nodeIndex)], next};
        gotChild = true;
        // Depth first: the child's subtree is built before the next direction is tried.
        ExpandNode(child, number, visited);
    }
    if (!gotChild) step_.leaves[static_cast<std::size_t>(step_.leafCount++)] = nodeIndex;
}

// Walks from the leaves to the root, listing each other node as a removal and passing its parent
// to the next round. For a chain of nodes 0, 1 and 2, the rounds handle 2, then 1, then the root,
// so the removals are 2 and 1. All use the same delay, whatever their round.
void BlockMergeSystem::RemoveTree() {
    std::array<int, BoardCellList::Capacity> level{};
    int levelCount = step_.leafCount;
    for (int i = 0; i < levelCount; ++i)
        level[static_cast<std::size_t>(i)] = step_.leaves[static_cast<std::size_t>(i)];

    uint32_t done = 0;
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    // Each node is handled once, so the walk ends after at most one level per node.
    for (int round = 0; levelCount > 0 && round < BoardCellList::Capacity; ++round) {
        std::array<int, BoardCellList::Capacity> next{};
        int nextCount = 0;
        for (int i = 0; i < levelCount; ++i) {
            const int index = level[static_cast<std::size_t>(i)];
            const MergeTreeNode& node = step_.nodes[static_cast<std::size_t>(index)];
            // Branches can reach a shared parent more than once, even in different rounds. This
            // check lets it through once, so that a block is queued once and the root bump starts
            // once.
            if ((done & CellBit(node.cell)) != 0) continue;
            done |= CellBit(node.cell);
            if (node.parent) {
                const int removal = step_.removalCount++;
                step_.removals[static_cast<std::size_t>(removal)] = index;
                // Without a timer the removal stays listed, and RunPendingRemovals carries it out
                // before FinishBump.
                if (timer) {
                    const unsigned serial = step_.serial;
                    stepTimers_.push_back(
                        timer->AddTimer(RemoveDelay, [this, serial, removal](ZendricCore::TimerTask&) {
                            RemovePending(serial, removal);
                        }));
                }
                next[static_cast<std::size_t>(nextCount++)] =
                    static_cast<int>(node.parent - step_.nodes.data());
            } else {
                ZendricCore::VibrationUtil::Vibrate(AppCommonVOStatic::VibrateTime,
                                                    AppCommonVOStatic::Vibrate);
                StartRootBump(step_.target, RemoveDelay);
            }
        }
        level = next;
        levelCount = nextCount;
    }
}

// A removal can be asked for by its own timer and by RunPendingRemovals. The removed flag lets the
// first through, so the score and the star are not given twice.
void BlockMergeSystem::RemovePending(unsigned serial, int removalIndex) {
    if (serial != step_.serial || removalIndex < 0 || removalIndex >= step_.removalCount) return;
    bool& removed = step_.removed[static_cast<std::size_t>(removalIndex)];
    if (removed) return;
    removed = true;
    const int node = step_.removals[static_cast<std::size_t>(removalIndex)];
    RemoveMergedBlock(step_.nodes[static_cast<std::size_t>(node)]);
}

void BlockMergeSystem::RunPendingRemovals() {
    for (int i = 0; i < step_.removalCount; ++i) RemovePending(step_.serial, i);
}

void BlockMergeSystem::RemoveMergedBlock(const MergeTreeNode& node) {
    Block* block = BlockAt(node.cell);
    if (!block) {
        LogUtil::LogErrorFormat("[BlockMergeSystem]No block to remove at ({0},{1})", node.cell.x,
                                node.cell.y);
        return;
    }
    // Score, wildcard check and position are taken from the block before Dispose. SetType has to
    // follow the wildcard check, which would otherwise see Normal. A block of number 4 adds 4 *
    // ScorePerNumber.
    if (GameUiSystem* ui = world_.gameUiSys.get()) ui->SetScore(ui->Score() + block->Number * ScorePerNumber);
    if (block->Type == BlockType::Almighty) SetRewardAlmighty();
    block->SetType(BlockType::Normal);
    const engine::SceneObject* view = block->View.get();
    const engine::Vec3 position = view ? view->position() : board()->CellToWorld(node.cell.x, node.cell.y);
    block->Dispose();
    step_.removedCells.push_back(node.cell);
    EffectSystem::FlyEliminateStar(position);
}

void BlockMergeSystem::StartRootBump(BoardCell target, float delay) {
    if (Block* block = BlockAt(target)) block->BringToFront();
    ZendricCore::CoroutineMgr* routines = ZendricCore::CoroutineMgr::Instance();
    if (!routines) {
        // Without the routine host (the application is quitting) the step
        // still completes, so the sequence never hangs half done.
        LogUtil::LogError("[BlockMergeSystem]No CoroutineMgr: the merge step finishes at once");
        RunPendingRemovals();
        FinishBump(target);
        return;
    }
    bumpRoutine_ = routines->StartRoutine(RootBump(target, delay));
}

// The parameters are taken by value, because the coroutine outlives the call that starts it and
// references to the caller's variables could dangle.
engine::Routine BlockMergeSystem::RootBump(BoardCell target, float delay) {
    co_yield engine::WaitSeconds{delay};
    // The removals fall due with the bump; whichever the frame runs first,
    // the removed cells are empty before the fall that 6886 starts.
    RunPendingRemovals();
    FinishBump(target);
}

void BlockMergeSystem::FinishBump(BoardCell target) {
    // Combo is raised first, so the combo message, the sound and the MergeData all belong to this
    // step; the first step of a sequence counts as 1.
    ++Combo;
    GameDispatcher::Instance().Dispatch(kComboStep, Payload{});
    if (ZendricCore::AudioMgr* audio = ZendricCore::AudioMgr::Instance()) {
        audio->PlayDynamicEffect(MergeSoundName(Combo), 0, false);
    }
    Block* block = BlockAt(target);
    if (!block) {
        LogUtil::LogErrorFormat("[BlockMergeSystem]The merge target at ({0},{1}) is gone", target.x,
                                target.y);
        // With no block to animate, the step is finished directly, so that the fall still starts.
        FinishMergeStep(target);
        return;
    }
    block->BumpNumber([this, target] { FinishMergeStep(target); });
}

void BlockMergeSystem::FinishMergeStep(BoardCell target) {
    const MergeData data{Combo, target};
    GameDispatcher::Instance().Dispatch(kMergeStepDone, Payload{data});
    ChangeHealth(+1);
    if (GameUiSystem* ui = world_.gameUiSys.get()) ui->RedrawHealthBar();
    if (world_.tracer) {
        const Block* block = BlockAt(target);
        world_.tracer->MergeStep(target, step_.removedCells, block ? block->Number : 0, Combo);
    }
    // The fall request goes last because its listener moves and refills blocks: the tracer has to
    // read the root's number and the removed cells before that.
    GameDispatcher::Instance().Dispatch(kFallStart, Payload{data});
}

}  // namespace ProjectApp

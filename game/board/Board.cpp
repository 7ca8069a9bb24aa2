/*
 * Keeps the block grid consistent while blocks are stored, exchanged, slid and cleared. SetBlock
 * disposes the block it displaces and tells the new one its board and cell, so code that only
 * moves blocks empties the slots first. A player swap runs from Swap through SwapCells, which
 * lifts both blocks out of the grid and starts their slides, to FinishSwap, which lands them and
 * then reports; in between, the swap fields hold those blocks instead of the grid.
 */
#include "game/board/Board.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Host.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/Block.h"
#include "game/board/BlockSliderChangedData.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GridQueryUtil.h"
#include "game/board/KVGameConst.h"
#include "game/defs/GameWorldMsg.h"

namespace ProjectApp {

namespace {

constexpr float kSquashSeconds = 0.1f;
constexpr float kSwapMoveSeconds = 0.2f;
const engine::Vec3 kSquash{1.25f, 0.75f, 1};
const engine::Vec3 kStretch{0.75f, 1.25f, 1};

// The squash, move and settle of one swapped block; 0.4 s in all.
engine::Tween SwapSequence(engine::SceneObject* view, engine::Vec3 home) {
    engine::Tweens& tweens = engine::Tweens::Instance();
    engine::Tween sequence = tweens.Sequence();
    sequence.Append(tweens.ScaleTo(view, kSquash, kSquashSeconds));
    sequence.Append(tweens.MoveLocal(view, home, kSwapMoveSeconds));
    // The two yoyo loops of 0.1 s fill the 0.2 s move: fully stretched halfway, back to the squash
    // on arrival, from where the last step settles.
    sequence.Join(tweens.ScaleTo(view, kStretch, kSquashSeconds).SetLoops(2, engine::LoopMode::Yoyo));
    sequence.Append(tweens.ScaleTo(view, engine::Vec3::One(), kSquashSeconds));
    return sequence;
}

}  // namespace

Board::Board(GamePlayWorld& world) : World(&world) {
    dimension = KVGameConst::BOARD_DIMENSION;
    // Puts the grid's middle at the root's origin: (5 - 1) * 0.5 = 2, so column 2 lands at local x
    // 0 and column 0 two block sizes to its left.
    centreOffset = static_cast<float>(dimension - 1) * 0.5f;
    engine::SceneObject* gamePlayRoot = world.owner();
    if (gamePlayRoot) Root = gamePlayRoot->host().CreateObject("BoardRoot", gamePlayRoot)->ref();
}

Board::~Board() {
    if (engine::SceneObject* root = Root.get()) root->host().Destroy(root);
}

Block* Board::GetBlock(int x, int y) const {
    if (!IsInside(x, y)) return nullptr;
    return Grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

bool Board::HasBlock(int x, int y) const { return GetBlock(x, y) != nullptr; }

bool Board::IsInside(int x, int y) const { return x >= 0 && x < dimension && y >= 0 && y < dimension; }

void Board::SetBlock(int x, int y, Block* block) {
    if (!IsInside(x, y)) {
        if (block) block->Dispose();
        return;
    }
    Block*& slot = Grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
    Block* old = slot;
    // Storing the block that already stands here must not dispose it; a null block empties the
    // cell and disposes what stood in it.
    if (old && old != block) old->Dispose();
    slot = block;
    if (block) {
        block->board = this;
        block->SetCell(x, y);
    }
}

void Board::ExchangeCells(BoardCell a, BoardCell b) {
    Block* blockA = GetBlock(a.x, a.y);
    Block* blockB = GetBlock(b.x, b.y);
    // Both slots are emptied before either is refilled; otherwise the first SetBlock would dispose
    // blockA as the displaced block.
    if (IsInside(a.x, a.y)) Grid[static_cast<size_t>(a.x)][static_cast<size_t>(a.y)] = nullptr;
    if (IsInside(b.x, b.y)) Grid[static_cast<size_t>(b.x)][static_cast<size_t>(b.y)] = nullptr;
    SetBlock(a.x, a.y, blockB);
    SetBlock(b.x, b.y, blockA);
}

void Board::ClearAll() {
    // Blocks in mid-swap are out of the grid, so the loop below would not reach them.
    DropSwap();
    for (int x = 0; x < dimension; ++x) {
        for (int y = 0; y < dimension; ++y) {
            if (Block* block = GetBlock(x, y)) block->Dispose();
            Grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = nullptr;
        }
    }
}

std::vector<Block*> Board::GetBlocks(const std::function<bool(const Block&)>& predicate) const {
    if (!predicate) return GridQueryUtil::Filter(Grid);
    return GridQueryUtil::Filter(Grid, [&predicate](Block* block) { return predicate(*block); });
}

engine::Vec3 Board::CellToWorld(int x, int y) const {
    const engine::Vec3 local{(static_cast<float>(x) - centreOffset) * KVGameConst::BLOCK_SIZE,
                             (static_cast<float>(y) - centreOffset) * KVGameConst::BLOCK_SIZE, 0};
    engine::SceneObject* root = Root.get();
    return root ? root->TransformPoint(local) : local;
}

// 0 for null or not side by side, 1 for neighbours with equal numbers, 2 for neighbours whose
// numbers differ. Cells (1, 1) and (2, 1) holding 3 and 4 give 2; a diagonal pair gives 0.
int Board::GetAdjacency(const Block* a, const Block* b) {
    if (!a || !b) return 0;
    const int distance = std::abs(a->Cell.x - b->Cell.x) + std::abs(a->Cell.y - b->Cell.y);
    if (distance != 1) return 0;
    return a->Number == b->Number ? 1 : 2;
}

int Board::IncreaseLimit() const {
    // Starting at 5 keeps the result at 3 or more, even on an empty board; a highest number of 8
    // gives 6.
    int highest = 5;
    for (const Block* block : GetBlocks()) highest = std::max(highest, block->Number);
    return highest - 2;
}

void Board::Swap(Block* a, Block* b) {
    if (!a || !b) return;
    if (ZendricCore::AudioMgr* audio = ZendricCore::AudioMgr::Instance()) audio->PlayDynamicEffect("move", 0, false);
    SwapCells(a->Cell, b->Cell);
}

void Board::SwapCells(BoardCell c1, BoardCell c2) {
    Block* a = GetBlock(c1.x, c1.y);
    Block* b = GetBlock(c2.x, c2.y);
    const bool bothInside = IsInside(c1.x, c1.y) && IsInside(c2.x, c2.y);
    if (IsInside(c1.x, c1.y)) Grid[static_cast<size_t>(c1.x)][static_cast<size_t>(c1.y)] = nullptr;
    if (IsInside(c2.x, c2.y)) Grid[static_cast<size_t>(c2.x)][static_cast<size_t>(c2.y)] = nullptr;
    // Without two blocks to exchange no slide starts and nothing is reported; a block already
    // taken out of its slot is disposed, since the grid no longer refers to it.
    if (!bothInside || !a) {
        if (b) b->Dispose();
        if (a) a->Dispose();
        return;
    }
    if (!b) {
        a->Dispose();
        return;
    }
    // Both homes are read before either tween exists, as each block slides to the place the other
    // holds now.
    const engine::Vec3 home1 = a->LocalPosition();
    const engine::Vec3 home2 = b->LocalPosition();
    swapping = true;
    swapCell1_ = c1;
    swapCell2_ = c2;
    swapBlockA_ = a;
    swapBlockB_ = b;
    swapSlideA_ = SwapSequence(a->View.get(), home2);
    // The board lives as long as the world, which outlives every tween of its blocks.
    swapSlideB_ = SwapSequence(b->View.get(), home1).OnComplete([this] { FinishSwap(); });
}

void Board::DropSwap() {
    if (!swapping) return;
    // Cleared first, so a FinishSwap reached from here on returns at its own check instead of
    // landing disposed blocks.
    swapping = false;
    swapSlideA_.Kill();
    swapSlideB_.Kill();
    for (Block* block : {swapBlockA_, swapBlockB_}) {
        if (!block) continue;
        // The pool hands the view out again as it is: not squashed halfway.
        if (engine::SceneObject* view = block->View.get()) view->SetLocalScale(engine::Vec3::One());
        block->Dispose();
    }
    swapBlockA_ = swapBlockB_ = nullptr;
    ClearPress();
    ClearSelection();
}

void Board::FinishSwap() {
    if (!swapping) return;
    // The blocks land and the swap state is cleared before the dispatch: a listener then finds
    // them in their new cells, and a ClearAll it makes disposes them through the grid.
    SetBlock(swapCell1_.x, swapCell1_.y, swapBlockB_);
    SetBlock(swapCell2_.x, swapCell2_.y, swapBlockA_);
    swapping = false;
    swapBlockA_ = swapBlockB_ = nullptr;
    ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::BlocksSwapped,
                                                     ZendricCore::Payload(BlockSliderChangedData{swapCell1_, swapCell2_, true}));
    ClearPress();
    ClearSelection();
}

void Board::OnBlockClicked(Block* block) {
    if (!onBlockClick) return;
    onBlockClick(block);
    ClearPress();
    ClearSelection();
}

void Board::ClearPress() {
    pressedBlock = nullptr;
    enteredBlock = nullptr;
}

void Board::ClearSelection() {
    if (selectedBlock) {
        selectedBlock->StopSelectPulse();
        selectedBlock = nullptr;
    }
    secondBlock = nullptr;
}

}  // namespace ProjectApp

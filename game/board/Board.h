#pragma once
// The 5 x 5 grid of the merge game.
//
// Grid[x][y] points at the block in the cell (x the column from the left, y
// the row from the bottom) or is null for an empty cell; it does not own the
// blocks (CreateBlockSystem's pool does, for the world's life). Every
// whole-board scan is column-major: x outer, y inner. The board converts cells
// to world positions under its "BoardRoot" object, runs the player's select /
// swap input and the 0.4 s swap animation, and reports a finished swap with
// GameWorldMsg 6879 (BlockSliderChangedData). During a swap animation both
// cells are empty in Grid. ClearAll also ends a swap still sliding, without
// its report: its two blocks belong to the board it empties, and must not
// land on the next one. Reads outside the board answer null; a block set
// outside the board is disposed instead of stored. Main thread only.

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ecs/BaseEntity.h"
#include "game/board/BoardCell.h"

namespace ProjectApp {

class Block;
class GamePlayWorld;

class Board : public ZendricCore::BaseEntity {
public:
    // Creates "BoardRoot" under the world's object ("[GamePlay]").
    explicit Board(GamePlayWorld& world);
    // Destroys "BoardRoot" (and the block views still on it).
    ~Board() override;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    std::array<std::array<Block*, 5>, 5> Grid{};
    Block* pressedBlock = nullptr;
    Block* enteredBlock = nullptr;
    Block* selectedBlock = nullptr;
    Block* secondBlock = nullptr;
    int dimension = 5;
    bool swapping = false;
    // Set by the prop system while a prop waits for its target; empty otherwise.
    std::function<void(Block*)> onBlockClick;
    // Set by the prop system: whether a prop is chosen and waits for its target.
    // Presses, slides and releases do nothing while it answers true.
    std::function<bool()> isPropArmed;
    engine::Ref<engine::SceneObject> Root;
    GamePlayWorld* World = nullptr;
    float centreOffset = 2;

    Block* GetBlock(int x, int y) const;
    bool HasBlock(int x, int y) const;
    bool IsInside(int x, int y) const;
    void SetBlock(int x, int y, Block* block);
    void ExchangeCells(BoardCell a, BoardCell b);
    void ClearAll();
    std::vector<Block*> GetBlocks(const std::function<bool(const Block&)>& predicate = {}) const;
    engine::Vec3 CellToWorld(int x, int y) const;
    static int GetAdjacency(const Block* a, const Block* b);
    int IncreaseLimit() const;
    void Swap(Block* a, Block* b);
    void SwapCells(BoardCell c1, BoardCell c2);
    void FinishSwap();
    void OnBlockClicked(Block* block);
    void ClearPress();
    void ClearSelection();

private:
    // Stops the running swap's slides and disposes its two blocks; nothing is reported.
    void DropSwap();

    // The swap that runs now: a moves from c1 to c2, b from c2 to c1.
    BoardCell swapCell1_, swapCell2_;
    Block* swapBlockA_ = nullptr;
    Block* swapBlockB_ = nullptr;
    engine::Tween swapSlideA_;
    engine::Tween swapSlideB_;
};

}  // namespace ProjectApp

#pragma once
// The block pool and the making of blocks.
//
// The pool owns every block for the world's life (a released block is only
// hidden and moved under "[Block]"); each block taken gets the next value of
// the process-wide blockIdCounter (the first block gets 1; never reset).
// InitBoard clears the board and fills it for a new game: two seeds of each
// of 1..5 at random empty cells (5s only in rows 0..2), then every other cell,
// column-major, with a number of FILL_BLOCK_NUMS that completes no group (an
// Almighty block where none is left), each with the gold chance.
// CreateWithoutGroup is the fill's and the refill's pick; CreateBlock makes a
// block of a number (0: Almighty) at a cell. Every rule draw comes from
// BoardRandom::Rules(), in the order the algorithms make them.
// Main thread only.

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ecs/BaseECSSystem.h"
#include "framework/util/containers/ObjectPool.h"
#include "game/board/BoardCell.h"

namespace ProjectApp {

class Block;
class GamePlayWorld;

class CreateBlockSystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr const char* TAG = "CreateBlockSystem";
    static constexpr const char* BlockPrefabPath = "Prefab/Board/Block";
    // Random cell draws before the seed draw falls back to a scan.
    static constexpr int MaxRandomCellDraws = 1000;

    explicit CreateBlockSystem(GamePlayWorld& world);
    ~CreateBlockSystem() override;

    static int blockIdCounter();
    static void setBlockIdCounter(int value);

    void InitBoard();
    Block* CreateBlock(int x, int y, int number);
    Block* CreateWithoutGroup(int x, int y, std::span<const int> numbers);
    Block* CreateAlmighty(int x, int y, std::span<const int> numbers);
    // A block of the number at a random empty cell for which reject (when
    // given) is false. After MaxRandomCellDraws draws it takes the first such
    // cell in column-major order; with none it logs an error and returns null.
    Block* CreateAtRandomCell(int number, const std::function<bool(BoardCell)>& reject);

    ZendricCore::ObjectPool<Block> blockPool;
    engine::Ref<engine::SceneObject> poolHolder;  // "[Block]"

private:
    void SeedNumbers(std::span<const int> numbers, int passes);
    void FillEmptyCells();
    void OnBlockCreated(Block& block);
    void OnBlockTaken(Block& block);
    void OnBlockReleased(Block& block);
    engine::SceneObject* CreateView();

    GamePlayWorld& world_;
    // Every block the pool ever made: the pool hands blocks out as shared
    // items, and a block in use is held by nothing else.
    std::vector<std::shared_ptr<Block>> allBlocks_;
};

}  // namespace ProjectApp

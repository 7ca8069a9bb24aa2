/*
 * Makes the board's blocks and keeps them in a pool. InitBoard seeds and then fills the board, and
 * both steps end in CreateBlock, which takes a block from the pool, puts it on the board and gives
 * it its type and number. The pool calls back here when a block is first made, each time it is
 * taken and each time it is released, which is where its view, id and visibility are kept up.
 * Since the random draws share one source, the order of steps and loops decides which board a seed
 * gives.
 */
#include "game/board/CreateBlockSystem.h"

#include <string>

#include "engine/media/Canvas.h"
#include "engine/media/RendererLook.h"
#include "engine/media/Text.h"
#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GoldFlySystem.h"
#include "game/board/KVGameConst.h"
#include "game/board/ListRandomUtil.h"

namespace ProjectApp {

namespace {

// Process-wide on purpose: block ids keep growing over the whole run, across
// restarts and worlds, so an id never names two blocks.
int blockIdCounterValue = 0;

}  // namespace

int CreateBlockSystem::blockIdCounter() {
    return blockIdCounterValue;
}
void CreateBlockSystem::setBlockIdCounter(int value) {
    blockIdCounterValue = value;
}

// The pool's callbacks use poolHolder, world_ and allBlocks_, which are declared after blockPool
// and so initialised later; no block may be taken until they are ready.
CreateBlockSystem::CreateBlockSystem(GamePlayWorld& world)
    : ZendricCore::BaseECSSystem(&world),
      blockPool([this](Block& block) { OnBlockCreated(block); },
                [this](Block& block) { OnBlockTaken(block); },
                [this](Block& block) { OnBlockReleased(block); }),
      world_(world) {
    if (engine::SceneObject* owner = world.owner())
        poolHolder = owner->host().CreateObject("[Block]", KVGameConst::POOL_ROOT.get())->ref();
}

CreateBlockSystem::~CreateBlockSystem() {
    // The views belong to the scene; a block without its pool has no use for them.
    for (const std::shared_ptr<Block>& block : allBlocks_) {
        // A view in play may sit outside the holder, as OnBlockReleased has to move it back there,
        // so each view is destroyed on its own and not left to the holder. The reference is null
        // for a view that is already gone.
        if (engine::SceneObject* view = block->View.get()) view->host().Destroy(view);
    }
    if (engine::SceneObject* holder = poolHolder.get()) holder->host().Destroy(holder);
}

void CreateBlockSystem::InitBoard() {
    if (Board* board = world_.board.get()) board->ClearAll();
    // Seeds go first so that the fill's group test sees them; the seeds themselves get no such
    // test.
    SeedNumbers(KVGameConst::FALL_BLOCK_NUMS, KVGameConst::START_EACH_BLOCK_MIN_COUNT);
    FillEmptyCells();
}

void CreateBlockSystem::SeedNumbers(std::span<const int> numbers, int passes) {
    // Passes form the outer loop, so the numbers go round in turn, 1 to 5 and then 1 to 5 again.
    // Swapping the loops would hand each number different draws and change the board for a given
    // seed.
    for (int pass = 0; pass < passes; ++pass) {
        for (const int n : numbers) {
            CreateAtRandomCell(n, [n](BoardCell cell) { return n == 5 && cell.y > 2; });
        }
    }
}

Block* CreateBlockSystem::CreateAtRandomCell(int number, const std::function<bool(BoardCell)>& reject) {
    Board* board = world_.board.get();
    if (!board) return nullptr;
    const auto acceptable = [&](BoardCell cell) {
        return !board->HasBlock(cell.x, cell.y) && !(reject && reject(cell));
    };
    engine::Random& rules = BoardRandom::Rules();
    for (int draw = 0; draw < MaxRandomCellDraws; ++draw) {
        // x is drawn before y, and a refused cell uses up its two draws as well: a block placed on
        // the third try has taken six. Changing either point shifts every later draw from this
        // source.
        const int x = rules.Range(0, board->dimension);
        const int y = rules.Range(0, board->dimension);
        if (acceptable({x, y})) return CreateBlock(x, y, number);
    }
    // Only reached when acceptable cells are very few or none: the first one
    // in column-major order keeps the draw bounded.
    for (int x = 0; x < board->dimension; ++x) {
        for (int y = 0; y < board->dimension; ++y) {
            if (acceptable({x, y})) return CreateBlock(x, y, number);
        }
    }
    ZendricCore::LogUtil::LogErrorFormat("{0} CreateAtRandomCell found no free cell for {1}.", TAG, number);
    return nullptr;
}

void CreateBlockSystem::FillEmptyCells() {
    Board* board = world_.board.get();
    if (!board) return;
    for (int x = 0; x < board->dimension; ++x) {
        for (int y = 0; y < board->dimension; ++y) {
            if (board->HasBlock(x, y)) continue;
            // Each pick is tested against the blocks already on the board, including those this
            // loop has just placed, so a later cell cannot complete a group with an earlier one.
            Block* block = CreateWithoutGroup(x, y, KVGameConst::FILL_BLOCK_NUMS);
            if (block && GoldFlySystem::GoldChance()) block->MakeGold();
        }
    }
}

// Does not check whether the cell is taken; a caller that must not overwrite a block tests
// HasBlock first, as the two callers above do.
Block* CreateBlockSystem::CreateBlock(int x, int y, int number) {
    Board* board = world_.board.get();
    if (!board) {
        ZendricCore::LogUtil::LogErrorFormat("{0} CreateBlock without a board.", TAG);
        return nullptr;
    }
    // Dropping the shared pointer here is fine because allBlocks_ keeps a share of every block
    // made.
    Block* block = blockPool.Get().get();
    board->SetBlock(x, y, block);
    // OnBlockTaken has already set the type to Normal during Get, so only the Almighty case needs
    // setting, even for a reused block.
    if (number == 0) block->SetType(BlockType::Almighty);
    block->SetNumber(number);
    return block;
}

Block* CreateBlockSystem::CreateWithoutGroup(int x, int y, std::span<const int> numbers) {
    std::vector<int> allowed;
    allowed.reserve(numbers.size());
    BoardSearchSystem* search = world_.boardSearchSys.get();
    for (const int n : numbers) {
        // The group found does not count the block about to be placed, hence the 1 added below. If
        // the minimum were 3, a number joining one neighbour would make 2 and be allowed, while
        // one joining two would make 3 and be left out. Without a search system every number is
        // allowed.
        const int joined = search ? search->FindNeighbourGroup({x, y}, n, AdoptMode::TestOnly).size() : 0;
        if (joined + 1 < KVGameConst::MIN_ELIMINATE_COUNT) allowed.push_back(n);
    }
    // No number left: 0, an Almighty block.
    return CreateBlock(x, y, ListRandomUtil::RandomItem(BoardRandom::Rules(), allowed));
}

// Takes the same arguments as CreateWithoutGroup but ignores the numbers.
Block* CreateBlockSystem::CreateAlmighty(int x, int y, std::span<const int> /*numbers*/) {
    Block* block = CreateBlock(x, y, 0);
    if (!block) ZendricCore::LogUtil::LogError("CreateBlockSystem CreateAlmighty block is null.");
    return block;
}

void CreateBlockSystem::OnBlockCreated(Block& block) {
    block.pool = &blockPool;
    // shared_from_this needs a block that a shared pointer already owns, so the pool must have
    // wrapped it before this callback runs.
    allBlocks_.push_back(block.shared_from_this());
    block.BindView(CreateView());
}

engine::SceneObject* CreateBlockSystem::CreateView() {
    engine::SceneObject* holder = poolHolder.get();
    if (engine::SceneObject* view =
            BoardTemplates::Instantiate(world_.assetLoader, BlockPrefabPath, holder, TAG))
        return view;
    // Logged by the loader; a bare object keeps the block usable without its looks.
    engine::SceneObject* owner = world_.owner();
    // A world without an owner gives a block with no view, which is why the callbacks below test
    // the view for null.
    return owner ? owner->host().CreateObject("Block", holder) : nullptr;
}

void CreateBlockSystem::OnBlockTaken(Block& block) {
    block.disposed = false;
    // The counter is raised before use, so a counter of 41 gives id 42. A reused block gets a new
    // id too, and an id remembered from its earlier use no longer matches it.
    block.id = ++blockIdCounterValue;
    block.SetType(BlockType::Normal);
    if (engine::SceneObject* view = block.View.get()) view->SetActive(true);
}

void CreateBlockSystem::OnBlockReleased(Block& block) {
    engine::SceneObject* view = block.View.get();
    if (!view) return;
    view->SetActive(false);
    view->SetParent(poolHolder.get());
}

}  // namespace ProjectApp

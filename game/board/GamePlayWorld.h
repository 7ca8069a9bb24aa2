#pragma once
// The board world: a component on the game-play root "[GamePlay]" that owns
// the board and every board system. OnWorldCreate builds them in a fixed
// order (board, createBlockSys, boardSearchSys, blockMergeSys, blockFallSys,
// goldFlySys, gameUiSys, saveSys, hintSys, effectSys), because listeners on
// the same message run in registration order; the destructor drops them in
// reverse. Systems reach the board and each other only through these fields.
//
// assetLoader is the loader block views are instantiated through (the main
// scene's shared loader in the game, a test's own loader in tests). The board
// may not reach the shell, so whoever creates the world sets it; it is read
// when the first block is made, not at creation. tracer records the trace
// while set (a replay or a test sets it; not owned).
// Main thread only.

#include <memory>

#include "framework/ecs/BaseECSWorld.h"

namespace ZendricCore {
class AssetLoader;
}

namespace ProjectApp {

class Board;
class CreateBlockSystem;
class BoardSearchSystem;
class BlockMergeSystem;
class BlockFallSystem;
class GoldFlySystem;
class GameUiSystem;
class SaveSystem;
class HintSystem;
class EffectSystem;
class BoardTracer;

class GamePlayWorld : public ZendricCore::BaseECSWorld {
public:
    GamePlayWorld();
    ~GamePlayWorld() override;

    std::unique_ptr<Board> board;
    std::unique_ptr<CreateBlockSystem> createBlockSys;
    std::unique_ptr<BoardSearchSystem> boardSearchSys;
    std::unique_ptr<BlockMergeSystem> blockMergeSys;
    std::unique_ptr<BlockFallSystem> blockFallSys;
    std::unique_ptr<GoldFlySystem> goldFlySys;
    std::unique_ptr<GameUiSystem> gameUiSys;
    std::unique_ptr<SaveSystem> saveSys;
    std::unique_ptr<HintSystem> hintSys;
    std::unique_ptr<EffectSystem> effectSys;

    BoardTracer* tracer = nullptr;
    ZendricCore::AssetLoader* assetLoader = nullptr;

protected:
    void OnWorldCreate() override;
    void OnWorldDestroy() override;

private:
    // In the reverse of the build order, so that no system outlives one it uses.
    void DropSystems();
};

}  // namespace ProjectApp

#include "game/board/GamePlayWorld.h"

#include "game/board/BlockFallSystem.h"
#include "game/board/BlockMergeSystem.h"
#include "game/board/Board.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/EffectSystem.h"
#include "game/board/GameUiSystem.h"
#include "game/board/GoldFlySystem.h"
#include "game/board/HintSystem.h"
#include "game/board/SaveSystem.h"

namespace ProjectApp {

namespace {

template <typename T>
void Drop(std::unique_ptr<T>& part) {
    if (!part) return;
    part->Dispose();
    part.reset();
}

}  // namespace

GamePlayWorld::GamePlayWorld() = default;

GamePlayWorld::~GamePlayWorld() { DropSystems(); }

void GamePlayWorld::OnWorldCreate() {
    board = std::make_unique<Board>(*this);
    createBlockSys = std::make_unique<CreateBlockSystem>(*this);
    boardSearchSys = std::make_unique<BoardSearchSystem>(*this);
    blockMergeSys = std::make_unique<BlockMergeSystem>(*this);
    blockFallSys = std::make_unique<BlockFallSystem>(*this);
    goldFlySys = std::make_unique<GoldFlySystem>(*this);
    gameUiSys = std::make_unique<GameUiSystem>(*this);
    saveSys = std::make_unique<SaveSystem>(*this);
    hintSys = std::make_unique<HintSystem>(*this);
    effectSys = std::make_unique<EffectSystem>();
}

void GamePlayWorld::OnWorldDestroy() { DropSystems(); }

void GamePlayWorld::DropSystems() {
    Drop(effectSys);
    Drop(hintSys);
    Drop(saveSys);
    Drop(gameUiSys);
    Drop(goldFlySys);
    Drop(blockFallSys);
    Drop(blockMergeSys);
    Drop(boardSearchSys);
    Drop(createBlockSys);
    Drop(board);
}

}  // namespace ProjectApp

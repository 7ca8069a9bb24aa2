/*
 * Saves the board, score and health to the local data at each end of a move sequence, and puts
 * them back on LoadGame. The constructor subscribes to the message; Dispose and the destructor
 * both unsubscribe through one guarded method. Blocks travel as BlockInfo records of cell, number
 * and type. Both directions check every partner first and skip the whole job when one is absent,
 * so a missing partner never leaves it half done.
 */
#include "game/board/SaveSystem.h"

#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/data/player/BlockInfo.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/GameWorldMsg.h"

namespace ProjectApp {

namespace {

constexpr const char* kTag = "SaveSystem";
constexpr uint32_t kSequenceEnd = GameWorldMsg::MoveSequenceEnd;

// The saved kind as a BlockType; a number outside the enum reads as Normal.
BlockType TypeOf(int32_t saved) {
    // Matching the number against the enumerators before the cast keeps an unknown saved value
    // from becoming a BlockType without a name.
    switch (saved) {
        case static_cast<int32_t>(BlockType::Normal):
        case static_cast<int32_t>(BlockType::Gold):
        case static_cast<int32_t>(BlockType::RandomChest):
        case static_cast<int32_t>(BlockType::Almighty):
            return static_cast<BlockType>(saved);
        default:
            ZendricCore::LogUtil::LogErrorFormat("[{0}]saved block type {1} unknown, loaded as Normal", kTag,
                                                 saved);
            return BlockType::Normal;
    }
}

}  // namespace

SaveSystem::SaveSystem(GamePlayWorld& world)
    : BaseECSSystem(&world), gameWorld_(world.refAs<GamePlayWorld>()) {
    ZendricCore::GameDispatcher::Instance().AddListener(kSequenceEnd, {this, &SaveSystem::OnSequenceEndMsg});
    listening_ = true;
}

SaveSystem::~SaveSystem() {
    RemoveListeners();
}

void SaveSystem::Dispose() {
    RemoveListeners();
}

// The flag makes a second call do nothing, as when Dispose is followed by the destructor.
// HasInstance is asked first so that a late teardown does not reach for a dispatcher that is gone.
void SaveSystem::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    if (ZendricCore::GameDispatcher::HasInstance()) {
        ZendricCore::GameDispatcher::Instance().RemoveListener(kSequenceEnd,
                                                               {this, &SaveSystem::OnSequenceEndMsg});
    }
}

void SaveSystem::OnSequenceEndMsg(const ZendricCore::Payload&) {
    SaveGame();
}

void SaveSystem::SaveGame() {
    GamePlayWorld* world = gameWorld_.get();
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (!world || !world->board || !world->gameUiSys || !data) {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]nothing to save to or from: save skipped", kTag);
        return;
    }
    data->SetLastGameScore(world->gameUiSys->Score());
    data->SetLastGameHealth(world->gameUiSys->Health());
    // An empty board saves an empty list, which replaces the blocks of the earlier save.
    std::vector<BlockInfo> infos;
    for (const Block* block : world->board->GetBlocks()) {
        BlockInfo info;
        info.cell = {block->Cell.x, block->Cell.y};
        info.number = block->Number;
        info.type = static_cast<int32_t>(block->Type);
        infos.push_back(info);
    }
    // The setter writes through to the stored preferences.
    data->SetLastGameBoardInfo(infos);
}

// No step here removes blocks already on the board. An empty saved list still sets score and
// health.
void SaveSystem::LoadGame() {
    GamePlayWorld* world = gameWorld_.get();
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (!world || !world->board || !world->gameUiSys || !world->createBlockSys || !data) {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]nothing to load into or from: load skipped", kTag);
        return;
    }
    world->gameUiSys->SetScore(data->LastGameScore());
    world->gameUiSys->SetHealth(data->LastGameHealth());
    world->gameUiSys->RedrawHealthBar();
    // A copy: creating blocks must not see the list change under it.
    const std::vector<BlockInfo> infos = data->LastGameBoardInfo();
    for (const BlockInfo& info : infos) {
        // A bad record is dropped alone and the rest still load. Number 0 passes, -1 does not.
        if (!world->board->IsInside(info.cell.x, info.cell.y) || info.number < 0) {
            ZendricCore::LogUtil::LogErrorFormat("[{0}]saved block at ({1}, {2}) number {3} skipped", kTag,
                                                 info.cell.x, info.cell.y, info.number);
            continue;
        }
        Block* block = world->createBlockSys->CreateBlock(info.cell.x, info.cell.y, info.number);
        // CreateBlock is given only cell and number, so the type is set afterwards; a null result
        // is passed over.
        if (block) block->SetType(TypeOf(info.type));
    }
}

}  // namespace ProjectApp

/*
 * Owns the board and the systems that work on it, and moves a game through entry, merge sequences,
 * rewards, revival and restart. Creation builds the parts, enabling enters the game, and from then
 * on GameWorldMsg messages drive it. A merge sequence closes the board to input; its end message
 * runs a queue that pays combo rewards, places reward blocks and opens the board again or leads to
 * the revival offer. The saved finished flag decides between loading and a fresh board, so each
 * path that starts or ends a game must set it before saving.
 */
#include "game/board/GamePlayWorld.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/input/Camera.h"
#include "engine/media/Render.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/board/Block.h"
#include "game/board/BlockFallSystem.h"
#include "game/board/BlockMergeSystem.h"
#include "game/board/BlockType.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/BoardTemplates.h"
#include "game/board/BoardTracer.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/EffectSystem.h"
#include "game/board/GameFlowHelper.h"
#include "game/board/GameUiSystem.h"
#include "game/board/GoldFlySystem.h"
#include "game/board/HintSystem.h"
#include "game/board/MergeData.h"
#include "game/board/PropSystem.h"
#include "game/board/SaveSystem.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/ui/CameraMgr.h"

namespace ProjectApp {

namespace {

using ZendricCore::DelayAction;
using ZendricCore::LogUtil;
using ZendricCore::Payload;

// Dispose runs while the part is still reachable through its pointer, and only then is it freed.
// Empty pointers are skipped, so dropping twice does nothing the second time.
template <typename T>
void Drop(std::unique_ptr<T>& part) {
    if (!part) return;
    part->Dispose();
    part.reset();
}


engine::Camera* MainCamera() {
    return CameraMgr::Instance().mainCamera();
}

}  // namespace

// The listeners are only bound to their handlers here; no message arrives until AddListeners
// registers them.
GamePlayWorld::GamePlayWorld()
    : sequenceStartListener_(this, &GamePlayWorld::OnSequenceStartMsg),
      sequenceEndListener_(this, &GamePlayWorld::OnSequenceEndMsg),
      mergeStepListener_(this, &GamePlayWorld::OnMergeStepMsg),
      restartListener_(this, &GamePlayWorld::OnRestartMsg),
      reviveListener_(this, &GamePlayWorld::OnReviveMsg),
      gameOverListener_(this, &GamePlayWorld::OnGameOverMsg),
      raiseAllListener_(this, &GamePlayWorld::OnRaiseAllBlocksMsg) {}

// Repeats the cleanup of OnWorldDestroy for a world that is deleted without it. After a normal
// destroy both calls find nothing left to do.
GamePlayWorld::~GamePlayWorld() {
    RemoveListeners();
    DropSystems();
}

// The order matters. The board comes first because the background reads its dimension and moves
// its root, and the camera is set up before the background is scaled to its view. Listeners follow
// the systems, since their handlers use them.
void GamePlayWorld::OnWorldCreate() {
    board = std::make_unique<Board>(*this);
    SetupCamera();
    CreateBackground();
    createBlockSys = std::make_unique<CreateBlockSystem>(*this);
    boardSearchSys = std::make_unique<BoardSearchSystem>(*this);
    blockMergeSys = std::make_unique<BlockMergeSystem>(*this);
    blockFallSys = std::make_unique<BlockFallSystem>(*this);
    goldFlySys = std::make_unique<GoldFlySystem>(*this);
    gameUiSys = std::make_unique<GameUiSystem>(*this);
    propSys = std::make_unique<PropSystem>(*this, *board);
    saveSys = std::make_unique<SaveSystem>(*this);
    hintSys = std::make_unique<HintSystem>(*this);
    effectSys = std::make_unique<EffectSystem>();
    AddListeners();
    // The flow's start may clear the flag at once (no tutorial today), which
    // must not turn the first entry's fresh game into a load of the old save.
    if (KVLocalDataCtrl* data = KVLocalDataCtrl::Instance()) firstEntryFresh_ = data->HasFinishLastGame();
    // Comes after AddListeners so that a NewGame message sent from the flow's prompt finds this
    // world listening.
    GameFlowHelper::Instance().StartGameFlow();
}

// Runs on each enable, not just the first; EnterGame tells the two apart by entered_.
void GamePlayWorld::OnEnable() {
    EnterGame();
}

void GamePlayWorld::OnWorldDestroy() {
    // The queue goes first, so no step is left waiting on systems that are about to be dropped.
    sequenceEndQueue_.reset();
    RemoveListeners();
    DropSystems();
}

void GamePlayWorld::OnWorldFrame() {
    // A screen closing meanwhile may switch input back on; the placement must not be disturbed.
    if (placingReward && CameraMgr::Instance().raycastEnabled()) SetBoardInput(false);
}

void GamePlayWorld::SetupCamera() {
    engine::Camera* camera = MainCamera();
    if (!camera) {
        LogUtil::LogWarningFormat("[{0}]no main camera to set up", TAG);
        return;
    }
    // The host's cameras draw every layer; only the place and the size are set.
    camera->owner()->SetPosition({0, 0, CameraDistance});
    // CreateBackground reads this size back to fill the view.
    camera->orthographicSize = CameraOrthographicSize;
}

// Two scalings follow each other: the board's backing is fitted to the number of cells, then the
// whole background is enlarged to cover the screen. A missing template or child ends the method
// early and leaves the rest unscaled.
void GamePlayWorld::CreateBackground() {
    engine::SceneObject* root = owner();
    engine::SceneObject* bg = BoardTemplates::Instantiate(assetLoader, BackgroundTemplatePath, root, TAG);
    if (!bg) return;
    background = bg->ref();
    engine::SceneObject* boardBg = bg->Find(BoardBackgroundName);
    if (!boardBg) {
        LogUtil::LogErrorFormat("[{0}]{1} has no child {2}", TAG, BackgroundTemplatePath,
                                BoardBackgroundName);
        return;
    }
    // Sprites are one world unit at scale 1 here, so the drawn size is the scale.
    const float grow = (static_cast<float>(board ? board->dimension : 5) - 1) * BoardBackgroundCellSpan - 1;
    // For a board of 5 the factor is four cell spans less 1. It multiplies the x and y scale the
    // template already has, and z stays as it was.
    engine::Vec3 boardScale = boardBg->localScale();
    boardScale.x *= grow;
    boardScale.y *= grow;
    boardBg->SetLocalScale(boardScale);

    if (engine::Camera* camera = MainCamera()) {
        const float size = camera->orthographicSize;
        const float width = static_cast<float>(camera->pixelWidth());
        const float height = static_cast<float>(camera->pixelHeight());
        const engine::Vec3 own = bg->lossyScale();
        // A view without height or a background without size would divide by zero below, so the
        // scale is then left alone.
        if (height > 0 && own.x > 0 && own.y > 0) {
            // The visible height is twice the camera size and the width follows from the aspect.
            // Size 10 on 1080 by 1920 pixels shows 11.25 by 20; a 10 by 10 background needs 1.125
            // and 2, and the larger wins, so no edge stays bare.
            const float cover = std::max(2 * size / height * width / own.x, 2 * size / own.y);
            bg->SetLocalScale(bg->localScale() * cover);
        }
    }
    // Done after the cover scaling, because enlarging the parent can move the backing in the world
    // and the cells have to sit on its final place.
    if (board) {
        if (engine::SceneObject* boardRoot = board->Root.get()) boardRoot->SetPosition(boardBg->position());
    }
}

void GamePlayWorld::AddListeners() {
    // Guards against registering twice, which could run each handler twice per message.
    if (listening_) return;
    listening_ = true;
    ZendricCore::GameDispatcher& game = ZendricCore::GameDispatcher::Instance();
    game.AddListener(GameWorldMsg::MoveSequenceStart, sequenceStartListener_);
    game.AddListener(GameWorldMsg::MoveSequenceEnd, sequenceEndListener_);
    game.AddListener(GameWorldMsg::MergeStepDone, mergeStepListener_);
    game.AddListener(GameWorldMsg::NewGame, restartListener_);
    game.AddListener(GameWorldMsg::ReviveGame, reviveListener_);
    game.AddListener(GameWorldMsg::GameOver, gameOverListener_);
    game.AddListener(GameWorldMsg::RaiseAllBlocks, raiseAllListener_);
}

void GamePlayWorld::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    // At shutdown the dispatcher may already be gone, and then there is nothing to unregister
    // from. The flag is cleared either way.
    if (!ZendricCore::GameDispatcher::HasInstance()) return;
    ZendricCore::GameDispatcher& game = ZendricCore::GameDispatcher::Instance();
    game.RemoveListener(GameWorldMsg::MoveSequenceStart, sequenceStartListener_);
    game.RemoveListener(GameWorldMsg::MoveSequenceEnd, sequenceEndListener_);
    game.RemoveListener(GameWorldMsg::MergeStepDone, mergeStepListener_);
    game.RemoveListener(GameWorldMsg::NewGame, restartListener_);
    game.RemoveListener(GameWorldMsg::ReviveGame, reviveListener_);
    game.RemoveListener(GameWorldMsg::GameOver, gameOverListener_);
    game.RemoveListener(GameWorldMsg::RaiseAllBlocks, raiseAllListener_);
}

// Chooses between the saved and a fresh game. Without save data the game is fresh.
void GamePlayWorld::EnterGame() {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    bool fresh = data ? data->HasFinishLastGame() : true;
    // The first entry uses the answer taken in OnWorldCreate, as the start flow may have changed
    // the stored flag since. Later entries go by the stored flag.
    if (!entered_) fresh = firstEntryFresh_;
    entered_ = true;
    if (!fresh) {
        LoadGame();
        // A save that holds no block cannot be played on: a new game instead of an empty board.
        if (board && board->GetBlocks().empty()) {
            LogUtil::LogWarningFormat("[{0}]the saved game holds no block: a new game starts", TAG);
            fresh = true;
        }
    }
    // Recorded after the empty-save check, so a load that fell back to a new game counts as fresh.
    lastEntry_ = fresh ? GameEntry::Fresh : GameEntry::Loaded;
    if (fresh) RestartGame();
    // Needed on both paths: neither loading nor restarting refreshes the prop counts in this
    // class.
    if (propSys) propSys->RefreshCounts();
}

// Resets health, board, highest number and score, then clears the finished flag, and saves last so
// that all of these are in place when the save is made. The all-time highest number is not
// touched.
void GamePlayWorld::RestartGame() {
    LogUtil::Log("GamePlayWorld: RestartGame");
    if (gameUiSys) gameUiSys->ResetHealth();
    if (createBlockSys) createBlockSys->InitBoard();
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (data) data->SetHighestNumber(FreshHighestNumber);
    if (gameUiSys) gameUiSys->SetScore(0);
    // The new board is a game in progress: the next entry must continue it.
    if (data) data->SetHasFinishLastGame(false);
    SaveBoard();
    if (tracer) tracer->Restart();
}

void GamePlayWorld::LoadGame() {
    // The save lists only the cells it holds; a block left from before would stay.
    if (board) board->ClearAll();
    if (saveSys) saveSys->LoadGame();
}

// Does not reset the board directly: it sends NewGame, which comes back through OnRestartMsg to
// RestartGame. The best score, 0 without save data, travels along for other listeners; the handler
// here ignores it.
void GamePlayWorld::GameOver() {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    const int best = data ? data->Max_score() : 0;
    ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::NewGame, Payload(best));
}

// Closes the board for the length of a merge sequence. Input comes back in FinishSequenceSteps, or
// in OpenRevivalOffer when health has run out.
void GamePlayWorld::OnSequenceStartMsg(const Payload&) {
    GameFlowHelper::ShowMask(ZendricCore::UILayer::Tips);
    SetBoardInput(false);
}

void GamePlayWorld::OnSequenceEndMsg(const Payload& payload) {
    const int* combo = std::any_cast<int>(&payload);
    if (!combo) LogUtil::LogWarningFormat("[{0}]sequence end without a combo count: taken as 0", TAG);
    // Kept in a member for RunSequenceEndSteps; a missing count becomes 0, so the end steps still
    // run and the board can open again.
    pendingCombo = combo ? *combo : 0;
    RunSequenceEndSteps();
    GameFlowHelper::HideMask();
}

// Builds and runs the queue in a fixed order: the top-bar reward, two reward blocks, then the
// closing step. A negative pendingCombo means no sequence end is waiting.
void GamePlayWorld::RunSequenceEndSteps() {
    if (pendingCombo < 0) return;
    const int combo = pendingCombo;
    // A new queue replaces the last one; input is off during a sequence, so that one has ended.
    sequenceEndQueue_ = std::make_unique<ZendricCore::DelayActionQueue>();
    ZendricCore::DelayActionQueue& queue = *sequenceEndQueue_;
    // Steps can run from timers and tweens later on, so they hold a reference that turns null with
    // the world instead of a plain this.
    engine::Ref<GamePlayWorld> self = refAs<GamePlayWorld>();
    // The condition is worked out while the queue is built, and this Claim call also clears the
    // stored reward flag. The step ends only when the top bar calls the function it was handed.
    queue.Add(IsComboRewardDue(combo, RewardClaim::Claim), [](DelayAction& step) {
        std::shared_ptr<DelayAction> held = step.shared_from_this();
        ZendricCore::CtrlDispatcher::Instance().Dispatch(
            CtrlMsg::TopBarFly, Payload(std::function<void()>([held] { held->Next(); })));
    });
    // Asks without touching the flag and is true only for a combo of at least combo10. A reward
    // due by the flag or the combo count alone therefore flies to the top bar without placing
    // blocks.
    const bool rewardBlocks = IsComboRewardDue(combo, RewardClaim::Ask);
    queue.Add(rewardBlocks, [self](DelayAction& step) {
        GamePlayWorld* world = self.get();
        if (!world) return;
        // Set before the first placement and kept through the second, so OnWorldFrame holds input
        // off in between.
        world->placingReward = true;
        GameFlowHelper::ShowMask(ZendricCore::UILayer::Tips);
        world->PlaceRewardAlmighty(step.shared_from_this(), RewardBlockTurn::First);
    });
    queue.Add(rewardBlocks, [self](DelayAction& step) {
        if (GamePlayWorld* world = self.get())
            world->PlaceRewardAlmighty(step.shared_from_this(), RewardBlockTurn::Last);
    });
    // Added without a condition, so it also runs when no reward was due.
    queue.Add([self](DelayAction& step) {
        if (GamePlayWorld* world = self.get()) world->FinishSequenceSteps(step);
    });
    queue.Run();
    // Marks this end as handled: another call does nothing until the next end message sets a
    // count. The steps use the local copy.
    pendingCombo = -1;
}

// Clears placingReward before input is switched on, as OnWorldFrame would otherwise switch it off
// again on the next frame.
void GamePlayWorld::FinishSequenceSteps(DelayAction& step) {
    GameFlowHelper::HideMask();
    placingReward = false;
    const bool outOfHealth = gameUiSys && !gameUiSys->HasHealth();
    const ZendricCore::UIMgr* ui = ZendricCore::UIMgr::Instance();
    // An open guide keeps board input off here, even with health left.
    const bool guideOpen = ui && ui->IsExistUI(GuideScreenName);
    // At health 0 the board stays closed until the revival offer opens.
    if (!guideOpen && !outOfHealth) SetBoardInput(true);
    if (outOfHealth) ShowRevival();
    if (KVLocalDataCtrl* data = KVLocalDataCtrl::Instance()) {
        // The rating screen is asked for once enough free rewards were taken, and again after
        // later sequences until the rated flag is set.
        if (data->FreeRewardCount() >= AppCommonVOStatic::freeReward && !data->IsRate())
            ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRate, Payload{});
    }
    step.Next();
}

// Gifts off means never due. Claim accepts the stored flag, a saved combo count of at least
// combo5, or this combo reaching combo10; Ask looks only at the last. With the flag set and a
// combo below combo10, Claim gives true and Ask false.
bool GamePlayWorld::IsComboRewardDue(int combo, RewardClaim claim) {
    if (!GameCommonHelper::Instance().IsGiftsSwitchOn()) return false;
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    const bool due = data && (data->IsRewardAlmighty() || data->ComboCount() >= AppCommonVOStatic::combo5);
    if (claim == RewardClaim::Claim && due) {
        // Clearing the flag uses the reward up. A combo count that is still high enough makes the
        // next Claim due again.
        data->SetIsRewardAlmighty(false);
        return true;
    }
    return combo >= AppCommonVOStatic::combo10;
}

// Picks a block to give up for an Almighty one. Almighty blocks and blocks with the current
// highest number are spared, so the player's best block is not lost; null means no block
// qualifies.
Block* GamePlayWorld::DrawRewardTarget() const {
    if (!board) return nullptr;
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    const int highest = data ? data->HighestNumber() : 0;
    const auto qualifies = [highest](const Block* block) {
        return block && block->Type != BlockType::Almighty && block->Number != highest;
    };
    // Without a qualifying block no draw could end: say so before drawing at all.
    const std::vector<Block*> candidates =
        board->GetBlocks([&](const Block& block) { return qualifies(&block); });
    if (candidates.empty()) return nullptr;
    engine::Random& rules = BoardRandom::Rules();
    const int side = board->dimension;
    // Draws cells at random and skips empty or spared ones. The cap keeps a board with few
    // candidates from holding the loop for long.
    for (int draw = 0; draw < MaxRewardCellDraws; ++draw) {
        const int x = rules.Range(0, side);
        const int y = rules.Range(0, side);
        Block* block = board->GetBlock(x, y);
        if (qualifies(block)) return block;
    }
    // All draws missed: the first candidate is taken, so a board that has one always yields a
    // target.
    return candidates.front();
}

// Removes a target block with an effect, then after a delay puts an Almighty block into an empty
// cell. The step is finished on each path that cannot place a block, or the queue would stop with
// the board closed.
void GamePlayWorld::PlaceRewardAlmighty(std::shared_ptr<DelayAction> step, RewardBlockTurn turn) {
    Block* target = DrawRewardTarget();
    if (!target) {
        LogUtil::LogWarningFormat("[{0}]no block may become the reward Almighty block: placement skipped",
                                  TAG);
        if (turn == RewardBlockTurn::Last) placingReward = false;
        if (step) step->Next();
        return;
    }
    // Position and colour are read before Dispose, since the effect needs them after the block is
    // gone.
    const engine::Vec3 where = target->View ? target->View->position() : engine::Vec3{};
    const engine::Color colour = Block::ColorOf(target->Number);
    target->Dispose();
    EffectSystem::PlayEffect(RewardEffectPath, where, RewardEffectSeconds, {},
                             [colour](engine::SceneObject* effect) { EffectSystem::TintParticles(effect, colour); });

    ZendricCore::SimpleTimer* timer = ZendricCore::TimerUtil::GetSimpleTimer();
    engine::Ref<GamePlayWorld> self = refAs<GamePlayWorld>();
    auto place = [self, step, turn]() mutable {
        GamePlayWorld* world = self.get();
        // The world may have been destroyed during the delay; the step is then dropped along with
        // the queue it belonged to.
        if (!world || !world->board || !world->createBlockSys) return;
        Block* block = nullptr;
        // Takes the first empty cell, column by column from x 0. That is the cell just emptied
        // only if no earlier one is free: with (3,1) removed and (0,4) also empty, the block goes
        // to (0,4).
        for (int x = 0; x < world->board->dimension && !block; ++x) {
            for (int y = 0; y < world->board->dimension && !block; ++y) {
                if (!world->board->HasBlock(x, y)) block = world->createBlockSys->CreateAlmighty(x, y, {});
            }
        }
        if (!block) {
            LogUtil::LogErrorFormat("[{0}]no empty cell for the reward Almighty block", TAG);
            if (turn == RewardBlockTurn::Last) world->placingReward = false;
            if (step) step->Next();
            return;
        }
        if (world->tracer) world->tracer->RewardBlock(block->Cell);
        world->SettleRewardBlock(*block, std::move(step), turn);
    };
    if (!timer) {
        LogUtil::LogErrorFormat("[{0}]no timer: the reward block is placed at once", TAG);
        // Placing at once skips only the pause; the queue still moves on through the same code.
        place();
        return;
    }
    timer->AddTimer(RewardPlaceDelay, ZendricCore::Action<>(std::move(place)));
}

// Shows the new block enlarged over the centre of the board, then shrinks it and moves it to its
// cell. The step is finished when that animation ends, so the second placement cannot start during
// the first.
void GamePlayWorld::SettleRewardBlock(Block& block, std::shared_ptr<DelayAction> step, RewardBlockTurn turn) {
    engine::SceneObject* view = block.View.get();
    engine::Ref<GamePlayWorld> self = refAs<GamePlayWorld>();
    auto done = [self, step, turn, viewRef = view ? view->ref() : engine::Ref<engine::SceneObject>{},
                 home = view ? view->localPosition() : engine::Vec3{}]() mutable {
        // Puts the view on its cell even if the movement was cut short.
        if (engine::SceneObject* v = viewRef.get()) v->SetLocalPosition(home);
        if (step) {
            // On the first turn this lets the queue go on to the second placement; on the last it
            // leads to FinishSequenceSteps. Resetting the step afterwards keeps it from being
            // finished twice.
            step->Next();
            step.reset();
        }
        GamePlayWorld* world = self.get();
        if (!world) return;
        if (turn == RewardBlockTurn::Last) {
            world->SaveBoard();
            ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::AlmightyBlockPlaced, Payload{});
            // Only after the last one: the board stays closed between the two placements.
            world->placingReward = false;
        }
    };
    // Without a view there is nothing to animate, but the step must still be finished and the last
    // turn still saved.
    if (!view) {
        done();
        return;
    }
    const engine::Vec3 home = view->localPosition();
    engine::Vec3 showAt = home;
    // Cell (2,2) is the middle of a board of 5. If it has no block with a view, the new block is
    // shown over its own cell.
    if (const Block* centre = board ? board->GetBlock(2, 2) : nullptr; centre && centre->View)
        showAt = centre->View->localPosition();
    view->SetLocalPosition(showAt + engine::Vec3{0, 0, RewardShowDepth});
    view->SetLocalScale(engine::Vec3::One() * RewardShowScale);

    engine::Tweens& tweens = engine::Tweens::Instance();
    if (engine::SceneObject* flip = block.flipSprite.get() ? block.flipSprite.get()->owner() : nullptr) {
        flip->SetActive(true);
        engine::Ref<engine::SceneObject> flipRef = flip->ref();
        const engine::Quat start = flip->localRotation();
        tweens
            .To(0.0f, 180.0f, RewardFlipSeconds,
                [flipRef, start](float degrees) {
                    // The turn is applied on top of the starting rotation, so a sprite that is
                    // already rotated turns on from there. At half time, with even speed, it
                    // stands at 90 degrees.
                    if (flipRef) flipRef->SetLocalRotation(start * engine::Quat::FromEuler({0, 0, degrees}));
                })
            .SetTarget(flip, flipRef.life())
            .OnComplete([flipRef] {
                // The flip sprite is shown only for its half turn and hidden afterwards.
                if (flipRef) flipRef->SetActive(false);
            });
    }
    engine::Ref<engine::SceneObject> viewRef = view->ref();
    // Scale and movement run together after the delay. The finish hangs on the kill, not on
    // completion, so a tween that is stopped early still moves the queue on.
    tweens.Sequence()
        .Append(tweens.ScaleTo(view, engine::Vec3::One(), RewardSettleSeconds))
        .Join(tweens.MoveLocal(view, home, RewardSettleSeconds))
        .SetDelay(RewardSettleDelay)
        .SetTarget(view, viewRef.life())
        .OnKill(std::move(done));
}

// Shows the tip and keeps the mask up for the length of the delay; OpenRevivalOffer takes the mask
// down. Without a timer it opens the offer directly, so the player is not left behind a closed
// board.
void GamePlayWorld::ShowRevival() {
    GameFlowHelper::ShowTip(NoTimesLeftTip);
    GameFlowHelper::ShowMask(ZendricCore::UILayer::Tips);
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) {
        LogUtil::LogErrorFormat("[{0}]no timer: the revival offer opens at once", TAG);
        OpenRevivalOffer();
        return;
    }
    engine::Ref<GamePlayWorld> self = refAs<GamePlayWorld>();
    timer->AddTimer(RevivalOfferDelay, ZendricCore::TimerTask::Callback([self](ZendricCore::TimerTask&) {
                        if (GamePlayWorld* world = self.get()) world->OpenRevivalOffer();
                    }));
}

void GamePlayWorld::OpenRevivalOffer() {
    GameFlowHelper::HideMask();
    // Saved as finished before the offer opens: a restart the offer runs at
    // once (its daily limit) then saves its new board as the one to continue.
    if (KVLocalDataCtrl* data = KVLocalDataCtrl::Instance()) data->SetHasFinishLastGame(true);
    // Stores the board under the finished flag set above, so quitting at the offer leads to a new
    // game on the next entry.
    SaveBoard();
    // The offer blocks the board while it is open and gives input back when it closes.
    SetBoardInput(true);
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRevival, Payload{});
}

// Continues the same board: only health is restored. Clearing the flag undoes what
// OpenRevivalOffer stored, and saving again makes this board the one to continue.
void GamePlayWorld::RevivalGame() {
    if (gameUiSys) gameUiSys->ResetHealth();
    if (KVLocalDataCtrl* data = KVLocalDataCtrl::Instance()) data->SetHasFinishLastGame(false);
    SaveBoard();
    if (tracer) tracer->Revival();
}

// Raises the highest number after a merge; it never lowers it. The number is read from the board
// at the merged cell. With a highest of 7 and an all-time best of 12, a new 8 raises the first to
// 8 and leaves 12.
void GamePlayWorld::OnMergeStepMsg(const Payload& payload) {
    const MergeData* merge = std::any_cast<MergeData>(&payload);
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (!merge || !board || !data) return;
    const Block* block = board->GetBlock(merge->cell.x, merge->cell.y);
    if (!block || block->Type == BlockType::Almighty || block->Number <= data->HighestNumber()) return;
    data->SetHighestNumber(block->Number);
    data->SetAllTimeHighestNumber(std::max(data->AllTimeHighestNumber(), block->Number));
}

void GamePlayWorld::OnRestartMsg(const Payload&) {
    RestartGame();
}
void GamePlayWorld::OnReviveMsg(const Payload&) {
    RevivalGame();
}
void GamePlayWorld::OnGameOverMsg(const Payload&) {
    GameOver();
}

void GamePlayWorld::OnRaiseAllBlocksMsg(const Payload&) {
    if (!board) return;
    // Each listed block goes up by one, so a 3 becomes a 4. The stored highest number is not
    // updated here.
    for (Block* block : board->GetBlocks()) block->SetNumber(block->Number + 1);
}

// The switch belongs to the shared camera manager, not to the board, which is why other screens
// can change it and OnWorldFrame has to check it.
void GamePlayWorld::SetBoardInput(bool enabled) {
    CameraMgr::Instance().SetRaycastEnabled(enabled);
}

void GamePlayWorld::SaveBoard() {
    if (saveSys) saveSys->SaveGame();
}

// Runs in the reverse order of creation, with the board last, because the systems were built to
// work on it. The prop system is freed directly, without a Dispose call.
void GamePlayWorld::DropSystems() {
    Drop(effectSys);
    Drop(hintSys);
    Drop(saveSys);
    propSys.reset();
    Drop(gameUiSys);
    Drop(goldFlySys);
    Drop(blockFallSys);
    Drop(blockMergeSys);
    Drop(boardSearchSys);
    Drop(createBlockSys);
    Drop(board);
}

}  // namespace ProjectApp

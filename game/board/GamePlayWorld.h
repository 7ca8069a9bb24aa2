#pragma once
// The board world: a component on the game-play root "[GamePlay]" that owns
// the board and every board system, enters a fresh or the saved game each
// time it is shown, and runs the steps that follow every move sequence.
//
// OnWorldCreate builds, in this order: the board, the camera set-up, the
// background ("Prefab/Bg/Bg", whose child "BoardBg" carries the board),
// createBlockSys, boardSearchSys, blockMergeSys, blockFallSys, goldFlySys,
// gameUiSys, propSys, saveSys, hintSys, effectSys, then its own seven
// GameDispatcher listeners (6882, 6883, 6881, 6888, 6889, 6890, 6893), then
// the start of the game flow. Listeners on the same message run in
// registration order, which is why the order is fixed; the destructor drops
// the systems in reverse. Systems reach the board and each other only
// through these fields.
//
// Each show enters the game: a fresh one when KVLocalDataCtrl's
// HasFinishLastGame is set, otherwise the saved board (the board is emptied
// first, so nothing of the last game stays; a save without a block starts a
// new game rather than an empty board). The first entry decides on the
// flag as it stood before the game flow started, because the flow's start
// may clear it at once. Every restart saves the new board with
// HasFinishLastGame cleared, so leaving and coming back continues it.
//
// A sequence end queues: the top-bar reward (CtrlMsg 300024), two reward
// Almighty blocks, and the final step (input back on, revival, rate). The
// reward-block draw is bounded and skips its step when no block qualifies.
// From a sequence end at health 0 board input stays off until the revival
// offer opens (2 s later); the offer is opened after the board is saved
// with HasFinishLastGame set, so a restart the offer runs at once (its daily
// limit) saves its own new board last.
//
// assetLoader is the loader block views and the background are instantiated
// through (the main scene's shared loader in the game, a test's own loader in
// tests). The board may not reach the shell, so whoever creates the world
// sets it; null falls back to BoardTemplates' own choice. tracer records the
// trace while set (a replay or a test sets it; not owned).
// Main thread only.

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/ecs/BaseECSWorld.h"
#include "framework/tasks/DelayActionQueue.h"

namespace ZendricCore {
class AssetLoader;
}

namespace ProjectApp {

class Board;
class Block;
class CreateBlockSystem;
class BoardSearchSystem;
class BlockMergeSystem;
class BlockFallSystem;
class GoldFlySystem;
class GameUiSystem;
class PropSystem;
class SaveSystem;
class HintSystem;
class EffectSystem;
class BoardTracer;

class GamePlayWorld : public ZendricCore::BaseECSWorld {
public:
    static constexpr const char* TAG = "GamePlayWorld";
    static constexpr const char* BackgroundTemplatePath = "Prefab/Bg/Bg";
    static constexpr const char* BoardBackgroundName = "BoardBg";
    static constexpr const char* RewardEffectPath = "Art/Prefabs/fx_flash_enter";
    static constexpr const char* GuideScreenName = "GuideUI";
    static constexpr const char* NoTimesLeftTip = "No Times Left...";
    static constexpr float CameraDistance = -10;
    static constexpr float CameraOrthographicSize = 10;
    // The board background grows by (dimension - 1) x this - 1 on both axes.
    static constexpr float BoardBackgroundCellSpan = 1.85f;
    static constexpr float RewardEffectSeconds = 3;
    static constexpr float RewardPlaceDelay = 0.5f;
    static constexpr float RewardFlipSeconds = 1;
    static constexpr float RewardSettleDelay = 1;
    static constexpr float RewardSettleSeconds = 0.3f;
    static constexpr float RewardShowScale = 1.8f;
    static constexpr float RewardShowDepth = -2;
    static constexpr float RevivalOfferDelay = 2;
    static constexpr int FreshHighestNumber = 5;
    // Random draws of the reward block's cell before the first qualifying
    // block in column-major order is taken.
    static constexpr int MaxRewardCellDraws = 100;

    // Whether IsComboRewardDue takes a pending reward (the top-bar step) or only asks.
    enum class RewardClaim { Ask, Claim };
    // Which of the two reward blocks of a sequence end is placed.
    enum class RewardBlockTurn { First, Last };
    // How the last show began its game: None before the first show.
    enum class GameEntry { None, Fresh, Loaded };

    GamePlayWorld();
    ~GamePlayWorld() override;

    std::unique_ptr<Board> board;
    std::unique_ptr<CreateBlockSystem> createBlockSys;
    std::unique_ptr<BoardSearchSystem> boardSearchSys;
    std::unique_ptr<BlockMergeSystem> blockMergeSys;
    std::unique_ptr<BlockFallSystem> blockFallSys;
    std::unique_ptr<GoldFlySystem> goldFlySys;
    std::unique_ptr<GameUiSystem> gameUiSys;
    std::unique_ptr<PropSystem> propSys;
    std::unique_ptr<SaveSystem> saveSys;
    std::unique_ptr<HintSystem> hintSys;
    std::unique_ptr<EffectSystem> effectSys;
    // The instance of BackgroundTemplatePath, under "[GamePlay]"; empty when it could not load.
    engine::Ref<engine::SceneObject> background;
    // True while a reward Almighty block is being placed; board input stays off meanwhile.
    bool placingReward = false;
    // The combo count of the sequence end being handled; -1 when none.
    int pendingCombo = -1;

    BoardTracer* tracer = nullptr;
    ZendricCore::AssetLoader* assetLoader = nullptr;

    // A fresh game when the last one finished, otherwise the saved board.
    void EnterGame();
    // Full health, a new board, highest number 5, score 0, saved as unfinished.
    void RestartGame();
    // The saved board, health and score, on an emptied board.
    void LoadGame();
    // Asks for a restart (GameWorldMsg 6888 with the best score).
    void GameOver();
    // The tip, then 2 s later the revival offer.
    void ShowRevival();
    // Full health on the same board, saved as unfinished.
    void RevivalGame();
    // Whether a sequence end with this combo earns the reward; Claim clears a pending reward it uses.
    bool IsComboRewardDue(int combo, RewardClaim claim);
    // Replaces a random block that is neither Almighty nor of the highest
    // number by an Almighty block; `step` (may be null) goes on when it is in
    // place. Without such a block the placement is skipped and the step goes on.
    void PlaceRewardAlmighty(std::shared_ptr<ZendricCore::DelayAction> step, RewardBlockTurn turn);
    // Read by a trace that joins after the show (a script run sees the world
    // only once it is shown), to tell a dealt board from a continued one.
    GameEntry lastEntry() const { return lastEntry_; }

protected:
    void OnWorldCreate() override;
    void OnWorldDestroy() override;
    void OnWorldFrame() override;
    void OnEnable() override;

private:
    void SetupCamera();
    void CreateBackground();
    void AddListeners();
    void RemoveListeners();
    void OnSequenceStartMsg(const ZendricCore::Payload& payload);
    void OnSequenceEndMsg(const ZendricCore::Payload& payload);
    void OnMergeStepMsg(const ZendricCore::Payload& payload);
    void OnRestartMsg(const ZendricCore::Payload& payload);
    void OnReviveMsg(const ZendricCore::Payload& payload);
    void OnGameOverMsg(const ZendricCore::Payload& payload);
    void OnRaiseAllBlocksMsg(const ZendricCore::Payload& payload);
    void RunSequenceEndSteps();
    void FinishSequenceSteps(ZendricCore::DelayAction& step);
    void OpenRevivalOffer();
    // The block the reward replaces, or null when none qualifies.
    Block* DrawRewardTarget() const;
    void SettleRewardBlock(Block& block, std::shared_ptr<ZendricCore::DelayAction> step,
                           RewardBlockTurn turn);
    void SetBoardInput(bool enabled);
    void SaveBoard();
    // In the reverse of the build order, so that no system outlives one it uses.
    void DropSystems();

    std::unique_ptr<ZendricCore::DelayActionQueue> sequenceEndQueue_;
    // HasFinishLastGame as it stood when the world was built: the first entry's choice.
    bool firstEntryFresh_ = true;
    bool entered_ = false;
    GameEntry lastEntry_ = GameEntry::None;
    bool listening_ = false;
    ZendricCore::Action<const ZendricCore::Payload&> sequenceStartListener_;
    ZendricCore::Action<const ZendricCore::Payload&> sequenceEndListener_;
    ZendricCore::Action<const ZendricCore::Payload&> mergeStepListener_;
    ZendricCore::Action<const ZendricCore::Payload&> restartListener_;
    ZendricCore::Action<const ZendricCore::Payload&> reviveListener_;
    ZendricCore::Action<const ZendricCore::Payload&> gameOverListener_;
    ZendricCore::Action<const ZendricCore::Payload&> raiseAllListener_;
};

}  // namespace ProjectApp

/*
 * Runs the prop bar: a tap on a button picks its prop or, with none left, opens the prop window,
 * and a tap on a matching block then uses it. OnPropClick leads to SelectProp, which hooks the
 * board's block clicks; OnTargetClick applies the prop, takes one from the model and ends in
 * CancelProp, which undoes the pick. The picked button, the target filter and the using flag
 * describe one pick and are cleared together. The board hooks, listeners and timer tasks reach
 * back into the system or its blocks, so teardown has to remove them.
 */
#include "game/board/PropSystem.h"

#include <string>
#include <vector>

#include "engine/media/Canvas.h"
#include "engine/media/Render.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/AppRoots.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/device/VibrationUtil.h"
#include "framework/util/time/TimerUtil.h"
#include "game/board/Block.h"
#include "game/board/BlockFallSystem.h"
#include "game/board/BlockMergeSystem.h"
#include "game/board/Board.h"
#include "game/board/BoardTemplates.h"
#include "game/board/EffectSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/HintSystem.h"
#include "game/board/MergeData.h"
#include "game/board/PropModel.h"
#include "game/board/PropWindowData.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/CameraMgr.h"
#include "game/ui/UIPositionHelper.h"
#include "platform/Channel.h"

namespace ProjectApp {

namespace {

constexpr uint32_t kRefreshCounts = GameWorldMsg::RefreshPropCounts;
constexpr uint32_t kSequenceStart = GameWorldMsg::MoveSequenceStart;
constexpr uint32_t kMergeStepDone = GameWorldMsg::MergeStepDone;

void PlaySound(const char* name) {
    if (ZendricCore::AudioMgr* audio = ZendricCore::AudioMgr::Instance())
        audio->PlayDynamicEffect(name, 0, false);
}

void GiveBoardCamera(engine::Canvas* canvas) {
    if (!canvas || !CameraMgr::HasInstance()) return;
    if (engine::Camera* camera = CameraMgr::Instance().mainCamera())
        canvas->worldCamera = camera->refAs<engine::Camera>();
}

// Whether the platform layer reports a debug build; no channel reads as release.
bool IsDebugBuild() {
    ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current();
    return channel && channel->debug();
}


}  // namespace

PropSystem::PropSystem(GamePlayWorld& world, Board& board)
    : BaseECSSystem(&world), gameWorld_(world.refAs<GamePlayWorld>()), board_(board) {
    // The registry logs a missing model; the counts then read 0 and every prop opens its window.
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<PropModel>(PropModel::kModelName);
    // The hook captures this system by plain pointer; boardHooked_ records that ClearBoardHooks
    // has to take it off again.
    board_.isPropArmed = [this] { return IsUsingProp(); };
    boardHooked_ = true;
    BuildBar();
    // Has to follow BuildBar, which fills the button map that this walks.
    RefreshCounts();
    ZendricCore::GameDispatcher::Instance().AddListener(kRefreshCounts,
                                                        {this, &PropSystem::OnRefreshCountsMsg});
    listening_ = true;
}

PropSystem::~PropSystem() {
    // Repeats the cleanup of Dispose for a system that was not disposed. After Dispose these calls
    // find the flags down and the task list empty, and do nothing.
    RemoveListeners();
    CancelHammerTasks();
    ClearBoardHooks();
}

void PropSystem::Dispose() {
    RemoveListeners();
    CancelHammerTasks();
    // A prop still picked is put away without the hint's restart: the world is going.
    if (selectedButton_) {
        // Done before the buttons are cleared below, because selectedButton_ points at one of
        // them.
        selectedButton_->StopPulse();
        for (Block* block : board_.GetBlocks()) block->StopPropWiggle();
    }
    selectedButton_ = nullptr;
    targetFilter_ = nullptr;
    isUsingProp_ = false;
    ClearBoardHooks();
    buttons_.clear();
    // Replacing the token expires the weak copies held by prop windows still open, so a later
    // grant from one of them is ignored.
    life_ = std::make_shared<int>(0);
}

void PropSystem::BuildBar() {
    GamePlayWorld* world = gameWorld_.get();
    engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
    // The world's own object stands in as the parent when the game play root does not exist.
    if (!root && world) root = world->owner();
    engine::SceneObject* bar =
        BoardTemplates::Instantiate(world ? world->assetLoader : nullptr, BarTemplatePath, root, TAG);
    if (!bar) return;
    barObject = bar->ref();
    std::shared_ptr<PropModel> props = model();
    for (PropType type : PropTypes::All) {
        // Buttons are found by position: the order of the bar's children in the template must
        // match PropTypes::IndexOf. A missing child costs only its own button.
        engine::SceneObject* child = bar->GetChild(PropTypes::IndexOf(type));
        if (!child) {
            ZendricCore::LogUtil::LogErrorFormat("[{0}]the prop bar has no button {1}", TAG,
                                                 PropTypes::NameOf(type));
            continue;
        }
        auto button = std::make_unique<PropButton>(type, child);
        button->onClick = [this](PropType clicked) { OnPropClick(clicked); };
        if (props) {
            const engine::Vec2 point = UIPositionHelper::WorldToRootPosition(child);
            props->SetButtonPosition(type, engine::Vec3{point.x, point.y, 0});
        }
        // The map holds pointers, so a button keeps its address; its click listener and
        // selectedButton_ both rely on that.
        buttons_[type] = std::move(button);
    }
    BuildComboInfo(bar);
}

void PropSystem::BuildComboInfo(engine::SceneObject* bar) {
    engine::SceneObject* panel = bar->Find(ComboInfoName);
    engine::Canvas* canvas = panel ? panel->GetComponentInChildren<engine::Canvas>(true) : nullptr;
    if (!canvas) {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]the prop bar has no {1} canvas", TAG, ComboInfoName);
        return;
    }
    engine::SceneObject* canvasObject = canvas->owner();
    comboInfoObject = canvasObject->ref();
    if (engine::Text* text = canvasObject->GetComponentInChildren<engine::Text>(true))
        comboInfoText = text->refAs<engine::Text>();
    // A release build hides the panel and adds no listeners, so the combo text is written only in
    // a debug build.
    if (!IsDebugBuild()) {
        canvasObject->SetActive(false);
        return;
    }
    GiveBoardCamera(canvas);
    auto& game = ZendricCore::GameDispatcher::Instance();
    game.AddListener(kSequenceStart, {this, &PropSystem::OnSequenceStartMsg});
    game.AddListener(kMergeStepDone, {this, &PropSystem::OnMergeStepMsg});
    comboListening_ = true;
}

void PropSystem::RemoveListeners() {
    // With the dispatcher already gone there is nothing to leave, and asking for Instance is
    // avoided; only the flags are lowered.
    if (!ZendricCore::GameDispatcher::HasInstance()) {
        listening_ = comboListening_ = false;
        return;
    }
    auto& game = ZendricCore::GameDispatcher::Instance();
    if (listening_) game.RemoveListener(kRefreshCounts, {this, &PropSystem::OnRefreshCountsMsg});
    if (comboListening_) {
        game.RemoveListener(kSequenceStart, {this, &PropSystem::OnSequenceStartMsg});
        game.RemoveListener(kMergeStepDone, {this, &PropSystem::OnMergeStepMsg});
    }
    listening_ = comboListening_ = false;
}

void PropSystem::CancelHammerTasks() {
    // A pending removal task holds a plain Block pointer, so it is cancelled and not left to fire
    // after teardown.
    for (const ZendricCore::TimerTaskPtr& task : hammerTasks_) {
        if (task) task->Dispose();
    }
    hammerTasks_.clear();
}

// The board outlives the systems, so its hooks must not call into this one once it is gone.
void PropSystem::ClearBoardHooks() {
    // The flag protects a successor: once this system has let go, a second call, as from the
    // destructor after Dispose, must not wipe hooks that another system has since put on the same
    // board.
    if (!boardHooked_) return;
    boardHooked_ = false;
    board_.isPropArmed = nullptr;
    board_.onBlockClick = nullptr;
}

std::shared_ptr<PropModel> PropSystem::model() const {
    return model_.lock();
}

int PropSystem::ExpectCombo() const {
    GamePlayWorld* world = gameWorld_.get();
    return world && world->blockFallSys ? world->blockFallSys->ExpectCombo : 0;
}

PropButton* PropSystem::ButtonOf(PropType type) const {
    const auto it = buttons_.find(type);
    return it == buttons_.end() ? nullptr : it->second.get();
}

void PropSystem::RefreshCounts() {
    std::shared_ptr<PropModel> props = model();
    for (auto& [type, button] : buttons_) button->SetCount(props ? props->GetCount(type) : 0);
}

void PropSystem::OnRefreshCountsMsg(const ZendricCore::Payload&) {
    RefreshCounts();
}

void PropSystem::OnSequenceStartMsg(const ZendricCore::Payload&) {
    ShowComboInfo(ExpectCombo(), 0);
}

void PropSystem::OnMergeStepMsg(const ZendricCore::Payload& payload) {
    const MergeData* step = ZendricCore::PayloadAs<MergeData>(payload, TAG);
    // A payload that does not yield a MergeData shows a combo of 0.
    ShowComboInfo(ExpectCombo(), step ? step->combo : 0);
}

void PropSystem::ShowComboInfo(int expect, int combo) {
    if (engine::Text* text = comboInfoText.get())
        text->text = "Expect:" + std::to_string(expect) + ", Combo:" + std::to_string(combo);
}

void PropSystem::OnPropClick(PropType type) {
    PlaySound(ClickSound);
    if (selectedButton_) {
        // Copied first, because CancelProp clears selectedButton_. With the hammer picked, a tap
        // on the hammer ends here, while a tap on another prop puts the hammer away and goes on to
        // handle the new one.
        const PropType picked = selectedButton_->Type();
        CancelProp();
        // A second tap on the picked prop only puts it away.
        if (picked == type) return;
    }
    std::shared_ptr<PropModel> props = model();
    // No model counts as no prop, so the tap then leads to the window.
    if (props && props->HasProp(type)) {
        isUsingProp_ = true;
        SelectProp(type);
        return;
    }
    OpenPropWindow(type);
}

void PropSystem::SelectProp(PropType type) {
    GamePlayWorld* world = gameWorld_.get();
    if (world && world->hintSys) world->hintSys->StopHint();
    selectedButton_ = ButtonOf(type);
    if (selectedButton_) selectedButton_->StartPulse();
    board_.onBlockClick = [this](Block* block) { OnTargetClick(block); };
    boardHooked_ = true;
    // The filter is kept as well as used here: the blocks that wiggle and the blocks that
    // OnTargetClick accepts are chosen by the same rule.
    targetFilter_ = GetTargetFilter(type);
    for (Block* block : board_.GetBlocks(targetFilter_)) block->StartPropWiggle(PropTypes::IndexOf(type));
}

void PropSystem::CancelProp() {
    isUsingProp_ = false;
    GamePlayWorld* world = gameWorld_.get();
    if (world && world->hintSys) world->hintSys->RestartHint();
    if (selectedButton_) selectedButton_->StopPulse();
    selectedButton_ = nullptr;
    targetFilter_ = nullptr;
    board_.onBlockClick = nullptr;
    // Goes over the blocks without the filter, since a block that matched when the prop was picked
    // may no longer match after its number changed.
    for (Block* block : board_.GetBlocks()) block->StopPropWiggle();
}

void PropSystem::OnTargetClick(Block* block) {
    // A tap on a block outside the filter costs nothing and leaves the prop picked.
    if (!block || !selectedButton_ || !targetFilter_ || !targetFilter_(*block)) return;
    ZendricCore::VibrationUtil::Vibrate(static_cast<int64_t>(AppCommonVOStatic::VibrateTime),
                                        AppCommonVOStatic::Vibrate);
    const PropType type = selectedButton_->Type();
    // A refused use returns before the count is touched and before CancelProp, so the player can
    // go on to try another block.
    if (!ApplyProp(block)) return;
    if (std::shared_ptr<PropModel> props = model()) props->AddCount(type, -1);
    RefreshCounts();
    CancelProp();
}

bool PropSystem::ApplyProp(Block* block) {
    if (!block || !selectedButton_) return false;
    switch (selectedButton_->Type()) {
        case PropType::Increase: {
            PlaySound(IncreaseSound);
            // A refused increase only shakes the block and leaves its number as it was.
            const int before = block->Number;
            block->ChangeNumber(IncreaseStep, false);
            // The number itself tells whether the increase was taken; an unchanged one reports the
            // prop as not used.
            return block->Number != before;
        }
        case PropType::Decrease:
            PlaySound(DecreaseSound);
            // Reported as used without a check, since OnTargetClick has let through only blocks
            // that pass the filter, with numbers of 2 or more.
            block->ChangeNumber(DecreaseStep, false);
            return true;
        case PropType::Hammer:
            PlaySound(HammerSound);
            HammerBlock(block);
            return true;
    }
    return false;
}

void PropSystem::HammerBlock(Block* block) {
    GamePlayWorld* world = gameWorld_.get();
    if (world && world->blockMergeSys) world->blockMergeSys->BeginSequence();
    // Position and colour are read now, while the block is still there, and handed on by value. A
    // block without a view falls back to the world point of its cell.
    const engine::SceneObject* view = block->View.get();
    const engine::Vec3 position = view ? view->position() : board_.CellToWorld(block->Cell.x, block->Cell.y);
    const engine::Color colour = Block::ColorOf(block->Number);
    // Tasks that have fired are dropped, so that the list holds only pending ones.
    std::erase_if(hammerTasks_, [](const ZendricCore::TimerTaskPtr& task) {
        return !task || task->count == 0 || !task->owner;
    });
    // Two separate tasks remove the block and start the fall. The removal has to fire first for
    // the fall to find the block gone, so HammerRemoveDelay must stay below HammerFallDelay.
    if (ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer()) {
        // The pool hands a disposed block out again; only the block that was hit goes.
        const int blockId = block->id;
        hammerTasks_.push_back(timer->AddTimer(HammerRemoveDelay, [block, blockId](ZendricCore::TimerTask&) {
            // If block 17 was hit and the same object has come back as block 23, the ids differ
            // and the new block stays.
            if (block->id == blockId && !block->disposed) block->Dispose();
        }));
        // The fall task holds the world weakly and does not use this system, so it does nothing
        // once the world is gone.
        engine::Ref<GamePlayWorld> worldRef = gameWorld_;
        hammerTasks_.push_back(timer->AddTimer(HammerFallDelay, [worldRef](ZendricCore::TimerTask&) {
            if (GamePlayWorld* live = worldRef.get(); live && live->blockFallSys) live->blockFallSys->Fall();
        }));
    } else {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]no timer: the hammered block stays", TAG);
    }
    EffectSystem::PlayEffect(HammerEffectPath, position, HammerEffectSeconds, {},
                             [colour](engine::SceneObject* effect) { EffectSystem::TintParticles(effect, colour); });
}

void PropSystem::OpenPropWindow(PropType type) {
    // The window may answer after this system has gone. The callback tests the weak token before
    // it touches the plain pointer to this system.
    std::weak_ptr<int> life = life_;
    PropWindowData data{type, [this, life, type] {
                            if (!life.expired()) OnPropObtained(type);
                        }};
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPropWindow, ZendricCore::Payload(data));
}

void PropSystem::OnPropObtained(PropType type) {
    if (std::shared_ptr<PropModel> props = model()) props->AddCount(type, GrantCount);
    RefreshCounts();
    // Runs the normal tap again now that the count has been raised, so the granted prop is picked
    // at once without a second tap from the player.
    OnPropClick(type);
}

PropSystem::TargetFilter PropSystem::GetTargetFilter(PropType type) const {
    switch (type) {
        case PropType::Increase: {
            const Board* board = &board_;
            // The limit is asked for at each test, so a kept filter follows the board. With a
            // limit of 6, numbers up to 6 match and 7 does not.
            return [board](const Block& block) {
                return block.Type != BlockType::Almighty && block.Number <= board->IncreaseLimit();
            };
        }
        case PropType::Decrease:
            // A block numbered 1 is left out, as is an Almighty one whatever its number.
            return [](const Block& block) { return block.Type != BlockType::Almighty && block.Number >= 2; };
        case PropType::Hammer:
            // The hammer takes any block, the Almighty one included.
            return [](const Block&) { return true; };
    }
    // A value outside the three props matches no block, so nothing wiggles and no tap is accepted.
    return [](const Block&) { return false; };
}

}  // namespace ProjectApp

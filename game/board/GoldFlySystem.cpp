/*
 * Listens for merges, finished move sequences and new login days, and turns them into gold blocks
 * and coin flights. After a sequence, MarkGoldBlocks lets GoldChance decide for the blocks the
 * fall has just created. A later merge resets its target block to Normal and sends a coin from
 * that cell towards the score title. Flights outlive the call that starts them, so their tween
 * callbacks hold refs and look the object up again on use. The constructor adds the listeners, and
 * both Dispose and the destructor take them off.
 */
#include "game/board/GoldFlySystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/media/CanvasGroup.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/Block.h"
#include "game/board/BlockFallSystem.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/ui/UIPositionHelper.h"

namespace ProjectApp {

namespace {

constexpr const char* kTag = "GoldFlySystem";

constexpr uint32_t kBlockMerged = static_cast<uint32_t>(GameWorldMsg::BlockMerged);
constexpr uint32_t kSequenceEnd = static_cast<uint32_t>(GameWorldMsg::MoveSequenceEnd);
constexpr uint32_t kNewLoginDay = static_cast<uint32_t>(CtrlMsg::LoginDaysChanged);

bool GiftsOn() {
    return GameCommonHelper::Instance().IsGiftsSwitchOn();
}

// Back ease-in with a chosen overshoot: the toolkit's curve with its constant
// replaced, so the coin dips back by that much before it speeds off.
float BackIn(float t, float overshoot) {
    // The curve still starts at 0 and ends at 1. With overshoot 1.2, t = 0.5 gives 0.25 * (1.1 -
    // 1.2) = -0.025, so the coin is 2.5% of the path behind its start; it passes the start again
    // at t = 1.2 / 2.2, about 0.55.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

GoldFlySystem::GoldFlySystem(GamePlayWorld& world)
    : BaseECSSystem(&world), gameWorld_(world.refAs<GamePlayWorld>()) {
    auto& game = ZendricCore::GameDispatcher::Instance();
    // Each listener added here needs its counterpart in RemoveListeners, with the same message id
    // and method, because the dispatchers keep a pointer to this system.
    game.AddListener(kBlockMerged, {this, &GoldFlySystem::OnBlockMergedMsg});
    game.AddListener(kSequenceEnd, {this, &GoldFlySystem::OnSequenceEndMsg});
    ZendricCore::CtrlDispatcher::Instance().AddListener(kNewLoginDay,
                                                        {this, &GoldFlySystem::OnNewLoginDayMsg});
    listening_ = true;
}

GoldFlySystem::~GoldFlySystem() {
    RemoveListeners();
}

void GoldFlySystem::Dispose() {
    RemoveListeners();
}

void GoldFlySystem::RemoveListeners() {
    // Dispose and the destructor both come here; the flag turns the second call into a no-op.
    if (!listening_) return;
    listening_ = false;
    // Each dispatcher is checked separately, since at shutdown one may be gone while the other
    // still exists.
    if (ZendricCore::GameDispatcher::HasInstance()) {
        auto& game = ZendricCore::GameDispatcher::Instance();
        game.RemoveListener(kBlockMerged, {this, &GoldFlySystem::OnBlockMergedMsg});
        game.RemoveListener(kSequenceEnd, {this, &GoldFlySystem::OnSequenceEndMsg});
    }
    if (ZendricCore::CtrlDispatcher::HasInstance()) {
        ZendricCore::CtrlDispatcher::Instance().RemoveListener(kNewLoginDay,
                                                               {this, &GoldFlySystem::OnNewLoginDayMsg});
    }
}

bool GoldFlySystem::IsCashMode() {
    return AppCommonVOStatic::EachFlyOpenPayple == 1 && GiftsOn();
}

bool GoldFlySystem::GoldChance() {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (!data) {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]no local save data: no gold", kTag);
        return false;
    }
    const int today = data->TodayFlyGoldReward();
    if (IsCashMode()) {
        // The cash limit is a float: a limit of 2.5 still allows gold at a count of 2 but not at
        // 3. Gold needs the count to be strictly below the limit in both modes.
        if (!(AppCommonVOStatic::FlyPaypleDailyLimit() > static_cast<float>(today))) return false;
    } else if (!(today < AppCommonVOStatic::FlyGoldDailyLimit())) {
        return false;
    }
    // A higher SpawnFlyGoldPercent makes gold rarer: at 0.8 a draw of 0.9 gives gold and a draw of
    // 0.5 does not.
    return BoardRandom::Rules().Value() > AppCommonVOStatic::SpawnFlyGoldPercent;
}

void GoldFlySystem::OnBlockMergedMsg(const ZendricCore::Payload& payload) {
    if (Block* const* block = ZendricCore::PayloadAs<Block*>(payload, kTag)) OnBlockMerged(*block);
}

void GoldFlySystem::OnSequenceEndMsg(const ZendricCore::Payload&) {
    MarkGoldBlocks();
}

void GoldFlySystem::OnNewLoginDayMsg(const ZendricCore::Payload&) {
    if (KVLocalDataCtrl* data = KVLocalDataCtrl::Instance()) data->SetTodayFlyGoldReward(0);
}

void GoldFlySystem::OnBlockMerged(Block* block) {
    GamePlayWorld* world = gameWorld_.get();
    if (!block || !world || !world->board) return;
    // The type is reset even when the gifts switch is off; FlyCoin tests the switch itself and
    // then only the coin is left out.
    block->SetType(BlockType::Normal);
    FlyCoin(world->board->CellToWorld(block->Cell.x, block->Cell.y), block->Number);
}

void GoldFlySystem::MarkGoldBlocks() {
    GamePlayWorld* world = gameWorld_.get();
    if (!world || !world->board || !world->blockFallSys) return;
    const auto& newIds = world->blockFallSys->newBlockIds;
    for (Block* block : world->board->GetBlocks()) {
        // The id test comes before GoldChance, so older blocks use up no rule draw. Draws follow
        // the order of GetBlocks, and changing that order changes which blocks a given random
        // sequence turns gold.
        if (std::find(newIds.begin(), newIds.end(), block->id) == newIds.end()) continue;
        if (GoldChance()) block->MakeGold();
    }
}

void GoldFlySystem::FlyCoin(const engine::Vec3& position, int /*value*/) {
    if (!GiftsOn()) return;
    GamePlayWorld* world = gameWorld_.get();
    engine::SceneObject* coin =
        BoardTemplates::Instantiate(world ? world->assetLoader : nullptr, CoinTemplatePath, nullptr, kTag);
    if (!coin) return;
    // The world position is set before wrapping; the flight's start is then read back from the
    // wrapper in UI root coordinates, the same space as the target.
    coin->SetPosition(position);
    engine::GuiGraph* wrapper = UIPositionHelper::WrapEngineObject(coin, ZendricCore::UILayer::Animation);
    coin->SetLocalPosition(engine::Vec3{0.1f, 0.1f, 0.1f});

    engine::SceneObject* title =
        world && world->gameUiSys ? world->gameUiSys->scoreTitleImage.get() : nullptr;
    // Without a score title the coin flies to a default Vec2 instead of being dropped, so its
    // sound and clean-up still happen.
    const engine::Vec2 target = title ? UIPositionHelper::WorldToRootPosition(title) : engine::Vec2{};
    const engine::Vec2 start = UIPositionHelper::GetRootPosition(wrapper);
    const float jitter = BoardRandom::Looks().Range(CoinJitterMin, 0.0f);
    // A distance of 850 with a jitter of -0.1 takes 0.9 s. A distance of 85 with -0.15 would give
    // -0.05 s, which the clamp raises to 0.
    const float duration = std::max(0.0f, Distance(start, target) / CoinSpeed + jitter);

    const engine::Ref<engine::GuiObject> wrapperRef = wrapper->ref();
    engine::Tweens::Instance()
        .To(0.0f, 1.0f, duration,
            [wrapperRef, start, target](float t) {
                const float k = BackIn(t, CoinOvershoot);
                if (engine::GuiObject* w = wrapperRef.get()) {
                    UIPositionHelper::SetRootPosition(w, start + (target - start) * k);
                }
            })
        .SetEase(engine::Ease::Linear)
        .SetTarget(wrapper, wrapper->life())
        .OnComplete([wrapperRef] {
            UIPositionHelper::DestroyWrapped(wrapperRef);
            if (auto* audio = ZendricCore::AudioMgr::Instance())
                audio->PlayDynamicEffect(CoinSound, 0, false);
        });
}

void GoldFlySystem::FlyCash(float /*amount*/, const engine::Vec3& position) {
    GamePlayWorld* world = gameWorld_.get();
    engine::SceneObject* cash =
        BoardTemplates::Instantiate(world ? world->assetLoader : nullptr, CashTemplatePath, nullptr, kTag);
    if (!cash) return;
    cash->SetPosition(position);
    engine::GuiGraph* wrapper = UIPositionHelper::WrapEngineObject(cash, ZendricCore::UILayer::Animation);
    if (auto* group = cash->GetComponent<engine::CanvasGroup>()) {
        // The fade lasts as long as the rise, so the cash is transparent when its wrapper is
        // destroyed. Without a CanvasGroup it rises unfaded.
        engine::Tweens::Instance()
            .To(group->alpha, 0.0f, CashFlyDuration,
                [ref = group->refAs<engine::CanvasGroup>()](float a) {
                    if (engine::CanvasGroup* g = ref.get()) g->alpha = a;
                })
            .SetTarget(group, group->ref().life());
    }
    // UI-root y grows downwards, so rising is a smaller y.
    const engine::Vec2 to = wrapper->xy() - engine::Vec2{0, CashRise};
    wrapper->TweenMove(to, CashFlyDuration)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([wrapperRef = wrapper->ref()] { UIPositionHelper::DestroyWrapped(wrapperRef); });
}

}  // namespace ProjectApp

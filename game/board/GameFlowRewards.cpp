// The reward side of GameFlowHelper: the balance flights, the seasonal
// pieces, the phone prize and the floating plus-amount object.

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/media/Text.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/BoardTemplates.h"
#include "game/board/FloatingRewardText.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/player/ChristmasRewardData.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/OwedSeasonalPieces.h"
#include "game/data/player/PassItemData.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp {

using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;

namespace {

constexpr const char* kTag = "[GameFlowHelper]";
constexpr const char* kMoneyTemplate = "Prefab/Reward/moneyReward";
constexpr const char* kGoldTemplate = "Prefab/Reward/goldReward";
constexpr const char* kAmazonTemplate = "Prefab/Reward/amazonReward";
// The floating object of a piece flight to the top bar; the other seasonal flight uses a message
// instead.
constexpr const char* kPieceTemplate = "Prefab/Reward/iphoneReward";
constexpr const char* kPieceIconPrefix = "ui://A000_common/debris_";
// The floating amount rises this far (UI units) after a short pause.
constexpr float kFloatRise = 160;
constexpr float kFloatDelaySeconds = 0.5f;
// With the pause the object lives 1.3 seconds: 0.5 at rest, then 0.8 rising.
constexpr float kFloatSeconds = 0.8f;
// The dimming of a flight that asks for it.
constexpr engine::GuiColor kDimmedColor{0, 0, 0, 0.65f};

// Read afresh for each flight, so a changed target set applies from the next flight on.
engine::Vec2 TopBarStart() { return RewardFlyTargets::Current().topBarFlyPoint; }

// Gold and gift cards are whole units: the fraction of a reward is not paid.
int WholeUnits(float amount) { return static_cast<int>(std::trunc(amount)); }

std::string PieceIcon(const ChristmasTaskDate& task) { return kPieceIconPrefix + std::to_string(task.typeByVo); }

// A landed piece: its amount joins its task and its owed record goes, in one step.
void PaySeasonalPiece(const ChristmasTaskDate& task, float amount, std::optional<int32_t> owedPiece) {
    // Progress is added before the record is settled, both in the same call. A piece without a
    // record only adds its progress.
    GameFlowHelper::Instance().AddSeasonalTaskProgress(task, amount);
    if (owedPiece) OwedSeasonalPieces::Settle(*owedPiece);
}

}  // namespace

RewardTransition GameFlowHelper::CreateRewardTransition() { return RewardTransition(); }

RewardCollect GameFlowHelper::CreateRewardCollect(const std::string& amountText) { return RewardCollect(amountText); }

// Shows the floating amount at once, then starts the flight; the balance changes only in the
// callback given to Play. That callback holds a copy of the amount and nothing of this object.
// Main cash keeps its fraction, unlike gold and gift cards.
void GameFlowHelper::FlyMainCashReward(float amount, bool dimmed) {
    FlyCash(kMoneyTemplate, amount, GameRewardType::rewardMain);
    const engine::Vec2 start = TopBarStart();
    RewardTransition flight = CreateRewardTransition();
    flight.SetMainCash(amount).SetStartPos(start.x, start.y);
    // A dimmed flight needs both the mask and its colour; otherwise the default colour is used and
    // no mask is asked for.
    if (dimmed) {
        flight.SetMask(true).SetColor(kDimmedColor);
    } else {
        flight.SetDefaultColor();
    }
    flight.Play([amount] { RewardPopupServices::CreditReward(GameRewardType::rewardMain, amount); });
}

// The floating text gets the full amount, while the flight and the credit use the truncated one:
// 12.7 flies and pays 12.
void GameFlowHelper::FlyGoldReward(float amount) {
    FlyCash(kGoldTemplate, amount, GameRewardType::rewardGold);
    const int whole = WholeUnits(amount);
    const engine::Vec2 start = TopBarStart();
    // The truncated number is captured, so what lands is exactly what the flight was given. It
    // goes back to float only because CreditReward takes one amount type for every balance.
    CreateRewardTransition().SetCredits(whole).SetStartPos(start.x, start.y).SetDefaultColor().Play([whole] {
        RewardPopupServices::CreditReward(GameRewardType::rewardGold, static_cast<float>(whole));
    });
}

// Works like the gold flight, but the flight is handed the amount as it came and only the credit
// is cut to whole cards: 2.9 pays 2.
void GameFlowHelper::FlyAmazonReward(float amount) {
    FlyCash(kAmazonTemplate, amount, GameRewardType::rewardAmazon);
    const int whole = WholeUnits(amount);
    const engine::Vec2 start = TopBarStart();
    CreateRewardTransition().SetAmazonCount(amount).SetStartPos(start.x, start.y).SetDefaultColor().Play([whole] {
        RewardPopupServices::CreditReward(GameRewardType::rewardAmazon, static_cast<float>(whole));
    });
}

// The amount is asked for once and then shared by the floating text, the flight's end value and
// the payment, so the three agree. A task at 3 with an amount of 0.5 flies from 3 to 3.5.
void GameFlowHelper::FlyItemRewardToTopBar(const ChristmasTaskDate& task, float x, float y,
                                           std::optional<int32_t> owedPiece) {
    const float amount = RewardPopupServices::ItemAmount(task);
    FlyCash(kPieceTemplate, amount, GameRewardType::iphone);
    // The range given here is only for the flight. The stored count changes in PaySeasonalPiece,
    // which gets copies of the task, the amount and the record number because this method has
    // returned by then.
    CreateRewardTransition()
        .SetTopBarItem(task.curCount, task.curCount + amount)
        .SetStartPos(x, y)
        .SetDefaultColor()
        .SetIcon(PieceIcon(task))
        .PlayToItem([task, amount, owedPiece] { PaySeasonalPiece(task, amount, owedPiece); });
}

// The same payment as the top-bar flight with another target. Instead of a floating object, the
// amount and item type go out in a message before the flight starts.
void GameFlowHelper::FlySeasonalItemReward(const ChristmasTaskDate& task, float x, float y,
                                           std::optional<int32_t> owedPiece) {
    const float amount = RewardPopupServices::ItemAmount(task);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowChristmasReward,
                                          Payload{ChristmasRewardData{amount, task.typeByVo}});
    // The flight starts from the caller's copy of the count; the landing adds the amount to
    // whatever the stored task holds by then, so other progress made during the flight is kept.
    CreateRewardTransition()
        .SetSeasonalItem(task.curCount, task.curCount + amount)
        .SetStartPos(x, y)
        .SetDefaultColor()
        .SetIcon(PieceIcon(task))
        .PlayToItem([task, amount, owedPiece] { PaySeasonalPiece(task, amount, owedPiece); });
}

// Finds the stored task by item type, adds the amount, saves the list and tells the screens.
// Without local data or a matching task it logs an error and changes nothing.
void GameFlowHelper::AddSeasonalTaskProgress(const ChristmasTaskDate& task, float amount) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) {
        ZendricCore::LogUtil::LogError(std::string(kTag) + "AddSeasonalTaskProgress: no local data, the pieces are lost");
        return;
    }
    // The caller's task is a copy; the progress belongs to the stored task of its item type.
    bool found = false;
    // The loop must take each task by reference, or the amount would be added to a copy and lost.
    for (ChristmasTaskDate& stored : local->ChristmasTaskList()) {
        if (stored.typeByVo != task.typeByVo) continue;
        stored.curCount += amount;
        found = true;
        // Only the first task of the type is raised, so a second one of the same type would stay
        // as it is.
        break;
    }
    if (!found) {
        ZendricCore::LogUtil::LogError(std::string(kTag) + "AddSeasonalTaskProgress: no seasonal task of item type " +
                                       std::to_string(task.typeByVo));
        return;
    }
    // Saved before the refresh goes out, so a screen that redraws on the message shows progress
    // that has already been handed to storage.
    local->SaveChristmasTaskList();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RefreshChristmasTasks, Payload{});
}

// The popup reports through onResult, packed into its payload; an empty function leaves the
// payload's callback at its default.
void GameFlowHelper::OpenIPhonePassReward(std::function<void(bool)> onResult) {
    PassItemData pass;
    if (onResult) pass.cb = ZendricCore::Action<bool>(std::move(onResult));
    pass.reward = 0;
    pass.type = static_cast<int32_t>(GameRewardType::iphone);
    // A video is part of the offer only when no free reward is left.
    pass.hasVideo = !RewardPopupServices::FreeRewardLeft();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCongratulationReward, Payload{std::move(pass)});
}

// Purely visual: when the template or its wrapper cannot be made it returns, and the callers'
// flights and credits go on regardless. The text uses the IP country at the time of the call.
void GameFlowHelper::FlyCash(std::string_view templatePath, float amount, GameRewardType type) {
    engine::SceneObject* object = BoardTemplates::Instantiate(nullptr, templatePath, nullptr, kTag);
    if (!object) return;
    engine::GuiGraph* wrapper = UIPositionHelper::WrapEngineObject(object, ZendricCore::UILayer::Animation);
    if (!wrapper) return;
    if (auto* text = object->GetComponentInChildren<engine::Text>(true)) text->text = FloatingRewardText::For(type, amount);
    // UI-root y grows downwards, so rising is a smaller y.
    const engine::Vec2 target = wrapper->xy() - engine::Vec2{0, kFloatRise};
    // The callback holds a reference, not a raw pointer, since the wrapper may go away during the
    // 1.3 seconds. It then removes the wrapper together with the object in it.
    wrapper->TweenMove(target, kFloatSeconds)
        .SetEase(engine::Ease::OutQuart)
        .SetDelay(kFloatDelaySeconds)
        .OnComplete([wrapperRef = wrapper->ref()] { UIPositionHelper::DestroyWrapped(wrapperRef); });
}

}  // namespace ProjectApp

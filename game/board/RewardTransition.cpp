/*
 * Fills one shared flight request step by step and posts it to a fly screen. The balance setters
 * overwrite the same start, end and kind, so the last one called decides the flight; start point
 * and icon are independent of them. Mask settings go to static fields of RewardTrasitionUI, not
 * into the request. Play and PlayToItem add the end action and choose the receiver by message id.
 */
#include "game/board/RewardTransition.h"

#include <memory>
#include <utility>

#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/ui/rewards/RewardTrasitionUI.h"

namespace ProjectApp {

namespace {

void Post(uint32_t id, const RewardFlyRequest& request) {
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, ZendricCore::Payload{request});
}

// Without a UI manager the screen counts as closed, so Play then posts to the main one.
bool IsMainFlyScreenOpen() {
    const ZendricCore::UIMgr* uiMgr = ZendricCore::UIMgr::Instance();
    return uiMgr && uiMgr->IsExistUI(RewardTrasitionUI::ScreenName);
}

}  // namespace

RewardTransition::RewardTransition() : item_(std::make_shared<RewardFlyItem>()) {
    RewardTrasitionUI::ResetFlightMask();
}

RewardTransition& RewardTransition::SetMainCash(float amount) {
    const float from = RewardPopupServices::BalanceOf(GameRewardType::rewardMain);
    item_->fromValue = from;
    item_->toValue = from + amount;
    item_->kind = RewardFlyKind::GpCard;
    return *this;
}

// The balance is cut to a whole number before adding: a balance of 12.7 and an amount of 5 run
// from 12 to 17.
RewardTransition& RewardTransition::SetCredits(int amount) {
    const int from = static_cast<int>(RewardPopupServices::BalanceOf(GameRewardType::rewardGold));
    return SetCredits(from, from + amount);
}

RewardTransition& RewardTransition::SetCredits(int from, int to) {
    item_->fromValue = static_cast<float>(from);
    item_->toValue = static_cast<float>(to);
    item_->kind = RewardFlyKind::Credits;
    return *this;
}

RewardTransition& RewardTransition::SetAmazonCount(float amount) {
    const float from = RewardPopupServices::BalanceOf(GameRewardType::rewardAmazon);
    item_->fromValue = from;
    item_->toValue = from + amount;
    item_->kind = RewardFlyKind::CardVice;
    return *this;
}

RewardTransition& RewardTransition::SetSpend(float) { return *this; }

RewardTransition& RewardTransition::SetTopBarItem(float from, float to) {
    item_->fromValue = from;
    item_->toValue = to;
    item_->kind = RewardFlyKind::IPhoneByTopbar;
    return *this;
}

RewardTransition& RewardTransition::SetSeasonalItem(float from, float to) {
    item_->fromValue = from;
    item_->toValue = to;
    item_->kind = RewardFlyKind::IPhoneByChristmas;
    return *this;
}

// The flag marks the point as given, so (0, 0) can be a real start.
RewardTransition& RewardTransition::SetStartPos(float x, float y) {
    item_->startPos = engine::Vec2{x, y};
    item_->hasStartPos = true;
    return *this;
}

RewardTransition& RewardTransition::SetMask(bool on) {
    RewardTrasitionUI::flightMaskOn = on;
    return *this;
}

RewardTransition& RewardTransition::SetColor(engine::GuiColor color) {
    RewardTrasitionUI::flightMaskColor = color;
    return *this;
}

RewardTransition& RewardTransition::SetDefaultColor() { return SetColor(DefaultColor); }

RewardTransition& RewardTransition::SetIcon(std::string url) {
    item_->iconUrl = std::move(url);
    return *this;
}

// The end action is stored before the post because the receiver shares this same item; later Set
// steps on this builder would change the posted request too.
void RewardTransition::Play(std::function<void()> onEnd) {
    item_->onEnd = std::move(onEnd);
    Post(IsMainFlyScreenOpen() ? UICtrlMsg::OpenRewardTransitionClone : UICtrlMsg::OpenRewardTransition, item_);
}

void RewardTransition::PlayToItem(std::function<void()> onEnd) {
    item_->onEnd = std::move(onEnd);
    Post(UICtrlMsg::OpenRewardTransitionByIPhone, item_);
}

}  // namespace ProjectApp

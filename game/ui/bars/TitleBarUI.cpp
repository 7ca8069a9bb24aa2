/*
 * Draws the balance counters and turns clicks on them into redeem-screen messages. OnCreate wires
 * the clicks, records the reward flight targets and does the first full redraw; after that the
 * refresh methods read the current balance again at each call, so no amount is cached here.
 * RefreshMainReward also checks whether the balance has reached the cash guide, so a plain redraw
 * can post guide messages. The refreshes reach the view through counters() and do nothing to it
 * while there is none.
 */
#include "game/ui/bars/TitleBarUI.h"

#include <any>
#include <cmath>

#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/bars/TitleBarModel.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardMoneyFormat.h"

namespace ProjectApp {

namespace {
bool GiftsOn() {
    return GameCommonHelper::Instance().IsGiftsSwitchOn();
}
}  // namespace

void TitleBarUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV101_basicInfo";
    info.componentName = "com_basicInfo";
    info.layer = ZendricCore::UILayer::Top;
    info.isUpdate = true;
}

void TitleBarUI::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<TitleBarModel>(TitleBarModel::kModelName);
}

KV101_basicInfo::com_propertyInfo* TitleBarUI::counters() const {
    auto* v = binding();
    return v ? v->com_balances.get() : nullptr;
}

void TitleBarUI::OnCreate() {
    auto* c = counters();
    if (!c) return;
    // A counter's click fires from the counter itself, so it is alive when the handler runs.
    engine::GuiObject* const cash = c->com_mainCash.get();
    engine::GuiObject* const giftCards = c->com_giftCards.get();
    engine::GuiObject* const gold = c->com_gold.get();
    cash->onClick().Add([this, cash] { OnCounterClick(cash); });
    giftCards->onClick().Add([this, giftCards] { OnCounterClick(giftCards); });
    gold->onClick().Add([this, gold] { OnCounterClick(gold); });
    // The targets are written before RefreshAll, so guideCashPoint is already set if that redraw
    // starts the cash guide.
    RecordFlyTargets();
    RefreshAll();
}

// Relies on OnCreate having found the counters, as it does not test for them itself. The points
// are snapshots: a counter that moves later does not update them. In the target names, credits is
// gold, gpCard is main cash and cardVice is gift cards.
void TitleBarUI::RecordFlyTargets() {
    auto* c = counters();
    RewardFlyTargets& targets = RewardFlyTargets::Current();
    auto& gold = *c->com_gold;
    targets.creditsText = gold.txt_balance;
    targets.creditsFlyPos = UIPositionHelper::GetRootPosition(gold.img_icon.get());
    targets.creditsIcon = gold.img_icon;
    auto& cash = *c->com_mainCash;
    targets.guideCashPoint = UIPositionHelper::GetRootPosition(cash.ldr_icon.get());
    targets.gpCardText = cash.txt_balance;
    targets.gpCardFlyPos = targets.guideCashPoint;
    targets.gpCardIcon = cash.ldr_icon;
    auto& giftCards = *c->com_giftCards;
    targets.cardViceText = giftCards.txt_balance;
    targets.cardViceFlyPos = UIPositionHelper::GetRootPosition(giftCards.ldr_icon.get());
    targets.cardViceIcon = giftCards.ldr_icon;
}

// Each refresh tests for the view itself, so the check here guards only the touch and visibility
// lines.
void TitleBarUI::RefreshAll() {
    RefreshMainReward();
    RefreshGold();
    RefreshAmazon();
    auto* c = counters();
    if (!c) return;
    const bool giftsOn = GiftsOn();
    c->com_gold->SetTouchable(giftsOn);
    c->com_mainCash->SetTouchable(giftsOn);
    c->com_giftCards->SetVisible(giftsOn);
}

void TitleBarUI::RefreshGold() {
    auto* c = counters();
    if (!c) return;
    c->com_gold->SetVisible(GiftsOn());
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    c->com_gold->txt_balance->SetText(RewardMoneyFormat::GoldText(local ? local->CurGold() : 0));
}

void TitleBarUI::RefreshAmazon() {
    auto* c = counters();
    if (!c) return;
    c->com_giftCards->SetVisible(GiftsOn());
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    c->com_giftCards->txt_balance->SetText(
        RewardMoneyFormat::AmazonMoneyText(local ? local->CurAmazon() : 0));
}

void TitleBarUI::RefreshMainReward() {
    auto* c = counters();
    if (!c) return;
    c->com_mainCash->SetVisible(GiftsOn());
    c->com_mainCash->txt_balance->SetText(
        RewardMoneyFormat::MainCardMoneyText(HudServices::MainRewardBalance()));
    c->com_mainCash->ldr_icon->SetURL(GpCardSmallIconUrl);
    CheckCashGuide();
}

// Equality is enough: with a first card of 500, a balance of 499.99 does nothing and 500 posts
// both messages. The stored flag is only read here, not set, so until it is stored each qualifying
// redraw posts them again.
void TitleBarUI::CheckCashGuide() {
    const std::optional<double> firstCard = HudServices::FirstCard();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!firstCard || !local || HudServices::MainRewardBalance() < *firstCard || local->GuideByDiamond10000())
        return;
    auto& ui = ZendricCore::UICtrlDispatcher::Instance();
    ui.Dispatch(UICtrlMsg::OpenGuide, std::any{});
    ui.Dispatch(UICtrlMsg::NextGuideStep, std::any{});
}

void TitleBarUI::OnCounterClick(const engine::GuiObject* counter) {
    auto* c = counters();
    if (!c || !counter) return;
    if (counter == c->com_mainCash.get()) {
        OpenRedeem(CashPage);
    } else if (counter == c->com_giftCards.get()) {
        OpenRedeem(GiftCardPage);
    } else if (counter == c->com_gold.get()) {
        OpenRedeem(GoldPage);
    }
}

void TitleBarUI::OpenRedeem(int32_t page) {
    auto& ui = ZendricCore::UICtrlDispatcher::Instance();
    // The page travels as an int32_t inside std::any, so a receiver has to ask for exactly that
    // type.
    ui.Dispatch(UICtrlMsg::OpenMainCardRedeem, std::any(page));
    // The guide waits on this click to take its next step.
    if (uiMgr && !uiMgr->IsExistUI(GuideScreenName)) return;
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) {
        // Counted and saved before NextGuideStep goes out, so a handler that reads guideCount
        // finds this click included: a count of 2 is already 3.
        local->guideBalance().guideCount += 1;
        local->SaveGuideBalance();
    }
    ui.Dispatch(UICtrlMsg::NextGuideStep, std::any{});
}

void TitleBarUI::SetCountersTouch(bool touchable) {
    auto* c = counters();
    if (!c || !GiftsOn()) return;
    for (engine::GuiComponent* counter : {static_cast<engine::GuiComponent*>(c->com_mainCash.get()),
                                          static_cast<engine::GuiComponent*>(c->com_gold.get())}) {
        // The lock sits on the children, while the counters' own touch flag is set by RefreshAll;
        // a redraw during a lock therefore leaves the children locked.
        for (engine::GuiObject* child : counter->children()) child->SetTouchable(touchable);
    }
}

}  // namespace ProjectApp

// The lobby title bar through its controller's messages: the counters and
// the fly targets they record, the gifts-switch rules, the gold-redraw switch,
// the cash guide, the redeem pages of the counters, and messages that come
// before the bar exists.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "HudFixture.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/ModelMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/bars/TitleBarModel.h"
#include "game/ui/bars/TitleBarUICtrl.h"

namespace {

using namespace ProjectApp;
using ZendricCore::CtrlDispatcher;

// Sends the title bar controller the dispatcher messages it listens to, then checks the bound
// view, the shared fly targets and the UICtrl messages recorded by the base fixture. The base
// constructor resets the shared hooks, prepares the save data and turns the gifts switch on before
// the model is registered and the controller starts. There is no bar until Open runs, so values
// meant for the first draw are stored before it. Later changes follow one order: store the value,
// send the message, read the view.
class TitleBarTest : public hudtest::HudFixture {
protected:
    TitleBarTest() {
        ZendricCore::ModuleMgr::Instance().RegisterModel(TitleBarModel::kModelName,
                                                         std::make_shared<TitleBarModel>());
        ctrl.Init();
    }
    ~TitleBarTest() override {
        // This body runs before the controller member is destroyed and before the base destructor
        // disposes the save data, so the screens close while both still exist.
        CloseScreens();
        ctrl.Dispose();
    }
    static void SendCtrl(uint32_t id, const std::any& data = {}) {
        CtrlDispatcher::Instance().Dispatch(id, data);
    }
    // Dereferences the screen unchecked, so call it after Open has succeeded. The reference points
    // into the view and must not be kept once the screens are closed.
    KV101_basicInfo::com_propertyInfo& counters() { return *ctrl.screen()->binding()->com_balances; }
    void Open() {
        SendCtrl(CtrlMsg::SceneShownAfter);
        // A fatal gtest assertion returns from the function it stands in, which is why this helper
        // returns void.
        ASSERT_NE(ctrl.screen(), nullptr);
    }

    TitleBarUICtrl ctrl;
};

TEST_F(TitleBarTest, MessagesBeforeTheBarExistsDoNothing) {
    Record({UICtrlMsg::OpenGuide, UICtrlMsg::NextGuideStep});
    // A first card of 1 against a stored balance of 5 would meet the cash guide's condition, so
    // the empty recording below shows that no handler got as far as a redraw.
    HudServices::FirstCardValue = [] { return 1.0; };
    localData->SetCurMainReward(5);
    for (uint32_t id : {CtrlMsg::GoldChanged, CtrlMsg::AmazonChanged, CtrlMsg::GiftsSwitchChanged,
                        CtrlMsg::MainRewardChanged, CtrlMsg::RefreshMainReward})
        SendCtrl(id);
    ZendricCore::ModelDispatcher::Instance().Dispatch(ModelMsg::CreditChanged, {});
    ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::LockRewardButtons, {});
    // The payload is an int and not a bool, so the switch keeps its starting value, true, as
    // checked below.
    SendCtrl(CtrlMsg::SetGoldRefreshOnChange, 7);  // not a flag: ignored
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(ctrl.refreshGoldOnChange());
    EXPECT_EQ(RewardFlyTargets::Current().creditsText.get(), nullptr);
}

TEST_F(TitleBarTest, TheCountersShowTheBalancesAndAreTheFlightTargets) {
    localData->SetCurGold(1234);
    localData->SetCurAmazon(7);
    localData->SetCurMainReward(2.5f);
    // The suffix shows that the gold text passes through this hook. The lambda captures nothing,
    // and the next fixture's constructor resets the hook.
    RewardMoneyFormat::Gold = [](int64_t v) { return std::to_string(v) + " gold"; };
    Open();
    auto& c = counters();
    EXPECT_EQ(c.com_gold->txt_balance->text(), "1234 gold");
    EXPECT_EQ(c.com_giftCards->txt_balance->text(), "7");
    // Cash is drawn with two decimals, 2.5 as "2.50", while the gift card count stays a plain
    // integer.
    EXPECT_EQ(c.com_mainCash->txt_balance->text(), "2.50");
    EXPECT_EQ(c.com_mainCash->ldr_icon->url(), "ui://A000_common/mainCardSmall");
    EXPECT_EQ(ctrl.screen()->uiInfo.layer, ZendricCore::UILayer::Top);

    const RewardFlyTargets& targets = RewardFlyTargets::Current();
    EXPECT_EQ(targets.creditsText.get(), c.com_gold->txt_balance.get());
    EXPECT_EQ(targets.creditsIcon.get(), c.com_gold->img_icon.get());
    // Rewards fly to the icon, not to the text, and the point is held in root coordinates.
    EXPECT_EQ(targets.creditsFlyPos, UIPositionHelper::GetRootPosition(c.com_gold->img_icon.get()));
    EXPECT_EQ(targets.gpCardText.get(), c.com_mainCash->txt_balance.get());
    EXPECT_EQ(targets.gpCardIcon.get(), c.com_mainCash->ldr_icon.get());
    EXPECT_EQ(targets.gpCardFlyPos, UIPositionHelper::GetRootPosition(c.com_mainCash->ldr_icon.get()));
    // The guide points at the same spot as the cash flight, so the two must move together.
    EXPECT_EQ(targets.guideCashPoint, targets.gpCardFlyPos);
    EXPECT_EQ(targets.cardViceText.get(), c.com_giftCards->txt_balance.get());
    EXPECT_EQ(targets.cardViceIcon.get(), c.com_giftCards->ldr_icon.get());

    // Each balance message redraws its counter at once.
    localData->SetCurGold(1300);
    localData->SetCurAmazon(9);
    localData->SetCurMainReward(3);
    SendCtrl(CtrlMsg::GoldChanged);
    SendCtrl(CtrlMsg::AmazonChanged);
    SendCtrl(CtrlMsg::RefreshMainReward);
    EXPECT_EQ(c.com_gold->txt_balance->text(), "1300 gold");
    EXPECT_EQ(c.com_giftCards->txt_balance->text(), "9");
    EXPECT_EQ(c.com_mainCash->txt_balance->text(), "3.00");
    localData->SetCurGold(1400);
    // Gold has a second trigger, on the model dispatcher: 1400 appears without another
    // GoldChanged.
    ZendricCore::ModelDispatcher::Instance().Dispatch(ModelMsg::CreditChanged, {});
    EXPECT_EQ(c.com_gold->txt_balance->text(), "1400 gold");
}

TEST_F(TitleBarTest, WithTheGiftsSwitchOffTheCountersAreHiddenUntilItTurnsOn) {
    // Turned off before the bar opens, so the very first draw has to apply the rule.
    SetGiftsSwitch(false);
    Open();
    auto& c = counters();
    EXPECT_FALSE(c.com_giftCards->visible());
    // The negated "or" demands both hidden and untouchable; the "and" after the switch turns on
    // demands both back.
    EXPECT_FALSE(c.com_gold->visible() || c.com_gold->touchable());
    EXPECT_FALSE(c.com_mainCash->visible() || c.com_mainCash->touchable());

    SetGiftsSwitch(true);
    // The switch value lives in the info model; this message makes the open bar apply it.
    SendCtrl(CtrlMsg::GiftsSwitchChanged);
    EXPECT_TRUE(c.com_giftCards->visible());
    EXPECT_TRUE(c.com_gold->visible() && c.com_gold->touchable());
    EXPECT_TRUE(c.com_mainCash->visible() && c.com_mainCash->touchable());

    // The board's lock takes the touches of the counters' children, the unlock gives them back.
    ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::LockRewardButtons, {});
    EXPECT_FALSE(c.com_gold->txt_balance->touchable());
    EXPECT_FALSE(c.com_mainCash->ldr_icon->touchable());
    ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::UnlockRewardButtons, {});
    EXPECT_TRUE(c.com_gold->txt_balance->touchable());
}

TEST_F(TitleBarTest, GoldRedrawsStopWhileSwitchedOff) {
    Open();
    auto& text = *counters().com_gold->txt_balance;
    SendCtrl(CtrlMsg::SetGoldRefreshOnChange, false);
    localData->SetCurGold(50);
    SendCtrl(CtrlMsg::GoldChanged);
    // Still the text drawn at opening: the stored 50 is not shown while redraws are off.
    EXPECT_EQ(text.text(), "0");
    SendCtrl(CtrlMsg::SetGoldRefreshOnChange, true);
    // The balance message is sent again after switching back on, because the one sent while off
    // was dropped.
    SendCtrl(CtrlMsg::GoldChanged);
    EXPECT_EQ(text.text(), "50");
}

TEST_F(TitleBarTest, ACashBalanceReachingTheFirstCardStartsTheGuideUntilItsFlagIsStored) {
    HudServices::FirstCardValue = [] { return 10.0; };
    localData->SetCurMainReward(9.99f);
    // Recording starts before Open because the opening draw also compares the balance with the
    // first card: 9.99 is below 10, so nothing is posted.
    Record({UICtrlMsg::OpenGuide, UICtrlMsg::NextGuideStep});
    Open();
    EXPECT_TRUE(posted.empty());

    // Exactly 10 is enough, so the limit is inclusive.
    localData->SetCurMainReward(10);
    SendCtrl(CtrlMsg::MainRewardChanged);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].id, UICtrlMsg::OpenGuide);
    EXPECT_EQ(posted[1].id, UICtrlMsg::NextGuideStep);
    // Each redraw posts the pair again, 2 + 2 = 4, until the stored flag below stops it.
    SendCtrl(CtrlMsg::MainRewardChanged);  // once per redraw
    EXPECT_EQ(posted.size(), 4u);

    localData->SetGuideByDiamond10000(true);
    SendCtrl(CtrlMsg::MainRewardChanged);
    EXPECT_EQ(posted.size(), 4u);
}

TEST_F(TitleBarTest, EachCounterOpensItsRedeemPage) {
    Open();
    Record({UICtrlMsg::OpenMainCardRedeem, UICtrlMsg::NextGuideStep});
    auto& c = counters();
    // The page numbers are cash 0, gift cards 1 and gold 2, which is not the order in which the
    // other tests list the counters.
    const std::pair<engine::GuiObject*, int32_t> cases[] = {
        {c.com_mainCash.get(), 0}, {c.com_giftCards.get(), 1}, {c.com_gold.get(), 2}};
    for (const auto& [counter, page] : cases) {
        posted.clear();
        counter->DispatchEvent(engine::GuiEventType::Click);
        ASSERT_EQ(posted.size(), 1u);  // no guide open: no guide step
        EXPECT_EQ(posted[0].id, UICtrlMsg::OpenMainCardRedeem);
        // This cast throws unless the payload holds exactly an int32_t, so the type is checked
        // along with the page.
        EXPECT_EQ(std::any_cast<int32_t>(posted[0].data), page);
    }
    // Clicks made while no guide is open must leave the stored guide count untouched.
    EXPECT_EQ(localData->guideBalance().guideCount, 0);
}

}  // namespace

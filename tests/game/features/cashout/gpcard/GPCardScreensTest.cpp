// The gift-card (Google Play card) counters, the rule whether one more card
// may be granted, the congratulation popup with its video grant and coin
// flight, and the exchange screen; the switched-off controllers open nothing,
// while the day reset of the counters runs whatever the switch.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>

#include "../CashoutFixture.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/data/GPCardVOModel.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/features/cashout/gpcard/GPCardCongratulationModel.h"
#include "game/features/cashout/gpcard/GPCardCongratulationUICtrl.h"
#include "game/features/cashout/gpcard/GPCardExchangeModel.h"
#include "game/features/cashout/gpcard/GPCardExchangeUICtrl.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/InfoModel.h"
#include "game/ui/bindings/UIPackageRegister.h"

namespace {

using namespace ProjectApp;

// Builds the real models and UI around two controllers that stay switched off until a test calls
// OpenTheFeature. Messages drive the controllers, and the results are read from the screens, the
// player record and the log.
class GPCardScreensTest : public cashouttest::CashoutFixture {
protected:
    GPCardScreensTest() {
        std::filesystem::copy(std::filesystem::path(QX_PACKAGED_ASSETS) / "UI", packaged / "UI");
        UIPackageRegister::BindAllPackages();
        mgr().Init();
        // With tweens off, screens need no opening time. The coin flight still takes frames, which
        // is why the grant test has to advance the clock before the popup closes.
        mgr().SetTweenEnabled(false);
        std::string rows;
        // Writes ten rows whose amount is the id plus a half: row 1 is worth 1.5 and row 10 is
        // worth 10.5. An amount on screen therefore tells which row it came from.
        for (int id = 1; id <= 10; ++id)
            rows += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                    ",\"card\":" + std::to_string(id) + ".5}";
        loaded = LoadClient<GPCardVOModel>("{\"GPCard\":[" + rows + "]}");
        info = std::make_shared<InfoModel>();
        ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
        modules.RegisterModel(InfoModel::kModelName, info);
        info->Init();
        // Goes through the info model, so it has to come after that model is created and
        // initialised.
        SetGiftsSwitch(true);
        GameCommonHelper::Instance().Init();
        exchangeModel = std::make_shared<GPCardExchangeModel>();
        modules.RegisterModel(GPCardExchangeModel::kModelName, exchangeModel);
        exchangeModel->Init();
        modules.RegisterModel(GPCardCongratulationModel::kModelName, std::make_shared<GPCardCongratulationModel>());
        // A player record taken from a login without one: every counter starts at 0.
        record().InitFromLogin(nullptr);
        ZendricCore::ModelDispatcher::Instance().AddListener(3, onFinished_);
    }
    ~GPCardScreensTest() override {
        // The listener captures this fixture, so it is removed before anything else is taken down.
        // The screens are closed next, while their controllers and models still exist, and the
        // models are disposed last.
        ZendricCore::ModelDispatcher::Instance().RemoveListener(3, onFinished_);
        mgr().CloseAllUI();
        popupCtrl.Dispose();
        exchangeCtrl.Dispose();
        exchangeModel->Dispose();
        info->Dispose();
    }
    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    static PreferencesMgr& record() { return PreferencesMgr::Instance(); }
    static void Send(uint32_t id, const std::any& data = {}) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, data);
    }
    void SetGiftsSwitch(bool on) {
        Protocol::S2C_reg_login_data data;
        // The basic block is optional and empty in a new message, so it has to be created before
        // the switch can be set in it.
        data.basic.emplace().gifts_switch = on;
        info->ApplyLogin(data);
    }
    // The switched controllers as a test runs them: the switch turned on before their Init.
    void OpenTheFeature() {
        // Opens both gates: the model's own grant switch and the enabled flag of each controller.
        // The flags must be set before Init, since a controller initialised while off does not
        // react to its message later.
        exchangeModel->SetGrantsOpen(true);
        popupCtrl.SetEnabledFlag(true);
        popupCtrl.Init();
        exchangeCtrl.SetEnabledFlag(true);
        exchangeCtrl.Init();
    }
    void Advance(float seconds) {
        // Runs whole frames of 0.05 s. Adding 0.5 before the cast rounds to the nearest count, so
        // 1 s gives 20 frames even if the division falls slightly below 20.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
    }

    bool loaded = false;
    std::shared_ptr<InfoModel> info;
    std::shared_ptr<GPCardExchangeModel> exchangeModel;
    GPCardCongratulationUICtrl popupCtrl;
    GPCardExchangeUICtrl exchangeCtrl;
    int finished = 0;

private:
    // Kept as a member because the same action has to be passed to both AddListener and
    // RemoveListener. As a member it is also ready before the constructor body registers it.
    ZendricCore::Action<const ZendricCore::Payload&> onFinished_{[this](const ZendricCore::Payload&) { ++finished; }};
};

TEST_F(GPCardScreensTest, ACardMayBeGrantedOnlyWithBothSwitchesOnAndARowLeft) {
    ASSERT_TRUE(loaded);
    // The table has ten rows, so a stored id of 9 still leaves a card to grant and 10 does not.
    // The other cases turn off one switch or both with a row left, so the refusal can only come
    // from the switches.
    const struct {
        bool gifts;
        bool open;
        int storedId;
        bool expected;
    } cases[] = {
        {true, true, 0, true},   {true, true, 9, true},    {true, true, 10, false},
        {false, true, 1, false}, {true, false, 1, false},  {false, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gifts) + std::to_string(c.open) + " id " + std::to_string(c.storedId));
        SetGiftsSwitch(c.gifts);
        exchangeModel->SetGrantsOpen(c.open);
        record().SetGooglePlayCardID(c.storedId);
        EXPECT_EQ(exchangeModel->CanAddGooglePlayCard(), c.expected);
    }
    EXPECT_TRUE(log.Contains("GooglePlayCardID:10, reach max return false"));
    // As shipped, the feature is off.
    EXPECT_FALSE(GPCardExchangeModel().grantsOpen());
}

TEST_F(GPCardScreensTest, GrantsAdvanceTheCountersAndANewLoginDayResetsTodaysCountEvenWhileOff) {
    record().SetGooglePlayCardID(0);
    // A stored id of 0 reads as 1, the first card. Other ids read back as stored, as the
    // fixed-value test shows with 4.
    EXPECT_EQ(exchangeModel->GetGooglePlayCardID(), 1);
    exchangeModel->AddCardReward(1.5f);
    EXPECT_EQ(exchangeModel->GetGooglePlayCardID(), 2);
    EXPECT_FLOAT_EQ(exchangeModel->GetTotalReward(), 1.5f);
    EXPECT_EQ(exchangeModel->GetTodayCount(), 1);
    // Adds to the total and to today's count but leaves the card id at 2: 1.5 + 0.25 = 1.75, with
    // two grants today.
    exchangeModel->AddCardRewardSameCard(0.25f);
    EXPECT_EQ(exchangeModel->GetGooglePlayCardID(), 2);
    EXPECT_FLOAT_EQ(exchangeModel->GetTotalReward(), 1.75f);
    EXPECT_EQ(exchangeModel->GetTodayCount(), 2);
    EXPECT_FLOAT_EQ(record().TotalGooglePlayCardReward(), 1.75f);

    // Makes sure that grants are still off, so the reset below cannot depend on the switch. Only
    // today's count is cleared, and the card id stays at 2.
    ASSERT_FALSE(exchangeModel->grantsOpen());
    ZendricCore::CtrlDispatcher::Instance().Dispatch(190022, std::any{});
    EXPECT_EQ(exchangeModel->GetTodayCount(), 0);
    EXPECT_EQ(exchangeModel->GetGooglePlayCardID(), 2);
}

TEST_F(GPCardScreensTest, SwitchedOffTheControllersListenToNothing) {
    // Init is called without setting the enabled flags, so the two messages that open the popup
    // and the exchange screen elsewhere find no listener here.
    popupCtrl.Init();
    exchangeCtrl.Init();
    Send(10063);
    Send(10065);
    EXPECT_EQ(popupCtrl.popup(), nullptr);
    EXPECT_EQ(exchangeCtrl.screen(), nullptr);
    EXPECT_EQ(mgr().openUIs().size(), 0u);
}

TEST_F(GPCardScreensTest, TheExchangeScreenShowsTheTotalInDollarsWithTwoDecimals) {
    OpenTheFeature();
    record().SetTotalGooglePlayCardReward(3.456f);
    Send(10065);
    ASSERT_NE(exchangeCtrl.screen(), nullptr);
    const GPCardExchangeUI& screen = *exchangeCtrl.screen();
    EXPECT_EQ(screen.balanceText->text(), "$ 3.46");
    // Compares the objects and not their text: the screen's field must be the very text element
    // bound from the package.
    EXPECT_EQ(screen.balanceText.get(), screen.binding()->com_amount->txt_amount.get());
    EXPECT_FALSE(screen.exchangeButton->enabled()) << "a button without a road is drawn unavailable";
    // The click closes the screen and the controller lets go of it, so the reference taken above
    // must not be used after this line.
    screen.closeButton->DispatchEvent(engine::GuiEventType::Click);
    EXPECT_EQ(exchangeCtrl.screen(), nullptr);
}

TEST_F(GPCardScreensTest, TheNextCardIsOfferedAndAGrantedVideoAddsItFliesTheCoinsAndCloses) {
    OpenTheFeature();
    int closed = 0;
    int rewarded = 0;
    int watched = 0;
    GPCardCongratulationArgs args;
    // The three callbacks count in local variables of this test, so the popup has to close before
    // the test ends, as it does after the flight.
    args.onClose = [&] { ++closed; };
    args.onRewarded = [&] { ++rewarded; };
    args.onWatchVideo = [&] { ++watched; };
    Send(10063, ZendricCore::Payload{args});
    ASSERT_NE(popupCtrl.popup(), nullptr);
    GPCardCongratulationUI& popup = *popupCtrl.popup();
    // The stored id 0 offers row 1.
    EXPECT_EQ(popup.amountText->text(), "$ 1.50");
    EXPECT_EQ(popup.flyTarget.get(), popup.binding()->ldr_flyTarget.get());
    for (const auto& image : popup.rewardImages) {
        ASSERT_TRUE(image);
        EXPECT_FALSE(image->visible());
    }
    // A second open while it shows is ignored.
    Send(10063);
    EXPECT_TRUE(log.Contains("OpenUI()  ui != null return"));
    popup.videoButton->DispatchEvent(engine::GuiEventType::Click);
    EXPECT_EQ(watched, 1);

    // A failed video grants nothing and leaves the popup open, so the player can try again. The
    // successful result below arrives at the same popup.
    popupCtrl.OnVideoResult(false);
    EXPECT_FLOAT_EQ(exchangeModel->GetTotalReward(), 0.0f);
    EXPECT_EQ(rewarded, 0);

    // The grant is booked at once: the total gains the 1.5 of row 1 and the id moves from 1 to 2.
    // Only the finish message and the closing wait for the coins.
    popupCtrl.OnVideoResult(true);
    EXPECT_FLOAT_EQ(exchangeModel->GetTotalReward(), 1.5f);
    EXPECT_EQ(exchangeModel->GetGooglePlayCardID(), 2);
    EXPECT_EQ(rewarded, 1);
    // Both buttons are hidden during the flight, so the player can neither start a second video
    // nor close the popup early.
    EXPECT_FALSE(popup.videoButton->visible());
    EXPECT_FALSE(popup.closeButton->visible());
    EXPECT_TRUE(popup.flying());
    EXPECT_EQ(finished, 0) << "finished before the coins landed";
    // Twenty frames cover the whole flight. The popup is gone afterwards, so the local reference
    // to it is not used again.
    Advance(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(popupCtrl.popup(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(GPCardScreensTest, AFixedValueIsOfferedAndGrantedWithoutAdvancingTheCard) {
    OpenTheFeature();
    record().SetGooglePlayCardID(4);
    GPCardCongratulationArgs args;
    // Row 4 is worth 4.50, so the text $ 0.30 can only come from the fixed value. The grant counts
    // for today and adds to the total, but the id stays at 4.
    args.useFixedValue = true;
    args.fixedValue = 0.3f;
    Send(10063, ZendricCore::Payload{args});
    ASSERT_NE(popupCtrl.popup(), nullptr);
    EXPECT_EQ(popupCtrl.popup()->amountText->text(), "$ 0.30");
    popupCtrl.OnVideoResult(true);
    EXPECT_FLOAT_EQ(exchangeModel->GetTotalReward(), 0.3f);
    EXPECT_EQ(exchangeModel->GetGooglePlayCardID(), 4);
    EXPECT_EQ(exchangeModel->GetTodayCount(), 1);
}

TEST_F(GPCardScreensTest, NoPopupOpensOnceEveryCardWasGranted) {
    // Both switches are turned on first, so the missing popup is due to the used-up cards and not
    // to a feature that is off.
    OpenTheFeature();
    record().SetGooglePlayCardID(10);
    Send(10063);
    EXPECT_EQ(popupCtrl.popup(), nullptr);
    EXPECT_TRUE(log.Contains("CanAddGooglePlayCard = false"));
}

}  // namespace

/*
 * Checks which native ad calls follow when screens open and close: icon ads through AdtCtrl,
 * banners and the interstitial interval through KVAdCtrl. Events enter through the dispatchers or
 * by calling OnScreen directly, and the result is read back from the calls the native layer
 * recorded. Fixture fields such as country, giftsSwitch and openScreens are the inputs, set before
 * the event that should see them. Recorded calls pile up, so the tests clear them between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChannelAdsFixture.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "platform/AdtCtrl.h"
#include "platform/ChannelMgr.h"
#include "platform/KVAdCtrl.h"

namespace {

using engine::NativeArgs;
using ZendricPlugin::AdtCtrl;
using ZendricPlugin::ChannelMgr;
using ZendricPlugin::KVAdCtrl;
using Mode = AdtCtrl::IconMode;

class ScreenAdRulesTest : public qxtest::ChannelAdsFixture {
protected:
    ~ScreenAdRulesTest() override {
        // The screens' places are shared by every controller; put the defaults back.
        AdtCtrl::SetPlace(AdtCtrl::Place::ChristmasActivity, 30, 120);
        AdtCtrl::SetPlace(AdtCtrl::Place::MainCardRedeem, 30, 120);
        AdtCtrl::SetPlace(AdtCtrl::Place::Default, 30, 200);
    }

    // The icon-ad calls of the native layer, by name and arguments, in order.
    std::vector<std::string> IconCalls() const {
        std::vector<std::string> out;
        for (const auto& call : native->Calls()) {
            // Keeps what follows the first underscore. A name without one stays whole, because
            // npos + 1 wraps to 0.
            const std::string name = call.name.substr(call.name.find('_') + 1);
            if (name.find("IconAd") == std::string::npos) continue;
            std::string line = name;
            // Arguments are joined by single spaces, so a show call with five arguments reads
            // "okSpinShowIconAd 8512 200 200 30 200".
            for (const auto& arg : call.args) line += " " + engine::NativeArgText(arg);
            out.push_back(line);
        }
        return out;
    }

    // Takes the dispatcher road, so a test calls AddListener on its controller first; tests
    // without a listener call OnScreen instead.
    void Screen(uint32_t id, const std::string& name) {
        ZendricCore::AppDispatcher::Instance().Dispatch(id, ZendricCore::Payload{name});
    }
};

TEST_F(ScreenAdRulesTest, TheIconModeFollowsTheGiftsSwitchTheCountryListsAndTheWatchedVideos) {
    struct Case {
        const char* label;
        bool gifts;
        const char* country;
        int32_t videos;
        int32_t okCount;
        int32_t flyCount;
        Mode mode;
    };
    // The video limits are inclusive: with an okCount of 3, two videos give None and three give
    // OkSpin. A count of 0 asks for no videos at all. The XINX row shows that a listed code is
    // found anywhere inside the country text.
    const Case cases[] = {
        {"US with the defaults", true, "US", 0, 0, 0, Mode::OkSpin},
        {"VN with the defaults", true, "VN", 0, 0, 0, Mode::AdFly},
        {"a country on neither list", true, "FR", 0, 0, 0, Mode::None},
        {"a longer text containing IN", true, "XINX", 0, 0, 0, Mode::OkSpin},
        {"gifts switch off", false, "US", 0, 0, 0, Mode::None},
        {"too few videos for okSpin", true, "BR", 2, 3, 0, Mode::None},
        {"enough videos for okSpin", true, "BR", 3, 3, 0, Mode::OkSpin},
        {"too few videos for adFly", true, "TH", 0, 0, 1, Mode::None},
        {"no country", true, "", 0, 0, 0, Mode::None},
    };
    // One controller serves every row, so GetMode must work the mode out afresh from the current
    // inputs; a mode kept from the first row would fail the second.
    AdtCtrl ctrl;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        giftsSwitch = c.gifts;
        country = c.country;
        videoCount = c.videos;
        settings.WatchAdOKCount = c.okCount;
        settings.WatchAdFlyCount = c.flyCount;
        EXPECT_EQ(ctrl.GetMode(), c.mode);
    }
}

TEST_F(ScreenAdRulesTest, TheDefaultIconUsesTheInitialSizeUntilTheFirstScreenEvent) {
    AdtCtrl ctrl;
    ctrl.OnInit();
    ctrl.AddListener();
    // Up to here the default icon 8512 is loaded but not yet shown.
    EXPECT_EQ(IconCalls(), (std::vector<std::string>{"okSpinLoadIconAd 8512"}));
    native->ClearCalls();

    ZendricCore::CtrlDispatcher::Instance().Dispatch(12, ZendricCore::Payload{});
    // The last four arguments of the show call are the size and then the place: 200 by 200 is the
    // initial size, and 30 200 is the Default place. From the first screen event on, the size is
    // 160 by 160.
    EXPECT_EQ(IconCalls(),
              (std::vector<std::string>{"okSpinHideIconAd 8514", "okSpinHideIconAd 8513",
                                        "okSpinLoadIconAd 8512", "okSpinShowIconAd 8512 200 200 30 200"}));
    native->ClearCalls();

    // These numbers differ from the default place, so finding 44 310 at the end of the show call
    // proves that the place set here was used.
    AdtCtrl::SetPlace(AdtCtrl::Place::MainCardRedeem, 44, 310);
    // Set by hand, ahead of the event. While it names the redeem screen, the close of another
    // screen below leaves the icons alone.
    openScreens = {"MainCardRedeemUI"};
    Screen(ZendricCore::AppMsg::UIOpened, "MainCardRedeemUI");
    EXPECT_EQ(IconCalls(), (std::vector<std::string>{"okSpinHideIconAd 8512", "okSpinLoadIconAd 8513",
                                                     "okSpinShowIconAd 8513 160 160 44 310"}));
    native->ClearCalls();

    // Another screen closing while the redeem screen is open changes nothing.
    Screen(ZendricCore::AppMsg::UIClosed, "GameSettingUI");
    EXPECT_TRUE(IconCalls().empty());

    openScreens.clear();
    Screen(ZendricCore::AppMsg::UIClosed, "MainCardRedeemUI");
    // Closing the icon screen first hides both screen icons and loads them again. Then come the
    // same four steps as after message 12 above: hide both, load 8512, show it. Only the size
    // differs, now 160 instead of 200.
    EXPECT_EQ(IconCalls(), (std::vector<std::string>{
                               "okSpinHideIconAd 8514", "okSpinHideIconAd 8513", "okSpinLoadIconAd 8514",
                               "okSpinLoadIconAd 8513", "okSpinHideIconAd 8514", "okSpinHideIconAd 8513",
                               "okSpinLoadIconAd 8512", "okSpinShowIconAd 8512 160 160 30 200"}));
}

TEST_F(ScreenAdRulesTest, TheAdFlyNetworkShowsWithoutHidingAndTheGiftsSwitchSilencesEverything) {
    // VN selects the AdFly mode, as in the table of the first test.
    country = "VN";
    AdtCtrl ctrl;
    ctrl.OnInit();
    ctrl.OnScreen("ChristmasActivityUI", true);
    ctrl.OnScreen("ChristmasActivityUI", false);
    // Opening makes a single adFly show call at the ChristmasActivity place, 30 120, with no hide
    // before it. Closing still hides and reloads the two okSpin screen icons, although the mode is
    // AdFly, and then shows 3249 at the Default place, 30 200.
    EXPECT_EQ(IconCalls(), (std::vector<std::string>{"adFlyShowIconAd 3247 160 160 30 120 false",
                                                     "okSpinHideIconAd 8514", "okSpinHideIconAd 8513",
                                                     "okSpinLoadIconAd 8514", "okSpinLoadIconAd 8513",
                                                     "adFlyShowIconAd 3249 160 160 30 200 false"}));

    native->ClearCalls();
    // With the switch off the mode is None, and even the okSpin hide and reload that a close made
    // above must stay away.
    giftsSwitch = false;
    ctrl.OnScreen("ChristmasActivityUI", true);
    ctrl.OnScreen("ChristmasActivityUI", false);
    ctrl.ShowDefaultIcon();
    EXPECT_TRUE(IconCalls().empty());
}

TEST_F(ScreenAdRulesTest, TheBannerTableSaysWhatEachScreenDoesOnOpenAndClose) {
    using Action = KVAdCtrl::BannerAction;
    struct Case {
        const char* screen;
        Action onOpen;
        Action onClose;
    };
    // The two redeem screens hide the banner on opening as well as on closing. Names are matched
    // with their case: SignInUI has a rule, signinui has none.
    const Case cases[] = {
        {"ReconnectUI", Action::Show, Action::Hide},
        {"PaypalBalanceUI", Action::Show, Action::Hide},
        {"PaypalInfoUI", Action::Show, Action::Hide},
        {"GameSettingUI", Action::Show, Action::Hide},
        {"CharacterGameIDUI", Action::Show, Action::Hide},
        {"PaypalDescUI", Action::Show, Action::Hide},
        {"PaypalCongratulationsUI", Action::Show, Action::Hide},
        {"CharacterDescUI", Action::Show, Action::Hide},
        {"CharacterInfoUI", Action::Show, Action::Hide},
        {"LoginUI", Action::Show, Action::Hide},
        {"SignInUI", Action::Show, Action::Hide},
        {"PaypalInputGameIDUI", Action::Show, Action::Hide},
        {"CommonCongratulationUI", Action::Show, Action::Hide},
        {"UpdataUI", Action::Show, Action::Hide},
        {"CharacterBalanceUI", Action::Show, Action::Hide},
        {"CharacterRewardUI", Action::Show, Action::Hide},
        {"PaypalRedeemUI", Action::Hide, Action::Hide},
        {"CharactorRedeemUI", Action::Hide, Action::Hide},
        {"signinui", Action::Nothing, Action::Nothing},
        {"MainUI", Action::Nothing, Action::Nothing},
        {"", Action::Nothing, Action::Nothing},
    };
    KVAdCtrl ctrl;
    ctrl.OnInit();
    ctrl.AddListener();
    // Show wants one more show call than the given base and no more hides, Hide the reverse, and
    // Nothing wants both counts unchanged. Both bases are 0 here because the calls are cleared
    // before each event.
    const auto expectBanner = [this](Action action, int shows, int hides) {
        EXPECT_EQ(Calls("showBannerAdView"), shows + (action == Action::Show ? 1 : 0));
        EXPECT_EQ(Calls("hideBannerAdView"), hides + (action == Action::Hide ? 1 : 0));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each row is checked twice, first in the rule lookup and then through real open and close
        // events, so a right table with wrong handling still fails.
        const KVAdCtrl::BannerRule rule = KVAdCtrl::BannerRuleFor(c.screen);
        EXPECT_EQ(rule.onOpen, c.onOpen);
        EXPECT_EQ(rule.onClose, c.onClose);
        native->ClearCalls();
        Screen(ZendricCore::AppMsg::UIOpened, c.screen);
        expectBanner(c.onOpen, 0, 0);
        // A Nothing row makes no banner call, so it has no shown state of its own to compare.
        if (c.onOpen != Action::Nothing) {
            EXPECT_EQ(ChannelMgr::Instance().IsBannerShown(), c.onOpen == Action::Show);
        }
        native->ClearCalls();
        Screen(ZendricCore::AppMsg::UIClosed, c.screen);
        expectBanner(c.onClose, 0, 0);
    }
}

TEST_F(ScreenAdRulesTest, ABalanceScreenOverTheRedeemScreenShowsTheBannerAndItsCloseHidesIt) {
    KVAdCtrl ctrl;
    ctrl.OnScreen("PaypalRedeemUI", true);
    ctrl.OnScreen("PaypalBalanceUI", true);
    EXPECT_TRUE(ChannelMgr::Instance().IsBannerShown());
    ctrl.OnScreen("PaypalBalanceUI", false);
    EXPECT_FALSE(ChannelMgr::Instance().IsBannerShown());
    // The single show comes from the balance screen opening. The two hides come from the redeem
    // screen opening and the balance screen closing; the close follows its own rule and does not
    // ask what lies underneath.
    EXPECT_EQ(Calls("showBannerAdView"), 1);
    EXPECT_EQ(Calls("hideBannerAdView"), 2);
}

TEST_F(ScreenAdRulesTest, GameStartHandsOnAnIntervalOfZeroOrMoreOnly) {
    struct Case {
        const char* label;
        std::optional<int32_t> interval;
        std::vector<NativeArgs> sent;
    };
    // The last column lists the argument lists of the expected calls: {{0}} is one call with the
    // argument 0, {} is no call. Zero is thus a valid interval, while -1 and a missing record send
    // nothing.
    const std::vector<Case> cases = {
        {"zero", 0, {{int32_t{0}}}},
        {"thirty", 30, {{int32_t{30}}}},
        {"negative", -1, {}},
        {"no client record", std::nullopt, {}},
    };
    KVAdCtrl ctrl;
    ctrl.AddListener();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        native->ClearCalls();
        interstitialInterval = c.interval;
        // The interval is read when message 11 arrives, not when the controller is made, since one
        // controller sees a new value in each row.
        ZendricCore::CtrlDispatcher::Instance().Dispatch(11, ZendricCore::Payload{});
        EXPECT_EQ(ArgsOf("setIntstitlAdInterval"), c.sent);
    }
}

}  // namespace

/*
 * Checks the answers GameCommonHelper gathers from the login configuration, the player information
 * and the preferences, and how it fills avatar loaders. The helper is a shared instance that Init
 * binds; the tests then change the models or PreferencesMgr and read the result through it. Avatar
 * pictures come from a loopback HTTP server, and frames have to be pumped before a downloaded
 * picture can appear in its loader.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpTransport.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/device/VibrationUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/data/player/PrefsKeyConst.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/GameCommonHelper.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"
#include "support/TestPictures.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::GameCommonHelper;
using ProjectApp::InfoModel;
using ProjectApp::LoginModel;
using ProjectApp::PreferencesMgr;
namespace Protocol = ProjectApp::Protocol;

// Seconds, as the login and the offline times use them; the wall clock below takes milliseconds,
// hence the factor 1000.
constexpr int64_t kNow = 1700000000;

// The smallest package that gives the default head an address. Without it GetItemURL would have
// nothing to find.
constexpr const char* kCommonModule = R"({"id":"a001cmod","name":"A001_commonModule","items":[
    {"id":"hd01","name":"icon_defaultHead","width":10,"height":10}]})";

class GameCommonHelperTest : public qxtest::FrameworkTest {
protected:
    GameCommonHelperTest() {
        // The clock stands still, so an offline time exactly 300 s back stays at 300 s however
        // long the test runs.
        host->SetWallClock(std::make_unique<engine::ManualWallClock>(kNow * 1000));
        info = std::make_shared<InfoModel>();
        login = std::make_shared<LoginModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(InfoModel::kModelName, info);
        ZendricCore::ModuleMgr::Instance().RegisterModel(LoginModel::kModelName, login);
        info->Init();
    }
    // Packages are kept in a static registry, so one added by a test would still be there for the
    // next.
    ~GameCommonHelperTest() override { engine::GuiPackage::RemoveAllPackages(); }

    GameCommonHelper& helper() { return GameCommonHelper::Instance(); }

    void Login(const Protocol::Conf& conf) {
        Protocol::S2C_reg_login_data data;
        data.conf = conf;
        login->Apply(data, kNow);
    }

    std::shared_ptr<InfoModel> info;
    std::shared_ptr<LoginModel> login;
};

TEST_F(GameCommonHelperTest, BeforeTheFirstLoginTheAnswersAreNeutral) {
    // Not even bound.
    EXPECT_FALSE(helper().isInited());
    EXPECT_FALSE(helper().IsGiftsSwitchOn());
    EXPECT_FALSE(helper().GetConf());
    EXPECT_EQ(helper().GetCurrency(), "$");
    // A rate of 1 is neutral: an amount multiplied or divided by it stays the same.
    EXPECT_EQ(helper().GetUsdRate(), 1);
    EXPECT_EQ(helper().GetCredit(), 0);
    EXPECT_FALSE(helper().IsOfflineOverFiveMinutes());
    // Bound, but no login yet.
    helper().Init();
    EXPECT_TRUE(helper().isInited());
    EXPECT_FALSE(helper().IsGiftsSwitchOn());
    EXPECT_FALSE(helper().GetConf());
}

// The currency and the rate are taken together. A reply with a rate of 5.2 but no currency gives
// "$" and 1, so an amount is not converted at a rate whose currency is unknown.
TEST_F(GameCommonHelperTest, CurrencyAndRateNeedANamedCurrency) {
    helper().Init();
    struct Case {
        const char* name;
        std::optional<std::string> currency;
        bool withRedeemCash;
        double rate;
        const char* wantCurrency;
        double wantRate;
    };
    const Case cases[] = {
        {"named currency", "R$", true, 5.2, "R$", 5.2},
        {"no currency, whatever the rate", std::nullopt, true, 5.2, "$", 1},
        {"no redeem_cash", std::nullopt, false, 0, "$", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Protocol::Conf conf;
        if (c.withRedeemCash) {
            conf.redeem_cash.emplace().currency = c.currency;
            conf.redeem_cash->USD_rate = c.rate;
        }
        // Init is not called again between the rows, so the changed answers show that the helper
        // reads the configuration held at the time of the call.
        Login(conf);
        EXPECT_EQ(helper().GetCurrency(), c.wantCurrency);
        EXPECT_DOUBLE_EQ(helper().GetUsdRate(), c.wantRate);
        EXPECT_TRUE(helper().GetConf());
    }
}

TEST_F(GameCommonHelperTest, GiftsSwitchAndCreditAreReadWhereTheyAreHeld) {
    helper().Init();
    // The values are set after Init, which would expose a helper that copied them when it was
    // bound.
    Protocol::S2C_reg_login_data data;
    data.basic.emplace().gifts_switch = true;
    info->ApplyLogin(data);
    PreferencesMgr::Instance().SetCredit(250);
    EXPECT_TRUE(helper().IsGiftsSwitchOn());
    EXPECT_EQ(helper().GetCredit(), 250);
}

TEST_F(GameCommonHelperTest, OfflineAgeCountsOnlyStrictlyMoreThanFiveMinutes) {
    helper().Init();
    PreferencesMgr::Instance().InitFromLogin(nullptr);  // a new record, which takes changes
    struct Case {
        int64_t offlineAt;
        bool longAbsence;
    };
    // The age has to exceed 300 s, so kNow - 300 is not enough and kNow - 301 is. Zero and
    // negative values count as no stored time, although kNow - 0 would be a huge age. A time 10 s
    // ahead gives an age of -10 and is no absence either.
    const Case cases[] = {
        {kNow - 300, false}, {kNow - 301, true}, {0, false}, {-5, false}, {kNow + 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offlineAt);
        PreferencesMgr::Instance().SetOfflineTimestamp(c.offlineAt);
        EXPECT_EQ(helper().IsOfflineOverFiveMinutes(), c.longAbsence);
    }
}

TEST_F(GameCommonHelperTest, InitAppliesTheStoredVibrationSwitch) {
    const char* key = ProjectApp::PrefsKeyConst::Common_isOpenVibration;
    // Set opposite to the stored value, so that only Init can have switched it off.
    ZendricCore::VibrationUtil::SetOpen(true);
    ZendricCore::PrefsUtil::WriteBool(key, false);
    helper().Init();
    EXPECT_FALSE(ZendricCore::VibrationUtil::IsOpen());

    // Nothing stored: the current switch stays, and is stored.
    ZendricCore::VibrationUtil::SetOpen(true);
    // A missing key differs from a stored false: the stored false was applied above, while a
    // missing one must not change the switch.
    ZendricCore::PrefsUtil::DeleteKey(key);
    helper().Init();
    EXPECT_TRUE(ZendricCore::VibrationUtil::IsOpen());
    // The fallback is false, so true can only come from a value that Init has written.
    EXPECT_TRUE(ZendricCore::PrefsUtil::ReadBool(key, false));
}

TEST_F(GameCommonHelperTest, AnAvatarIsTheDownloadedPictureWithTheDefaultHeadUntilItArrivesAndWhenItFails) {
    ASSERT_NE(engine::GuiPackage::AddPackageFromText(kCommonModule, "UI/A001_commonModule"), nullptr);
    helper().Init();
    const std::string defaultHead = engine::GuiPackage::GetItemURL("A001_commonModule", "icon_defaultHead");
    // With an empty address the comparisons against defaultHead below would also hold for a loader
    // that shows nothing.
    ASSERT_FALSE(defaultHead.empty());
    EXPECT_EQ(helper().GetDefaultAvatar(), defaultHead);
    qxtest::LoopbackServer server;
    ASSERT_TRUE(server.Start());
    // The pictures differ in width (7, 9 and 6), so the width of a texture tells which one has
    // arrived.
    server.SetFile("/head/7.png", qxtest::PngOfOneColour(7, 5, 0x80));
    server.SetFile("/head/9.png", qxtest::PngOfOneColour(9, 3, 0x80));
    server.SetFile("/me.png", qxtest::PngOfOneColour(6, 6, 0x80));
    // Useful only if the loader's earlier texture is dropped when a load begins; otherwise it
    // would succeed at once with the old picture.
    const auto arrived = [this](const engine::GuiLoader& loader) {
        return qxtest::PumpUntil(*host, [&] { return loader.texture() != nullptr; });
    };

    engine::GuiLoader loader;
    helper().LoadAvatar(&loader, "");
    EXPECT_EQ(loader.url(), defaultHead);
    helper().LoadAvatar(&loader, server.Url("http", "/head/7.png"));
    EXPECT_EQ(loader.url(), defaultHead) << "until the picture arrives";
    EXPECT_EQ(loader.texture(), nullptr);
    ASSERT_TRUE(arrived(loader));
    EXPECT_EQ(loader.texture()->width(), 7);
    EXPECT_EQ(loader.texture()->height(), 5);
    EXPECT_TRUE(loader.hasContent());
    helper().LoadAvatar(nullptr, server.Url("http", "/head/7.png"));  // left alone

    // A failed download leaves the default head.
    helper().LoadAvatar(&loader, server.Url("http", "/head/missing.png"));
    EXPECT_EQ(loader.texture(), nullptr);
    // Two requests are 7.png and missing.png. The call with a null loader must not have made one.
    EXPECT_TRUE(qxtest::PumpUntil(*host, [&] { return server.httpCount() == 2; }));
    // The server counts a request before the client has handled the answer, so some frames are
    // left for the failure to arrive.
    qxtest::PumpFor(*host, 50ms);
    EXPECT_EQ(loader.url(), defaultHead);
    EXPECT_EQ(loader.texture(), nullptr);

    // A row reused for another friend before the first answer shows the second.
    helper().LoadAvatar(&loader, server.Url("http", "/head/9.png"));
    // Follows with no frame in between, so the request for 9.png is still open when the loader
    // gets its new, empty address.
    helper().LoadAvatar(&loader, "");
    qxtest::PumpFor(*host, 100ms);
    EXPECT_EQ(loader.url(), defaultHead);
    EXPECT_EQ(loader.texture(), nullptr) << "the answer for the row's earlier friend is not shown";
    // A loader gone before its answer is left alone.
    {
        // Destroyed at the end of the block while its request is open. The frames pumped
        // afterwards let the answer come in with no loader left to take it.
        engine::GuiLoader gone;
        helper().LoadAvatar(&gone, server.Url("http", "/head/9.png"));
    }
    qxtest::PumpFor(*host, 100ms);

    // The player's own icon; none held yet gives the default.
    helper().LoadSelfAvatar(&loader);
    EXPECT_EQ(loader.url(), defaultHead);
    Protocol::S2C_reg_login_data data;
    data.personal.emplace().icon = server.Url("http", "/me.png");
    info->ApplyLogin(data);
    helper().LoadSelfAvatar(&loader);
    ASSERT_TRUE(arrived(loader));
    EXPECT_EQ(loader.texture()->width(), 6);
    // A package item is shown as it is.
    helper().LoadAvatar(&loader, defaultHead);
    EXPECT_EQ(loader.url(), defaultHead);
    EXPECT_EQ(loader.texture(), nullptr);
    server.Stop();
    // Stopping the server does not wait for the client's side; this keeps its network thread from
    // running on into the next test.
    EXPECT_TRUE(engine::HttpGet::WaitForNetworkThread(3s));
}

TEST_F(GameCommonHelperTest, ShowTipAsksTheTipsWindowWithTheText) {
    std::vector<std::string> tips;
    // Takes the payload only as a std::string. A text sent as another type, such as const char*,
    // leaves tips empty and fails the test.
    ZendricCore::Action<const ZendricCore::Payload&> listener([&tips](const ZendricCore::Payload& payload) {
        if (const auto* text = std::any_cast<std::string>(&payload)) tips.push_back(*text);
    });
    ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::ShowTip, listener);
    helper().ShowTip("Saved!");
    // The listener refers to the local vector, so it must leave the shared dispatcher before the
    // test returns.
    ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::ShowTip, listener);
    EXPECT_EQ(tips, std::vector<std::string>{"Saved!"});
}

}  // namespace

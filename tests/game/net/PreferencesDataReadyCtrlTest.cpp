#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Clock.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/CommonInitCtrl.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/net/PreferencesDataReadyCtrl.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::CommonInitCtrl;
using ProjectApp::CtrlMsg;
using ProjectApp::InfoModel;
using ProjectApp::LoginModel;
using ProjectApp::Preferences;
using ProjectApp::PreferencesDataReadyCtrl;
using ProjectApp::PreferencesMgr;
using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;
namespace Protocol = ProjectApp::Protocol;

// 2023-11-14 22:13:20 UTC: 06:13:20 on 2023-11-15 on the device's UTC+8 clock.
constexpr int64_t kNow = 1700000000;
// 23:59:50 on 2023-11-15, UTC+8.
constexpr int64_t kLateOnTheDay = 1700063990;
constexpr int kZoneOffset = 8 * 3600;

class PreferencesDataReadyCtrlTest : public qxtest::FrameworkTest {
protected:
    PreferencesDataReadyCtrlTest() {
        host->SetTimeZone(std::make_unique<engine::FixedTimeZone>(kZoneOffset));
        host->SetWallClock(std::make_unique<engine::ManualWallClock>(kNow * 1000));
        login = std::make_shared<LoginModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(LoginModel::kModelName, login);
        for (uint32_t id : {CtrlMsg::NewDay, CtrlMsg::LoginDaysChangedNow, CtrlMsg::LoginDaysChanged}) {
            listeners_.emplace_back([this, id](const Payload&) { seen.push_back(id); });
            CtrlDispatcher::Instance().AddListener(id, listeners_.back());
        }
        ctrl.Init();
    }
    ~PreferencesDataReadyCtrlTest() override { ctrl.Dispose(); }

    // A login whose reply carries the record; taking it makes the record ready.
    void Start(const Preferences& record, int64_t serverNow, int32_t loginDays) {
        Protocol::S2C_reg_login_data data;
        data.now = static_cast<int32_t>(serverNow);
        data.login_days = loginDays;
        data.preferences = ZendricCore::JsonUtil::ToJObject(record);
        login->Apply(data, serverNow);
        PreferencesMgr::Instance().InitFromLogin(&data);
    }
    void ShowGame() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownAfter, Payload{}); }

    std::shared_ptr<LoginModel> login;
    PreferencesDataReadyCtrl ctrl;
    std::vector<uint32_t> seen;

private:
    std::vector<ZendricCore::Action<const Payload&>> listeners_;
};

TEST_F(PreferencesDataReadyCtrlTest, TheDayCheckCountsStartsAndHoldsTheDailyMessagesUntilTheGameIsShown) {
    struct Case {
        const char* name;
        const char* storedDate;
        int32_t storedTimesToday;
        int32_t storedLoginDays;
        int64_t serverNow;
        int64_t deviceNow;
        int32_t loginDays;
        const char* wantDate;
        int32_t wantTimesToday;
        std::vector<uint32_t> wantAtOnce;
        std::vector<uint32_t> wantWhenShown;
    };
    const Case cases[] = {
        {"first start ever", "", 0, 0, kNow, kNow, 1, "20231115", 1, {190021}, {190001, 190022}},
        {"same day, same login days", "20231115", 1, 3, kNow, kNow, 3, "20231115", 2, {}, {}},
        {"new day and a new login day", "20231114", 4, 3, kNow, kNow, 4, "20231115", 1, {190021}, {190001, 190022}},
        {"new day, login days unchanged", "20231114", 4, 3, kNow, kNow, 3, "20231115", 1, {}, {190001}},
        {"same day, login days changed", "20231115", 2, 3, kNow, kNow, 4, "20231115", 3, {190021}, {190022}},
        // The device clock is past midnight, the server's time is not: still the same day.
        {"device past midnight, server not", "20231115", 1, 3, kLateOnTheDay, kLateOnTheDay + 40, 3, "20231115", 2,
         {}, {}},
        // The device clock lags a day behind; the server's day counts.
        {"device a day behind", "20231114", 1, 3, kNow, kNow - 86400, 3, "20231115", 1, {}, {190001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->SetWallClock(std::make_unique<engine::ManualWallClock>(c.deviceNow * 1000));
        seen.clear();
        Preferences record;
        record.date = c.storedDate;
        record.loginGameTodayTimes = c.storedTimesToday;
        record.lastLoginDays = c.storedLoginDays;
        Start(record, c.serverNow, c.loginDays);

        const PreferencesMgr& prefs = PreferencesMgr::Instance();
        EXPECT_EQ(prefs.Date(), c.wantDate);
        EXPECT_EQ(prefs.LoginGameTodayTimes(), c.wantTimesToday);
        EXPECT_EQ(prefs.LastLoginDays(), c.loginDays);
        EXPECT_EQ(seen, c.wantAtOnce);

        ShowGame();
        std::vector<uint32_t> want = c.wantAtOnce;
        want.insert(want.end(), c.wantWhenShown.begin(), c.wantWhenShown.end());
        EXPECT_EQ(seen, want);
        EXPECT_TRUE(ctrl.PendingMessages().empty());

        ShowGame();  // held messages go out once
        EXPECT_EQ(seen, want);
    }
}

TEST_F(PreferencesDataReadyCtrlTest, AStartWithoutALoginReplyCountsTheStartOnly) {
    PreferencesMgr::Instance().InitFromLogin(nullptr);
    EXPECT_EQ(PreferencesMgr::Instance().GameStartCount(), 1);
    EXPECT_EQ(PreferencesMgr::Instance().Date(), "");
    ShowGame();
    EXPECT_TRUE(seen.empty());
}

TEST_F(PreferencesDataReadyCtrlTest, OneStartRaisesTheGameStartCountByExactlyOne) {
    // The popup sequence runs in the same start and must not count it again.
    auto info = std::make_shared<InfoModel>();
    ZendricCore::ModuleMgr::Instance().RegisterModel(InfoModel::kModelName, info);
    info->Init();
    CommonInitCtrl popups;
    popups.Init();

    Preferences record;
    record.gameStartCount = 7;
    Start(record, kNow, 1);
    ShowGame();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::StartStartupPopups, Payload{});
    EXPECT_EQ(PreferencesMgr::Instance().GameStartCount(), 8);

    Start(PreferencesMgr::Instance().Record(), kNow, 1);  // the next start of the day
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::StartStartupPopups, Payload{});
    EXPECT_EQ(PreferencesMgr::Instance().GameStartCount(), 9);
    popups.Dispose();
}

TEST_F(PreferencesDataReadyCtrlTest, ARestartForgetsWhatWasHeld) {
    Start(Preferences{}, kNow, 1);
    ASSERT_EQ(ctrl.PendingMessages(), (std::vector<uint32_t>{190001, 190022}));
    ctrl.Dispose();
    ctrl.Init();
    EXPECT_TRUE(ctrl.PendingMessages().empty());
    seen.clear();
    ShowGame();
    EXPECT_TRUE(seen.empty());
}

}  // namespace

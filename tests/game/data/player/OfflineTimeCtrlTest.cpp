/*
 * Checks how the time a player spends away is measured, announced and stored. A pause or quit
 * writes the server time into the player record as a stamp; a resume or the first shown scene
 * announces the seconds since then and sets the stamp back to 0, which stands for no absence. The
 * fixture moves a manual clock and raises the application events through the dispatchers. The
 * record has to be taken from a login before stamps count, so most tests call RecordTaken, then
 * StartCtrl, then Pause and Resume.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Clock.h"
#include "framework/core/AppConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "framework/time/TimeMgr.h"
#include "game/data/player/OfflineTimeCtrl.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/protocol/JsonProto.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using ProjectApp::CtrlMsg;
using ProjectApp::OfflineTimeCtrl;
using ProjectApp::PreferencesMgr;
namespace Protocol = ProjectApp::Protocol;

namespace {

// The offline_timestamp of every C2S_preferences upload written (the sink is a plain function).
std::vector<std::optional<int64_t>> uploadedStamps;

// Accepts every message but notes record uploads alone. An upload without the stamp field is noted
// as nullopt, so a missing stamp can be told apart from a stamp of 0.
bool RecordUpload(const Protocol::BaseC2SJsonProto& message) {
    if (const auto* upload = dynamic_cast<const Protocol::C2S_preferences*>(&message); upload && upload->data) {
        const auto it = upload->data->find("offline_timestamp");
        uploadedStamps.push_back(it == upload->data->end() ? std::nullopt : it->second.GetInt64());
    }
    return true;
}

// The local clock runs 49000 seconds ahead of the server's.
constexpr int64_t kLocalAtServer1000 = 50000;

class OfflineTimeCtrlTest : public qxtest::FrameworkTest {
protected:
    OfflineTimeCtrlTest() {
        auto wall = std::make_unique<engine::ManualWallClock>(kLocalAtServer1000 * 1000);
        // The raw pointer is taken before ownership moves to the host. It stays usable for as long
        // as the host keeps this clock.
        clock = wall.get();
        host->SetWallClock(std::move(wall));
        // Ties server second 1000 to the local clock's present reading. From then on the server
        // time follows the clock, so advancing it by 90 s makes the server time 1090.
        TimeMgr::Instance().SetServerTime(1000);
        CtrlDispatcher::Instance().AddListener(CtrlMsg::OfflineDuration, spanListener);
        // The list is global and may still hold the uploads of an earlier test.
        uploadedStamps.clear();
    }
    ~OfflineTimeCtrlTest() override {
        if (ctrl) ctrl->Dispose();
        // Instance() would create the manager, so its existence is asked first and a test that
        // never used it leaves none behind.
        if (PreferencesMgr::HasInstance()) PreferencesMgr::Instance().Dispose();
        Protocol::SetClientMessageSink(nullptr);
    }

    void StartCtrl() {
        ctrl = std::make_shared<OfflineTimeCtrl>();
        ctrl->Init();
    }
    // Passing null gives a default record, whose stamp is 0. Most tests take the record before
    // starting the controller.
    PreferencesMgr& RecordTaken(const Protocol::S2C_reg_login_data* reply = nullptr) {
        PreferencesMgr& mgr = PreferencesMgr::Instance();
        mgr.Init();
        mgr.InitFromLogin(reply);
        return mgr;
    }
    void AdvanceSeconds(int64_t seconds) { clock->AdvanceMillis(seconds * 1000); }
    void Pause() { AppDispatcher::Instance().Dispatch(AppMsg::ApplicationPause, Payload(true)); }
    // A pause is handled inside its Dispatch call, while a resume is queued for the main thread
    // and takes effect in the frame run here.
    void Resume() {
        MainThreadDispatcher::Instance()->Dispatch(MainThreadMsg::ApplicationResume, Payload(false));
        Frame();
    }

    engine::ManualWallClock* clock = nullptr;
    std::shared_ptr<OfflineTimeCtrl> ctrl;
    std::vector<int64_t> spans;
    // The -1 stands for a payload that is not an int64_t, so a wrong type shows up as a wrong span
    // rather than being skipped.
    Action<const Payload&> spanListener{[this](const Payload& p) { spans.push_back(PayloadOr<int64_t>(p, -1)); }};
};

TEST_F(OfflineTimeCtrlTest, APauseAt1000AndAResumeAt1090Announce90AndClearTheStamp) {
    PreferencesMgr& mgr = RecordTaken();
    StartCtrl();
    int stampEvents = 0;
    Action<const Payload&> onStampChanged([&](const Payload&) { ++stampEvents; });
    DataFieldDispatcher::Instance().AddListener("Preferences_offline_timestamp", onStampChanged);

    Pause();
    EXPECT_EQ(mgr.OfflineTimestamp(), 1000);
    AdvanceSeconds(90);
    Resume();

    EXPECT_EQ(spans, (std::vector<int64_t>{90}));
    EXPECT_EQ(mgr.OfflineTimestamp(), 0);
    // One change when the pause sets the stamp, one when the resume clears it.
    EXPECT_EQ(stampEvents, 2);
    DataFieldDispatcher::Instance().RemoveListener("Preferences_offline_timestamp", onStampChanged);
}

// Listeners of the span may read the stamp, so it is still 1000 during the announcement and is
// cleared afterwards. Because it is still set, a nested resume could find it again; the single
// entry of 45 shows that it does not.
TEST_F(OfflineTimeCtrlTest, TheSpanIsAnnouncedWhileTheStampIsSetAndClearedAfter) {
    PreferencesMgr& mgr = RecordTaken();
    StartCtrl();
    Pause();
    AdvanceSeconds(45);
    std::vector<std::string> order;
    Action<const Payload&> onSpan([&](const Payload&) {
        order.push_back("span, stamp " + std::to_string(mgr.OfflineTimestamp()));
        ctrl->Resume();  // a resume inside the announcement counts nothing twice
    });
    Action<const Payload&> onStampChanged(
        [&](const Payload&) { order.push_back("stamp " + std::to_string(mgr.OfflineTimestamp())); });
    CtrlDispatcher::Instance().AddListener(CtrlMsg::OfflineDuration, onSpan);
    DataFieldDispatcher::Instance().AddListener("Preferences_offline_timestamp", onStampChanged);
    Resume();
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::OfflineDuration, onSpan);
    DataFieldDispatcher::Instance().RemoveListener("Preferences_offline_timestamp", onStampChanged);

    EXPECT_EQ(order, (std::vector<std::string>{"span, stamp 1000", "stamp 0"}));
    EXPECT_EQ(spans, (std::vector<int64_t>{45}));
    EXPECT_EQ(mgr.OfflineTimestamp(), 0);
}

// The listener pauses again in the middle of the announcement, at 1020. Clearing the stamp
// afterwards without a check would lose this new absence, so the clearing has to spare a stamp
// that has been renewed.
TEST_F(OfflineTimeCtrlTest, APauseDuringTheAnnouncementKeepsItsNewStamp) {
    PreferencesMgr& mgr = RecordTaken();
    StartCtrl();
    Pause();
    AdvanceSeconds(20);
    Action<const Payload&> pauseAgain([&](const Payload&) { Pause(); });
    CtrlDispatcher::Instance().AddListener(CtrlMsg::OfflineDuration, pauseAgain);
    Resume();
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::OfflineDuration, pauseAgain);
    EXPECT_EQ(spans, (std::vector<int64_t>{20}));
    EXPECT_EQ(mgr.OfflineTimestamp(), 1020);
}

TEST_F(OfflineTimeCtrlTest, AResumeWithoutAStampAnnouncesNothing) {
    PreferencesMgr& mgr = RecordTaken();
    StartCtrl();
    Resume();
    // The first shown scene takes the same path as a resume and must be just as quiet when the
    // stamp is 0.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownLast, Payload{});
    EXPECT_TRUE(spans.empty());
    EXPECT_EQ(mgr.OfflineTimestamp(), 0);
}

// The later stamp replaces the earlier one: paused at 1000, quit at 1030 and resumed at 1090 gives
// a span of 60, not 90.
TEST_F(OfflineTimeCtrlTest, ASecondPauseOrAQuitBeforeTheResumeMovesTheStampOn) {
    PreferencesMgr& mgr = RecordTaken();
    StartCtrl();
    Pause();
    AdvanceSeconds(30);
    AppDispatcher::Instance().Dispatch(AppMsg::ApplicationQuit, Payload{});
    EXPECT_EQ(mgr.OfflineTimestamp(), 1030);
    AdvanceSeconds(60);
    Resume();
    EXPECT_EQ(spans, (std::vector<int64_t>{60}));
}

// The stored stamp 400 against server time 1000 gives 600 s. The resume that follows finds the
// stamp cleared and adds no second span.
TEST_F(OfflineTimeCtrlTest, AStampFromAnEarlierRunIsAnnouncedOnceWhenTheFirstSceneIsShown) {
    Protocol::S2C_reg_login_data reply;
    reply.preferences = *JsonValue::Parse(R"({"offline_timestamp":400})");
    PreferencesMgr& mgr = RecordTaken(&reply);
    StartCtrl();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownLast, Payload{});
    Resume();
    EXPECT_EQ(spans, (std::vector<int64_t>{600}));
    EXPECT_EQ(mgr.OfflineTimestamp(), 0);
}

// Covers two early states: no manager at all, which a pause must not create, and a manager that is
// initialised but has no record yet. Both have to pass without a stamp, a span or a warning.
TEST_F(OfflineTimeCtrlTest, BeforeThePlayerRecordIsTakenPauseAndResumeChangeNothing) {
    StartCtrl();
    Pause();
    Resume();
    EXPECT_FALSE(PreferencesMgr::HasInstance());

    PreferencesMgr& mgr = PreferencesMgr::Instance();
    mgr.Init();
    Pause();
    Resume();
    EXPECT_FALSE(mgr.IsReady());
    EXPECT_EQ(mgr.OfflineTimestamp(), 0);
    EXPECT_TRUE(spans.empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(OfflineTimeCtrlTest, ThePauseUploadCarriesTheStamp) {
    // Under a weak login the record would not go out as a C2S_preferences message, and the sink
    // would see nothing.
    AppConst::IsWeakLogin = false;
    Protocol::SetClientMessageSink(&RecordUpload);
    RecordTaken();
    StartCtrl();
    Pause();
    // The pause both stamps and uploads. The stamp has to be written first, or the upload would
    // leave without it.
    ASSERT_EQ(uploadedStamps.size(), 1u);
    EXPECT_EQ(uploadedStamps[0], 1000);
}

TEST_F(OfflineTimeCtrlTest, AClockSetBackAnnouncesNoNegativeAbsence) {
    PreferencesMgr& mgr = RecordTaken();
    StartCtrl();
    Pause();
    // The server time is now 100 s before the stamp. The span is held at 0 and still announced,
    // and the stamp is cleared as after any other resume.
    TimeMgr::Instance().SetServerTime(900);
    Resume();
    EXPECT_EQ(spans, (std::vector<int64_t>{0}));
    EXPECT_EQ(mgr.OfflineTimestamp(), 0);
}

TEST_F(OfflineTimeCtrlTest, ADisposedControllerNoLongerStamps) {
    PreferencesMgr& mgr = RecordTaken();
    StartCtrl();
    EXPECT_EQ(OfflineTimeCtrl::Instance(), ctrl.get());
    ctrl->Dispose();
    ctrl.reset();
    // Once the controller is disposed its Instance() gives null and does not create a new one, so
    // callers have to check the result.
    EXPECT_EQ(OfflineTimeCtrl::Instance(), nullptr);
    Pause();
    EXPECT_EQ(mgr.OfflineTimestamp(), 0);
}

}  // namespace

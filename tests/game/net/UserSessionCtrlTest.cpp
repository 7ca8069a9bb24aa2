/*
 * Checks the two ways in which user events and statuses leave the game. In direct mode a report
 * goes to the core SDK at once. In collecting mode it waits in a map, is uploaded over the
 * connection when the scene is shown or on a timed tick, and is parked in the stored preferences
 * if a pause finds it cannot be sent. The uploads end in a plain function here, which records
 * their JSON and can be told to refuse them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AppRunFlags.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/JsonUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/UserSessionCtrl.h"
#include "game/net/protocol/JsonProto.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "game/net/AnalyticsFixture.h"

namespace {

using analyticstest::Reports;
using namespace ProjectApp;
using ZendricCore::AppRunFlags;
using ZendricCore::Payload;
using ZendricCore::PrefsUtil;

// The JSON of every upload written (the sink is a plain function).
std::vector<std::string> uploads;
// Makes the sink fail although the player is logged in.
bool refuseUploads = false;

// The answer matters as much as the record: false tells the sender that nothing was written, so it
// has to keep its data. A message of another type is accepted without being recorded.
bool RecordUpload(const Protocol::BaseC2SJsonProto& message) {
    // The connection writes only while logged in.
    if (refuseUploads || !AppRunFlags::IsServerReady()) return false;
    // The cast gives null for any other message type, so at most one of the two branches records.
    if (const auto* status = dynamic_cast<const Protocol::C2S_user_status*>(&message))
        uploads.push_back(ZendricCore::JsonUtil::ToJson(status->data));
    if (const auto* events = dynamic_cast<const Protocol::C2S_user_event*>(&message))
        uploads.push_back(ZendricCore::JsonUtil::ToJson(events->data));
    return true;
}

// The recorded uploads and the refusal switch are globals and are cleared before each test.
class UserSessionCtrlTest : public analyticstest::AnalyticsTest {
protected:
    UserSessionCtrlTest() {
        uploads.clear();
        refuseUploads = false;
        // The sink is in place before the session starts, so an upload can never go past the
        // record.
        Protocol::SetClientMessageSink(&RecordUpload);
        session->Init();
    }
    ~UserSessionCtrlTest() override {
        session->Dispose();
        // The mode and the sink are static. The constructor does not set the mode, so without this
        // line a test that collects would leave the next one collecting.
        UserSessionCtrl::SetMode(UserSessionCtrl::ReportMode::Direct);
        Protocol::SetClientMessageSink(nullptr);
    }

    // Sets both the state of the connection and the login flag, which together stand for a
    // connection that can write. The query captures the value by copy, since it is called long
    // after this function has returned.
    static void LogIn(bool online) {
        AppRunFlags::ConnectionOpenQuery = [online] { return online; };
        AppRunFlags::SetLoggedIn(online);
    }
    static void Pause() { ZendricCore::AppDispatcher::Instance().Dispatch(ZendricCore::AppMsg::ApplicationPause, true); }
    static void SceneShown() { ZendricCore::CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownAfter, Payload{}); }

    // A shared pointer, so that a test can drop the session and put a new one in its place as a
    // restart of the game would.
    std::shared_ptr<UserSessionCtrl> session = std::make_shared<UserSessionCtrl>();
};

// Three equal events give three separate lines, as nothing is added up in this mode. The map in
// the JSON event is sorted by key, so a comes before b although it was given second.
TEST_F(UserSessionCtrlTest, DirectModeSendsEveryReportAtOnceToTheCoreSdk) {
    for (int i = 0; i < 3; ++i) UserSessionCtrl::LogUserEvent("PayPal_click");
    UserSessionCtrl::SetUserStatus("sdkChannel", "googleadwords_int");
    UserSessionCtrl::SetUserStatus("PayPal_turn_on", 1);
    UserSessionCtrl::LogJsonEvent("ostrival_common_event", std::map<std::string, int>{{"b", 2}, {"a", 1}});
    EXPECT_EQ(Take(), (Reports{"logUserEvent PayPal_click 1", "logUserEvent PayPal_click 1",
                               "logUserEvent PayPal_click 1", "logUserStatus sdkChannel googleadwords_int",
                               "logUserStatus PayPal_turn_on 1",
                               R"(logNormalForJson ostrival_common_event {"a":1,"b":2})"}));
    EXPECT_TRUE(session->PendingEvents().empty());
    // A pause in direct mode parks nothing.
    Pause();
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kStatusKey));
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kEventsKey));
}

TEST_F(UserSessionCtrlTest, CollectingModeCountsEventsKeepsTheLastStatusAndUploadsOnTheTick) {
    // The mode is static, so it can be set through the class while the session is already running.
    UserSessionCtrl::SetMode(UserSessionCtrl::ReportMode::Collecting);
    LogIn(true);
    SceneShown();
    for (int i = 0; i < 3; ++i) UserSessionCtrl::LogUserEvent("PayPal_click");
    UserSessionCtrl::SetUserStatus("PayPal_turn_on", "0");
    // A status is a state and not a count, so the second value replaces the first and just "1" is
    // uploaded.
    UserSessionCtrl::SetUserStatus("PayPal_turn_on", "1");
    EXPECT_TRUE(Take().empty()) << "nothing goes to the core SDK while collecting";

    for (int i = 0; i < 110; ++i) Frame(0.02f);  // past one 2-second period
    // The three clicks are folded into one entry with times 3, and the status goes out before the
    // events. The exact match also shows that no empty upload was sent when the scene appeared
    // with nothing collected.
    EXPECT_EQ(uploads, (std::vector<std::string>{R"({"status":[{"name":"PayPal_turn_on","value":"1"}]})",
                                                 R"({"session_time":0,"events":[{"e":"PayPal_click","times":3}]})"}));
    EXPECT_TRUE(session->PendingEvents().empty());
    EXPECT_TRUE(session->PendingStatus().empty());
}

TEST_F(UserSessionCtrlTest, CollectingModeParksWhatAPauseCannotSendAndTheNextSceneSendsIt) {
    UserSessionCtrl::SetMode(UserSessionCtrl::ReportMode::Collecting);
    LogIn(false);
    UserSessionCtrl::LogUserEvent("Paypal_homepage");
    // Nothing is sent for these two while logged out; they have to last through the failed upload
    // and the pause.
    UserSessionCtrl::SetUserStatus("sdkChannel", "organic_store");
    // A tick while logged out keeps the maps for the next one.
    EXPECT_FALSE(session->UploadEvents());
    EXPECT_EQ(session->PendingEvents().at("Paypal_homepage"), 1);

    Pause();
    // Parked data is a plain object from name to value, unlike the lists used in an upload.
    EXPECT_EQ(PrefsUtil::ReadString(UserSessionCtrl::kEventsKey), R"({"Paypal_homepage":1})");
    EXPECT_EQ(PrefsUtil::ReadString(UserSessionCtrl::kStatusKey), R"({"sdkChannel":"organic_store"})");

    // The next run.
    session->Dispose();
    session = std::make_shared<UserSessionCtrl>();
    session->Init();
    // A new session starts empty; what was parked is picked up when the scene is shown and not in
    // Init.
    EXPECT_TRUE(session->PendingEvents().empty());
    LogIn(true);
    SceneShown();
    // The keys must be gone after a successful upload, or the next start would send the same
    // counts again.
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kEventsKey));
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kStatusKey));
    EXPECT_EQ(uploads, (std::vector<std::string>{R"({"status":[{"name":"sdkChannel","value":"organic_store"}]})",
                                                 R"({"session_time":0,"events":[{"e":"Paypal_homepage","times":1}]})"}));
}

// Covers the other way to fail: the player is logged in, yet the write itself is refused, and the
// events are parked just the same.
TEST_F(UserSessionCtrlTest, ARefusedUploadAtAPauseIsParkedAndAStoredTextOfAnotherShapeReadsAsEmpty) {
    UserSessionCtrl::SetMode(UserSessionCtrl::ReportMode::Collecting);
    LogIn(true);
    refuseUploads = true;
    UserSessionCtrl::LogUserEvent("PayPal_impression");
    Pause();
    EXPECT_EQ(PrefsUtil::ReadString(UserSessionCtrl::kEventsKey), R"({"PayPal_impression":1})");
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kStatusKey)) << "an empty map is not stored";

    // An array in the place of the expected object. It must read as no status at all, its key must
    // be removed, and the parked events next to it must still be sent.
    PrefsUtil::WriteString(UserSessionCtrl::kStatusKey, "[1,2]");
    refuseUploads = false;
    SceneShown();
    EXPECT_TRUE(session->PendingStatus().empty());
    EXPECT_FALSE(PrefsUtil::HasKey(UserSessionCtrl::kStatusKey));
    // One upload only: the unusable status text does not lead to an upload with an empty list.
    EXPECT_EQ(uploads, (std::vector<std::string>{R"({"session_time":0,"events":[{"e":"PayPal_impression","times":1}]})"}));
}

}  // namespace

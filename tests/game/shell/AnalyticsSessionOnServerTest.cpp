// A first start after installation played on a phone against the development
// peer: launched, logged in, shown, and a restart of the board paid with a
// rewarded video from the settings window. Every analytics call the phone's
// native layer receives is compared, in order, with what such a session must
// send; and the session's log holds no token, e-mail, phone number, device id
// or player id. An install channel kept from an earlier report goes to the
// analytics SDK as a user status when the game is entered.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PeerShellTest.h"
#include "engine/log/Log.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Clock.h"
#include "framework/app/LaunchFlow.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/ScriptRunner.h"
#include "platform/ChannelMgr.h"

namespace {

using namespace ProjectApp;

constexpr const char* kDeviceId = "device-of-the-session-test";

// The phone's clock: it starts at the real time and runs with the host's
// virtual clock, so the timed events measure frames, not the machine's speed.
class FollowingWallClock final : public engine::WallClock {
public:
    explicit FollowingWallClock(const engine::Host& host)
        : host_(host), startMillis_(engine::SystemWallClock().UnixMillis()) {}
    int64_t UnixMillis() const override {
        return startMillis_ + std::llround(static_cast<double>(host_.realtimeSinceStartup()) * 1000.0);
    }

private:
    const engine::Host& host_;
    int64_t startMillis_;
};

class AnalyticsSessionOnServerTest : public qxtest::PeerShellTest {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kFrameLimit = 60 * 120;
    static constexpr std::string_view kAppEventLine = "[AndroidChannel]FB统计 key:";
    static constexpr const char* kAppEventCall = "app event";

    AnalyticsSessionOnServerTest() {
        device = Device::Phone;
        host->app().platform = engine::Platform::Android;
        host->device().uniqueIdentifier = kDeviceId;
        host->SetWallClock(std::make_unique<FollowingWallClock>(*host));
        native = std::make_unique<engine::NativeLayer>(*host);
        harvest = host->AddFrameCallback(engine::FramePhase::EndOfFrame, [this] { Harvest(); });
        // On Android the channel keeps the app events in its log instead of
        // calling the native layer: each takes its place in the session's list
        // when its line is written.
        appEvents = engine::EngineLog::AddMainThreadListener([this](const engine::LogEntry& entry) {
            if (!entry.message.starts_with(kAppEventLine)) return;
            Harvest();
            sessionCalls.push_back({kAppEventCall, {entry.message.substr(kAppEventLine.size())}});
        });
    }
    ~AnalyticsSessionOnServerTest() override {
        engine::EngineLog::RemoveListener(appEvents);
        host->RemoveCallback(harvest);
        // The phone ends the game (the quit notice disposes every module)
        // while its native layer is still there.
        host->Quit();
        host->Step(0);
        native.reset();
    }

    // Moves the native layer's record of the latest calls into the session's
    // list. The record keeps a bounded number of calls; one that comes back
    // full may have dropped some, and the comparison would not be sound.
    void Harvest() {
        const std::vector<engine::NativeCall> calls = native->Calls();
        if (calls.size() >= engine::NativeLayer::kRecordedCalls)
            ADD_FAILURE() << "the native layer's record filled up between two looks";
        native->ClearCalls();
        for (const engine::NativeCall& call : calls) sessionCalls.push_back(call);
    }

    // The analytics calls of the session, one line each: the call's name and
    // its arguments. A positive elapsed time of a timed event (a number of
    // milliseconds that depends on the frames the login took) reads "<ms>".
    std::vector<std::string> AnalyticsLines() const {
        static const std::set<std::string> analytics = {"onEvent",       "onEventParam",  "onEventValue",
                                                        "logFbEvent",    "logUserStatus", "logUserEvent",
                                                        "logNormalForJson", "logAd"};
        const std::string prefix = std::string(engine::NativeLayer::kProductWord) + "_";
        std::vector<std::string> lines;
        for (const engine::NativeCall& call : sessionCalls) {
            if (call.name == kAppEventCall) {
                lines.push_back(call.name + " | " + engine::NativeArgText(call.args.at(0)));
                continue;
            }
            if (!call.name.starts_with(prefix)) continue;
            const std::string name = call.name.substr(prefix.size());
            if (!analytics.contains(name)) continue;
            std::string line = name;
            for (size_t i = 0; i < call.args.size(); ++i) {
                std::string text = engine::NativeArgText(call.args[i]);
                const bool elapsed = name == "onEventValue" && i == 1 && std::holds_alternative<int32_t>(call.args[i]) &&
                                     std::get<int32_t>(call.args[i]) > 0 && IsTimedEvent(call.args[0]);
                line += " | " + (elapsed ? std::string("<ms>") : text);
            }
            lines.push_back(line);
        }
        return lines;
    }
    static bool IsTimedEvent(const engine::NativeArg& key) {
        return engine::NativeArgText(key) != "dlld_framelaunch_0";
    }

    ScriptRunner::State Play(const std::string& text) {
        const ScriptParseResult parsed = PlayScripts::ParseScript(text);
        EXPECT_FALSE(parsed.error) << parsed.error->Text();
        ScriptRunOptions options;
        options.maxIdleWaitSeconds = 60;
        ScriptRunner runner(*host, parsed.script, std::move(options));
        for (int frame = 0; frame < kFrameLimit && runner.Update() == ScriptRunner::State::Running; ++frame)
            Frame(kFrameSeconds);
        error = runner.error();
        return runner.state();
    }

    std::unique_ptr<engine::NativeLayer> native;
    int harvest = 0;
    int appEvents = 0;
    std::vector<engine::NativeCall> sessionCalls;
    std::string error;
};

TEST_F(AnalyticsSessionOnServerTest, AFirstSessionSendsItsEventsInOrderAndLogsNothingPersonal) {
    StartGame(true);
    Harvest();
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
    // Past the first timed heartbeat (6 s after the socket opened) and its
    // answer, and far from the second (at 12 s): the session holds one round trip.
    Advance(7.0f);
    ASSERT_EQ(Play("tap-if-shown Highest/TutorialUI/btn_close\nwait 0.7\n"
                   "tap-if-shown FullScreen/SignInUI/btn_close\ntap-button-if-shown \"YES\"\nwait 0.7\n"
                   "tap Normal/TopBarUI/btn_settings\nexpect-screen GameSettingUI\n"
                   "tap Top/GameSettingUI/btn_restart\nwait 0.7\ntap-button \"YES\"\nwait 0.7\n"),
              ScriptRunner::State::Finished)
        << error;
    Harvest();

    // What the session must send, in order. The start-up's timed events are
    // begun at the main scene's entry and at its first scene message, and
    // each is ended by the step it measures; "login_succeed" by the login. A
    // first start after installation adds each start-up twin right after its
    // event; the channel's video events go out once, under the twin's name,
    // since the login model calls a first login day's first login new.
    // The game entry then applies the install channel (none is stored on a
    // fresh phone, so no status goes out), and the shown main scene reports
    // the gifts switch. "fb_mobile_activate_app" closes
    // the login, after the finished message has carried the start-up through
    // the player record's step.
    const std::vector<std::string> expected = {
        // entry: milliseconds since the application started, on a clock that has not run yet
        "onEventValue | dlld_framelaunch_0 | 0",
        "onEvent | init_loading_page",
        "onEventValue | dlld_connectlogin_1 | <ms>",
        // the login request goes out on the fastest endpoint, whose path is the
        // debug one: the phone's platform layer is a debug build
        "onEventParam | ws_best_url | " + server.url() + "/8056/",
        "onEventValue | networkavailable_connect_delay | <ms>",
        // the reply
        "onEventValue | login_succeed | <ms>",
        "onEventValue | new_user_login_succeed | <ms>",
        "onEventValue | dlld_preferencesinit_2 | <ms>",
        "onEventValue | dlld_configinit_3 | <ms>",
        "app event | fb_mobile_activate_app",
        "onEventValue | dlld_loadcomplete_4 | <ms>",
        // the game entry
        "onEventValue | loading_time | <ms>",
        "onEventValue | new_user_loading_time | <ms>",
        "onEvent | init_main_page",
        "onEvent | new_user_init_main_page",
        // the main scene shown: the gifts-switch report, with the peer's switch off
        // as this player's information has it, is the status and its event alone
        "logUserStatus | PayPal_turn_on | 0",
        "onEventParam | PayPal_turn_on | 0",
        "onEventValue | dlld_gamestart_5 | <ms>",
        // the heartbeat's timed round trip (the beat at the socket's open is not measured)
        "onEventValue | networkavailable_delay | <ms>",
        // the restart's video, reported under its ad scene
        "onEventParam | new_user_video_ad_play | INGAME_RESTART",
        // the board's paid restart is a prop video; the player's first video, on a board at 5
        "logNormalForJson | ostrival_common_event | "
        "{\"event_name\":\"quorlantix_rewarded_video\",\"properties\":{\"first\":true,\"user_level\":5,"
        "\"placement_name\":\"prop\"}}",
        "onEvent | new_user_video_ad_complete",
    };
    EXPECT_EQ(AnalyticsLines(), expected);

    // The session's log carries nothing that names the player or the phone.
    ASSERT_NE(ZendricCore::LaunchFlow::Account(), nullptr);
    const std::string uid = ZendricCore::LaunchFlow::Account()->uid;
    ASSERT_FALSE(uid.empty());
    // The player id as a whole word: a numeric id also occurs inside longer numbers.
    const std::regex playerId("(^|[^A-Za-z0-9])" + uid + "([^A-Za-z0-9]|$)");
    const std::regex email(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+\.[A-Za-z0-9.-]+)");
    const std::regex phone(R"((\+\d{7,})|(mobile"?\s*[:=]\s*"?\+?\d{5,}))", std::regex::icase);
    const std::regex token(R"(token"?\s*[:=]\s*"?[A-Za-z0-9_-]{6,})", std::regex::icase);
    for (const auto& line : log.Lines()) {
        const std::string& m = line.message;
        EXPECT_EQ(m.find(kDeviceId), std::string::npos) << "a device id in: " << m;
        EXPECT_FALSE(std::regex_search(m, playerId)) << "the player id in: " << m;
        EXPECT_EQ(m.find("headless-firebase-token"), std::string::npos) << "the push token in: " << m;
        EXPECT_FALSE(std::regex_search(m, email)) << "an e-mail address in: " << m;
        EXPECT_FALSE(std::regex_search(m, token)) << "a token in: " << m;
        EXPECT_FALSE(std::regex_search(m, phone)) << "a phone number in: " << m;
    }
}

TEST_F(AnalyticsSessionOnServerTest, AStoredInstallChannelIsAUserStatusAtTheGameEntry) {
    ZendricCore::PrefsUtil::WriteString(ZendricPlugin::ChannelMgr::kSdkChannelKey, "googleadwords_int");
    StartGame(true);
    Harvest();
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
    Harvest();
    const std::vector<std::string> lines = AnalyticsLines();
    const auto status = std::find(lines.begin(), lines.end(), "logUserStatus | sdkChannel | googleadwords_int");
    ASSERT_NE(status, lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), *status), 1);
    ASSERT_NE(status + 1, lines.end());
    EXPECT_EQ(*(status + 1), "onEventValue | loading_time | <ms>") << "reported as the game is entered";
}

}  // namespace

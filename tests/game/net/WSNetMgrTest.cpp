/*
 * Checks the connection manager from the address race to the delivery of messages. The race is
 * replaced by a connector that keeps the addresses and the result callback, so a test decides when
 * it is won or lost and then calls the handlers of the winning socket itself. Received text is
 * parsed at once and queued, and the dispatcher hands it to listeners on a later frame. Statuses
 * and application messages are recorded in one list, which makes their order part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "game/net/WSNetMgr.h"
#include "game/net/protocol/LoginMessages.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"
#include "WSNetTest.h"

using namespace ZendricCore;
using ProjectApp::WSNetMgr;
namespace Protocol = ProjectApp::Protocol;
using qxtest::WSNetMgrTest;

namespace {

// One record is used in both directions, so the test on personal values covers sending and
// receiving with the same fields.
struct SecretData {
    std::string email;
    std::string token;
    // Names the fields that take part in the JSON; a field added to the struct must be listed here
    // too.
    ZC_JSON_RECORD(SecretData, email, token);
};
QX_C2S_MESSAGE(C2S_secret, SecretData);
QX_S2C_MESSAGE(S2C_secret, SecretData);

}  // namespace


// The state a row is brought into before its trigger runs.
enum class From { Idle, Connecting, Connected };

// The events are those recorded from the trigger on, without those of reaching the starting state.
// The two flags are read after the trigger. Triggers are plain functions and not fixture members,
// so they reach only the public parts of the fixture.
struct TransitionRow {
    const char* name;
    From from;
    std::function<void(WSNetMgrTest&)> trigger;
    std::vector<std::string> events;
    bool connecting;
    bool connected;
};

class WSNetMgrTransitionTest : public WSNetMgrTest, public ::testing::WithParamInterface<TransitionRow> {};

namespace {
// Shared by three rows: the same call does nothing while racing, starts a race from idle, and
// closes the old socket first when connected.
void ConnectAgain(WSNetMgrTest&) { WSNetMgr::Instance().Connect(); }
// Goes in through the channel message and then runs a frame, so that handling put off to the next
// frame is included.
void NetworkLost(WSNetMgrTest& t) {
    ChannelDispatcher::Instance()->Dispatch(ChannelRawMsg::NetDisconnected, Payload(false));
    t.NextFrame();
}
}  // namespace

// Order matters in each list. Connecting while connected first reports the old socket as Closed
// and Close, then the new race with None, Connecting and ConnectStart, and ends connecting but not
// connected. A socket error closes in the same way and adds Exception and Error after it. In the
// lost race the callback is moved out before it is called, so the fixture's slot is free if a new
// race starts from inside the call.
const TransitionRow kTransitions[] = {
    {"NoNetwork", From::Idle, [](WSNetMgrTest& t) { t.networkUp = false; WSNetMgr::Instance().Connect(); },
     {"NoNetwork"}, false, false},
    {"ConnectWhileConnecting", From::Connecting, ConnectAgain, {}, true, false},
    {"ConnectFromIdle", From::Idle, ConnectAgain, {"None", "Connecting", "ConnectStart"}, true, false},
    {"ConnectWhileConnected", From::Connected, ConnectAgain,
     {"Closed", "Close", "None", "Connecting", "ConnectStart"}, true, false},
    {"RaceLost", From::Connecting, [](WSNetMgrTest& t) { auto result = std::move(t.pendingResult); result(nullptr); },
     {"Exception"}, false, false},
    {"RaceWon", From::Connecting, [](WSNetMgrTest& t) { t.Win(); }, {"Connected", "Connected", "onOpen", "Open"},
     false, true},
    {"LoginSent", From::Connected, [](WSNetMgrTest&) { WSNetMgr::Instance().SetLoginStatus(LoginStatus::Logining); },
     {"Logining"}, false, true},
    {"ParseFailureBeforeSceneShown", From::Connected,
     [](WSNetMgrTest&) { WSNetMgr::Instance().ReceiveProtoMsg(std::string("{broken")); },
     {"PreferencesParseError", "ParseError"}, false, true},
    {"ConfigParseFailure", From::Idle, [](WSNetMgrTest&) { LoginStatusHook::Set(LoginStatus::ConfigParseError); },
     {"ConfigParseError"}, false, false},
    {"Close", From::Connected, [](WSNetMgrTest&) { WSNetMgr::Instance().Close(); }, {"Closed", "Close"}, false, false},
    {"CurrentSocketClosed", From::Connected,
     [](WSNetMgrTest& t) { auto cb = t.current->OnClosed; cb(t.current, 1000, "bye"); }, {"Closed", "Close"}, false,
     false},
    {"NetworkLostAfterConnect", From::Connected, NetworkLost, {"Closed", "Close"}, false, false},
    {"NetworkLostBeforeConnect", From::Idle, NetworkLost, {}, false, false},
    {"CurrentSocketError", From::Connected,
     [](WSNetMgrTest& t) { auto cb = t.current->OnError; cb(t.current, "reset"); },
     {"Closed", "Close", "Exception", "Error"}, false, false},
};

TEST_P(WSNetMgrTransitionTest, SetsTheStatusesAndFlagsOfItsRow) {
    const TransitionRow& row = GetParam();
    // The action passed here is what puts onOpen into the list of the RaceWon row, after both
    // Connected entries and before Open.
    if (row.from == From::Connecting) net().Connect([this] { events.push_back("onOpen"); });
    if (row.from == From::Connected) current = ConnectAndWin();
    // Drops what was recorded on the way to the starting state.
    events.clear();
    row.trigger(*this);
    EXPECT_EQ(events, row.events);
    EXPECT_EQ(net().isConnecting(), row.connecting);
    EXPECT_EQ(net().isConnected(), row.connected);
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, WSNetMgrTransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WSNetMgrTest, ASecondConnectWhileRacingKeepsTheFirstOnOpenAction) {
    std::vector<std::string> ran;
    EXPECT_TRUE(net().Connect([&] { ran.push_back("first"); }));
    // False means that no new race was started; the second action is dropped and not kept for a
    // later one.
    EXPECT_FALSE(net().Connect([&] { ran.push_back("second"); }));
    Win();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
}

TEST_F(WSNetMgrTest, AReplacedSocketIsDisposedAndNothingOfItStays) {
    WSChannel* first = ConnectAndWin();
    // The old socket is disposed as soon as the new race starts and not when it is won, so there
    // is no current socket in between.
    net().Connect();
    ASSERT_EQ(disposed.size(), 1u);
    EXPECT_EQ(disposed[0], first);
    EXPECT_EQ(net().webSocket(), nullptr);
    WSChannel* second = Win();
    EXPECT_EQ(net().webSocket(), second);
}

TEST_F(WSNetMgrTest, ALostRaceNamesTheAddressesThatCouldNotBeReachedUntilARaceIsWon) {
    EXPECT_EQ(net().UnreachableText(), "");
    ASSERT_TRUE(net().Connect());
    // The callback is moved out of the fixture before the call, since the slot is filled again by
    // the next Connect.
    auto lost = std::move(pendingResult);
    lost(nullptr);
    const std::string words = "cannot reach the game server at wss://one.example/, wss://two.example/";
    EXPECT_EQ(net().UnreachableText(), words);
    // The warning carries the same words as the text for the player, and a lost race logs it once
    // and not once per address.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[WSNetMgr]" + words), 1);

    ASSERT_TRUE(net().Connect());
    EXPECT_EQ(net().UnreachableText(), words) << "a new race alone changes nothing yet";
    Win();
    EXPECT_EQ(net().UnreachableText(), "");
}

TEST_F(WSNetMgrTest, DisposeClosesTheSocket) {
    WSChannel* channel = ConnectAndWin();
    net().Dispose();
    ASSERT_EQ(disposed.size(), 1u);
    EXPECT_EQ(disposed[0], channel);
}

TEST_F(WSNetMgrTest, RegistrationKeepsTheFirstTypeOfAName) {
    // The name already has a type, so this second registration must change nothing. The cast below
    // proves it by the type of the object that was built.
    net().RegisterS2C<Protocol::S2C_except>("S2C_heartbeat");
    std::vector<std::shared_ptr<BaseS2CJsonProto>> got;
    WSNetDispatcher::Instance()->AddListener("S2C_heartbeat", [&](const WSNetDispatcher::Message& m) { got.push_back(m); });
    ConnectAndWin();
    net().ReceiveProtoMsg(std::string(R"({"type":"S2C_heartbeat","data":{"time":5}})"));
    Frame();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(dynamic_cast<Protocol::S2C_heartbeat*>(got[0].get()), nullptr);
}

TEST_F(WSNetMgrTest, AtMostTenMessagesAreDeliveredAFrameInArrivalOrder) {
    std::vector<int> times;
    WSNetDispatcher::Instance()->AddListener("S2C_heartbeat", [&](const WSNetDispatcher::Message& m) {
        times.push_back(static_cast<Protocol::S2C_heartbeat&>(*m).data->time);
    });
    WSChannel* channel = ConnectAndWin();
    for (int i = 1; i <= 12; ++i) {
        // The handler is copied before the call, so it stays valid whatever the call does to the
        // channel.
        auto cb = channel->OnText;
        cb(channel, R"({"type":"S2C_heartbeat","data":{"time":)" + std::to_string(i) + "}}");
    }
    // Receiving only queues. Listeners run during a frame: ten of the twelve messages in the
    // first, the other two in the second.
    EXPECT_TRUE(times.empty());
    Frame();
    EXPECT_EQ(times, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Frame();
    EXPECT_EQ(times, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(WSNetMgrTest, BinaryFramesOfEachKindAreDeliveredWithTheirTextUnchanged) {
    // The extra field is unknown to the message type. It would be lost if the text were written
    // anew from the parsed data, so its presence shows that the received text itself is kept.
    const std::string json = R"({"type":"S2C_heartbeat","data":{"time":77},"extra":1})";
    std::vector<std::string> raw;
    WSNetDispatcher::Instance()->AddListener("S2C_heartbeat", [&](const WSNetDispatcher::Message& m) { raw.push_back(m->GetJson()); });
    WSChannel* channel = ConnectAndWin();
    const std::optional<std::vector<uint8_t>> lz4 = JsonEncryptUtil::BuildLz4Frame(json);
    ASSERT_TRUE(lz4);
    auto cb = channel->OnBinary;
    cb(channel, JsonEncryptUtil::BuildPlainFrame(json));
    cb(channel, *lz4);
    Frame();
    EXPECT_EQ(raw, (std::vector<std::string>{json, json}));
}

TEST_F(WSNetMgrTest, ACorruptLz4FrameIsReportedAndTheSocketStaysOpen) {
    WSChannel* channel = ConnectAndWin();
    std::vector<uint8_t> frame = *JsonEncryptUtil::BuildLz4Frame(R"({"type":"S2C_heartbeat","data":{"time":1}})");
    // The first five bytes stay as they were built, and everything behind them is overwritten.
    for (size_t i = 5; i < frame.size(); ++i) frame[i] = 0xFF;
    events.clear();
    auto cb = channel->OnBinary;
    cb(channel, frame);
    EXPECT_EQ(events, (std::vector<std::string>{"PreferencesParseError", "ParseError"}));
    // Nothing of the bad frame is queued, and the connection is kept: one unreadable message is no
    // reason to log in again.
    EXPECT_EQ(WSNetDispatcher::Instance()->QueuedCount(), 0u);
    EXPECT_EQ(net().webSocket(), channel);
    EXPECT_TRUE(net().isConnected());

    // Once the scene is shown a bad frame is only logged.
    AppRunFlags::IsStartUpDone = true;
    events.clear();
    cb(channel, frame);
    EXPECT_TRUE(events.empty());
}

// An unknown type is not a parse failure: no status is set, and the one trace is the warning with
// the type's name.
TEST_F(WSNetMgrTest, AnUnregisteredTypeIsDroppedWithAWarning) {
    WSChannel* channel = ConnectAndWin();
    events.clear();
    auto cb = channel->OnText;
    cb(channel, R"({"type":"S2C_nobody","data":{}})");
    EXPECT_EQ(WSNetDispatcher::Instance()->QueuedCount(), 0u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[WSNetMgr]ReceiveProtoMsg: S2C_nobody No Registered Message"), 1);
}

// Each text is parsed once; its envelope decides between a delivered message,
// a dropped one and a parse failure.
TEST_F(WSNetMgrTest, TheEnvelopeDecidesBetweenDeliveredDroppedAndFailed) {
    // Tells three outcomes apart: one message queued, nothing queued without an error, and nothing
    // queued with both parse statuses. A missing or null type is merely dropped, while a type that
    // is a number fails.
    struct Case {
        const char* text;
        size_t queued;
        bool parseError;
    };
    const Case cases[] = {
        {R"({"type":"S2C_heartbeat","err":"","data":{"time":1}})", 1, false},
        {R"({"data":{"time":1}})", 0, false},                      // no type: none registered
        {R"({"type":null,"data":{"time":1}})", 0, false},
        {R"({"type":7,"data":{"time":1}})", 0, true},              // a type that is no text
        {R"([{"type":"S2C_heartbeat"}])", 0, true},                // not an object
        {R"({"type":"S2C_heartbeat","data":{"time":"x"}})", 0, true},  // does not fit the record
        {R"({"type":"S2C_heartbeat","err":5})", 0, true},
        {R"({"type":"S2C_heartbeat",)", 0, true},                  // not JSON
    };
    WSChannel* channel = ConnectAndWin();
    auto cb = channel->OnText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        events.clear();
        cb(channel, c.text);
        EXPECT_EQ(WSNetDispatcher::Instance()->QueuedCount(), c.queued);
        const std::vector<std::string> failed{"PreferencesParseError", "ParseError"};
        EXPECT_EQ(events, c.parseError ? failed : std::vector<std::string>());
        // Empties the queue, so that the count of the next row does not include the message queued
        // by this one.
        Frame();
    }
}

TEST_F(WSNetMgrTest, SendNeedsLoginAndARegisteredNameWhileImmediateSendNeedsNoLogin) {
    Protocol::C2S_heartbeat beat;
    EXPECT_FALSE(net().ImmediateSend(beat));  // no socket yet
    EXPECT_TRUE(log.Contains("[WSNetMgr]Can't ImmediateSend: C2S_heartbeat | Param: webSocket != null:"));
    ConnectAndWin();
    EXPECT_FALSE(net().Send(beat));  // not logged in
    const std::vector<engine::LogEntry> lines = log.Lines();
    // Compares the whole line, trailing space included, so a line that went on with the message's
    // content would not be counted.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogEntry& line) {
                                return line.message == "[WSNetMgr]Can't Send: C2S_heartbeat ";
                            }),
              1);
    // The same message that Send has just refused goes out here, because a socket is all that the
    // immediate way asks for.
    EXPECT_TRUE(net().ImmediateSend(beat));
    AppRunFlags::SetLoggedIn(true);
    EXPECT_TRUE(net().Send(beat));
    EXPECT_EQ(log.Count(engine::LogType::Info, "[WSNetMgr]Send: C2S_heartbeat"), 1);

    // The login is in place by now, so the missing registration alone makes this fail.
    Protocol::C2S_info unregistered;
    EXPECT_FALSE(net().Send(unregistered));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[WSNetMgr]Send: C2S_info No Registered Message"), 1);
    // Still logged in and with a registered message: a lost network is enough to refuse.
    networkUp = false;
    EXPECT_FALSE(net().Send(beat));
}

// Feature code sends through the message itself, which goes the way of Send.
TEST_F(WSNetMgrTest, AMessageSendsItselfOnTheLoggedInConnectionOnly) {
    Protocol::C2S_heartbeat beat;
    ConnectAndWin();
    EXPECT_FALSE(beat.Send());  // not logged in
    AppRunFlags::SetLoggedIn(true);
    EXPECT_TRUE(beat.Send());
    // Afterwards the message finds no connection to go through, which is logged in other words
    // than the refusal before the login.
    net().Dispose();
    EXPECT_FALSE(beat.Send());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[ProtoJson]Send C2S_heartbeat: no connection"), 1);
}

namespace {
// Overrides just the debug answer and takes the rest from the base channel.
class DebugAnswerChannel : public ZendricPlugin::BaseChannel {
public:
    explicit DebugAnswerChannel(bool debug) : debug_(debug) {}
    bool debug() override { return debug_; }

private:
    bool debug_;
};
}  // namespace

TEST_F(WSNetMgrTest, TheEndpointPathFollowsTheChannelsDebugFlagAndIsFixedForTheRun) {
    struct Case {
        bool debug;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {true, {"wss://one.example//8056/", "wss://two.example//8056/"}},
        {false, {"wss://one.example//8006/", "wss://two.example//8006/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debug);
        // The channel must be in place before the first Connect, as the addresses are built from
        // its flag then.
        ZendricPlugin::Channel::Init(std::make_unique<DebugAnswerChannel>(c.debug));
        net().Connect();
        EXPECT_EQ(raceUrls, c.urls);
        EXPECT_EQ(net().CurrentUrl(), c.urls[0]);
        EXPECT_TRUE(net().IsTextMode());
        // A later change of the flag leaves the list as it was.
        ZendricPlugin::Channel::Init(std::make_unique<DebugAnswerChannel>(!c.debug));
        // A race is still open at this point and would make the next Connect do nothing, so it is
        // closed first.
        net().Close();
        net().Connect();
        EXPECT_EQ(raceUrls, c.urls);
        // Disposing also ends the fixed address list, which is why the second row can get other
        // addresses from the same manager.
        net().Dispose();
        ZendricPlugin::Channel::Dispose();
        // The connector is set again after Dispose, so that the next row's race is caught here as
        // well.
        net().SetEndpointConnector([this](const std::vector<std::string>& urls, WSNetMgr::ConnectResult result) {
            raceUrls = urls;
            pendingResult = std::move(result);
        });
    }
}

TEST_F(WSNetMgrTest, NoPersonalValueReachesTheLog) {
    // Registered by hand, as these types exist only in this test; without it the incoming text
    // would be dropped before its data is parsed.
    net().RegisterC2S<C2S_secret>("C2S_secret");
    net().RegisterS2C<S2C_secret>("S2C_secret");
    // The listener does nothing, but it gives the message someone to be delivered to, so logging
    // on delivery is covered too.
    WSNetDispatcher::Instance()->AddListener("S2C_secret", [](const WSNetDispatcher::Message&) {});
    WSChannel* channel = ConnectAndWin();
    C2S_secret out;
    out.data = SecretData{"player@example.com", "tok_9f8e7d6c5b4a39281706f5e4d3c2b1a0"};
    EXPECT_TRUE(net().ImmediateSend(out));
    const std::string secretJson =
        R"({"type":"S2C_secret","data":{"email":"player@example.com","token":"tok_9f8e7d6c5b4a39281706f5e4d3c2b1a0"}})";
    auto text = channel->OnText;
    // Three texts take three paths: one is delivered, one has an unregistered type, and one does
    // not fit its record because its email is a number. Each path logs in its own way, and none
    // may quote the content.
    text(channel, secretJson);
    text(channel, R"({"type":"S2C_other","data":{"email":"player@example.com"}})");
    text(channel, R"({"type":"S2C_secret","data":{"email":5,"token":"player@example.com"}})");
    Frame();
    // An empty log would let the search below pass without checking a line.
    ASSERT_GT(log.Lines().size(), 0u);
    for (const engine::LogEntry& line : log.Lines()) {
        EXPECT_EQ(line.message.find("player@example.com"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("tok_9f8e7d6c5b4a39281706f5e4d3c2b1a0"), std::string::npos) << line.message;
    }
}

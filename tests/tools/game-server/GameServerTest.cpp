/*
 * Tests the development peer over real TLS connections, and at a lower level by handing request
 * texts straight to its answers object. The fixture starts a server on a temporary data folder.
 * The network tests log a client in, send requests and read the replies in order, so a missing or
 * extra frame shows as a wrong type at a later read. Restarting on the same folder is what carries
 * certificates and accounts from one server to the next. The tests on the answers object need no
 * socket and give it a clock of their own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "PeerClient.h"
#include "PeerRequests.h"
#include "framework/util/bytes/CompressUtil.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/crypto/Md5Util.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "game/net/protocol/ProtocolCatalogue.h"
#include "game/net/protocol/ServerTimerMessages.h"
#include "support/OpenSockets.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServer.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"

using namespace ProjectApp::Protocol;
using ProjectTools::GameServer;
using ProjectTools::GameServerOptions;
using ProjectTools::ReplyFault;
using ProjectTools::ReplyFraming;
using ZendricCore::JsonEncryptUtil;
using ZendricCore::JsonValue;
using qxtest::LoginOf;
using qxtest::PeerClient;
using qxtest::TypeOf;

namespace {

// The empty braces stand for the end-of-stream iterator, so the whole file is taken byte for byte.
// A file that cannot be opened gives an empty string and no error, so a caller has to tell absence
// by looking at the content.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The message the frame's text holds, read like the client reads it.
template <typename Message>
std::optional<Message> As(const PeerClient::Frame& frame) {
    // A frame that did not arrive gives nullopt, just like a text that does not read as Message,
    // so one check on the result covers both.
    if (!frame.received) return std::nullopt;
    return ProtoJson::Read<Message>(frame.data);
}

// googletest builds a new fixture object for each test, so no test sees the accounts or
// certificates of another.
class GameServerTest : public ::testing::Test {
protected:
    GameServerTest() { server = MakeServer(); }

    // Uses the same data folder at each call, so a call after a Stop finds what the previous
    // server left there. The caller must stop the old server first: in `server = MakeServer()` the
    // new one is started before the assignment destroys the old one.
    std::unique_ptr<GameServer> MakeServer() {
        GameServerOptions options;
        options.dataFolder = temp.path() / "data";
        auto made = std::make_unique<GameServer>(options);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. A failed start is recorded and the server is still handed
        // back.
        EXPECT_TRUE(made->Start());
        return made;
    }
    // Asked of the current server at each use, since a restarted server may listen on another
    // port. A number kept from before a restart must not be used again.
    uint16_t port() const { return server->ports().at(0); }

    // A connected client that has logged in as `deviceId`; the reply is kept.
    std::unique_ptr<PeerClient> LoggedIn(const std::string& deviceId, std::optional<S2C_reg_login>* reply = nullptr) {
        // The login reply is read here, so the first frame the caller reads belongs to the
        // caller's own request. A failure on the way is recorded but the client is returned all
        // the same.
        auto client = std::make_unique<PeerClient>();
        EXPECT_TRUE(client->Connect(port(), server->caFile()));
        EXPECT_TRUE(client->SendText(ProtoJson::Write(LoginOf(deviceId))));
        auto got = As<S2C_reg_login>(client->Read());
        EXPECT_TRUE(got && got->data && got->data->uid) << "no login reply";
        if (reply) *reply = std::move(got);
        return client;
    }

    // Declared before the server, so it is destroyed after it: the folder is still there while the
    // server shuts down.
    qxtest::TempDir temp;
    std::unique_ptr<GameServer> server;
};

// The files are read before and after a restart on the same folder. Equal bytes show that the
// second start took the existing authority and certificate and made no new ones.
TEST_F(GameServerTest, TheAuthorityIsMadeOnceWithAPrivateKeyAndReusedByTheNextStart) {
    const auto folder = temp.path() / "data";
    const std::string ca = ReadFile(folder / "ca.pem");
    const std::string serverCert = ReadFile(folder / "server.pem");
    ASSERT_NE(ca.find("BEGIN CERTIFICATE"), std::string::npos);
    for (const char* key : {"ca-key.pem", "server-key.pem"}) {
        struct stat info {};
        ASSERT_EQ(::stat((folder / key).c_str(), &info), 0) << key;
        // The mask drops the file type bits that stat puts in the same field: a regular file with
        // mode 0100600 gives 0600, which is read and write for the owner and nothing for group or
        // others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << key;
    }
    // Stopped before MakeServer runs, so two servers do not work on one folder at the same time.
    server->Stop();
    server = MakeServer();
    EXPECT_EQ(ReadFile(folder / "ca.pem"), ca);
    EXPECT_EQ(ReadFile(folder / "server.pem"), serverCert);
    // The kept certificate still serves: a client trusting only that authority gets in.
    PeerClient client;
    EXPECT_TRUE(client.Connect(port(), folder / "ca.pem"));
}

// The stranger is started on a folder of its own so that it has an authority of its own. The
// client then connects to the fixture's port while trusting the stranger's certificate, so the
// port is reachable and the trust is what differs from the other tests.
TEST_F(GameServerTest, AClientTrustingAnotherAuthorityIsRefused) {
    qxtest::TempDir other;
    GameServerOptions options;
    options.dataFolder = other.path();
    GameServer stranger(options);
    ASSERT_TRUE(stranger.Start());
    PeerClient client;
    EXPECT_FALSE(client.Connect(port(), stranger.caFile()));
}

// Status 101 is HTTP's switch to the WebSocket protocol, 404 a path that is not served. Two game
// paths are accepted, also with a doubled leading slash; a neighbouring number and the bare root
// are not.
TEST_F(GameServerTest, OnlyTheGamePathsAreUpgraded) {
    EXPECT_EQ(PeerClient::UpgradeStatus(port(), server->caFile(), "/8006/"), 101);
    EXPECT_EQ(PeerClient::UpgradeStatus(port(), server->caFile(), "/8056/"), 101);
    EXPECT_EQ(PeerClient::UpgradeStatus(port(), server->caFile(), "//8006/"), 101);  // a base URL ending in "/"
    EXPECT_EQ(PeerClient::UpgradeStatus(port(), server->caFile(), "/8007/"), 404);
    EXPECT_EQ(PeerClient::UpgradeStatus(port(), server->caFile(), "/"), 404);
}

// A reply written in pieces (TLS records, the frame header) must not wait for
// the client's delayed acknowledgement.
TEST_F(GameServerTest, AcceptedConnectionsSendWithoutDelay) {
    PeerClient first;
    PeerClient second;
    ASSERT_TRUE(first.Connect(port(), server->caFile()));
    ASSERT_TRUE(second.Connect(port(), server->caFile()));
    // The server runs in the test's own process, so its accepted sockets are among this process's
    // descriptors. The clients' ends have this port as their remote port, not their local one,
    // which leaves one descriptor per connection: two here.
    const std::vector<int> accepted = qxtest::SocketsWithLocalPort(port());
    ASSERT_EQ(accepted.size(), 2u) << "the peer's ends of the two connections";
    for (const int fd : accepted) EXPECT_TRUE(qxtest::SendsWithoutDelay(fd)) << "descriptor " << fd;
}

// Follows one account through registration, two uploads, a restart of the server, a second login
// and a reconnect, then compares it with the account of another device.
TEST_F(GameServerTest, ASecondLoginOfTheDeviceReturnsItsAccountAndWhatItUploaded) {
    std::optional<S2C_reg_login> first;
    {
        // The inner block ends the first client's life before the server is stopped. Only the
        // login reply in `first` outlives it, for the comparisons below.
        auto client = LoggedIn("device-A-1234", &first);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->data->type, "reg");
        EXPECT_TRUE(first->err.empty());
        EXPECT_GT(first->data->now, 0);
        EXPECT_TRUE(first->data->conf);
        EXPECT_TRUE(first->data->conf_hash);
        EXPECT_TRUE(first->data->daily_sign_in);

        C2S_preferences prefs;
        // The data is optional in the message, so emplace creates the map before a key is set.
        // Parse gives an optional as well, which may be dereferenced here because the literal is
        // valid JSON.
        prefs.data.emplace()["level"] = *JsonValue::Parse("7");
        ASSERT_TRUE(client->SendText(ProtoJson::Write(prefs)));
        auto saved = As<S2C_preferences>(client->Read());
        ASSERT_TRUE(saved && saved->data);
        EXPECT_EQ(saved->data->at("level").GetInt64(), 7);
        // Asked for, the record comes back as it was stored.
        ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_get_preference())));
        auto asked = As<S2C_get_preference>(client->Read());
        ASSERT_TRUE(asked && asked->data);
        EXPECT_EQ(asked->data->preferences.Find("level").GetInt64(), 7);

        C2S_game_data game;
        game.data.emplace()["board"] = *JsonValue::Parse("[1,2,3]");
        ASSERT_TRUE(client->SendText(ProtoJson::Write(game)));
        // The upload has no reply; the next reply shows it was handled first.
        ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_heartbeat())));
        // Reading the heartbeat's reply also makes sure that the upload has been handled before
        // the client goes away and the server stops.
        EXPECT_TRUE(As<S2C_heartbeat>(client->Read()));
    }

    // Across a restart of the server too.
    server->Stop();
    server = MakeServer();
    C2S_reg_login again = LoginOf("device-A-1234");
    // Sends back the hash received at the first login. This is what lets the reply below leave the
    // configuration out; the hash itself still comes back.
    again.data->conf_hash = first->data->conf_hash;
    PeerClient client;
    ASSERT_TRUE(client.Connect(port(), server->caFile()));
    ASSERT_TRUE(client.SendText(ProtoJson::Write(again)));
    auto second = As<S2C_reg_login>(client.Read());
    ASSERT_TRUE(second && second->data);
    EXPECT_EQ(second->data->uid, first->data->uid);
    EXPECT_EQ(second->data->type, "login");
    // One for the registration and one for this login. The first was counted before the restart,
    // so the number has to come from the file.
    EXPECT_EQ(second->data->login_cnt, 2);
    EXPECT_EQ(second->data->preferences.Find("level").GetInt64(), 7);
    EXPECT_EQ(second->data->game_data.Find("board").Dump(), "[1,2,3]");
    // The client holds that configuration already.
    EXPECT_FALSE(second->data->conf);
    EXPECT_EQ(second->data->conf_hash, first->data->conf_hash);
    // A reconnect within that run is no new start: the count stays.
    again.data->relogin = true;
    // Sent on the connection that is already logged in: a repeated login there is answered like a
    // first one, with the whole login reply.
    ASSERT_TRUE(client.SendText(ProtoJson::Write(again)));
    auto reconnect = As<S2C_reg_login>(client.Read());
    ASSERT_TRUE(reconnect && reconnect->data);
    EXPECT_EQ(reconnect->data->login_cnt, 2);

    std::optional<S2C_reg_login> other;
    // Another device gets another uid and empty preferences, so the records uploaded above belong
    // to the account and not to the server as a whole.
    auto stranger = LoggedIn("device-B-5678", &other);
    ASSERT_TRUE(other);
    EXPECT_NE(other->data->uid, first->data->uid);
    EXPECT_EQ(other->data->preferences.Dump(), "{}");

    // The store keeps a hash of the device id, never the id.
    server->Stop();
    const std::string store = ReadFile(temp.path() / "data" / "game-server.sqlite");
    // Checked before the search, because the text of a file that could not be read is empty and
    // would contain no device id either.
    ASSERT_FALSE(store.empty());
    EXPECT_EQ(store.find("device-A-1234"), std::string::npos);
}

// All requests go over one connection. An answer to each of them shows that neither a request
// before the login nor a bad text makes the peer hang up.
TEST_F(GameServerTest, RequestsBeforeALoginAreAnsweredUnloggedAndBadTextsWithAnError) {
    PeerClient client;
    ASSERT_TRUE(client.Connect(port(), server->caFile()));
    C2S_info info;
    info.data.emplace().fields = {"basic"};
    ASSERT_TRUE(client.SendText(ProtoJson::Write(info)));
    EXPECT_TRUE(As<S2C_unlogined>(client.Read()));
    // Three ways to be unreadable: a text that is not JSON, a well-formed message of an unknown
    // type, and a known type with a field value that does not fit. All three get the same error.
    for (const std::string bad : {"not json", R"({"type":"C2S_nothing","data":null})",
                                  R"({"type":"C2S_reg_login","data":{"ver_code":"seven"}})"}) {
        ASSERT_TRUE(client.SendText(bad));
        auto reply = As<S2C_except>(client.Read());
        ASSERT_TRUE(reply) << bad;
        EXPECT_EQ(reply->err, "BAD REQUEST") << bad;
    }
    // The heartbeat needs no login.
    ASSERT_TRUE(client.SendText(ProtoJson::Write(C2S_heartbeat())));
    auto beat = As<S2C_heartbeat>(client.Read());
    ASSERT_TRUE(beat && beat->data);
    EXPECT_GT(beat->data->time, 0);
}

// Runs three small sequences on one session, where a later reply depends on what an earlier
// request left behind: credit, then a timer, then a verification code.
TEST_F(GameServerTest, BalancesTimersAndVerificationKeepTheirState) {
    std::optional<S2C_reg_login> login;
    auto client = LoggedIn("device-C", &login);
    // Sends one request and reads one frame, so it suits requests that get exactly one reply. A
    // second frame would be taken for the answer to the next request.
    auto roundTrip = [&](const auto& request) {
        EXPECT_TRUE(client->SendText(ProtoJson::Write(request)));
        return client->Read();
    };

    C2S_update_credit credit;
    credit.data.emplace().change = 50;
    auto added = As<S2C_update_credit>(roundTrip(credit));
    ASSERT_TRUE(added && added->data);
    EXPECT_EQ(added->data->credit, 50);
    // From 50, a change of -80 would leave -30, so it is refused. The basic section read next
    // still says 50: a refused change takes nothing, not even the part that was there.
    credit.data->change = -80;
    auto refused = As<S2C_update_credit>(roundTrip(credit));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->err, "NOT ENOUGH CREDIT");
    C2S_info info;
    info.data.emplace().fields = {"basic"};
    auto sections = As<S2C_info>(roundTrip(info));
    ASSERT_TRUE(sections && sections->data && sections->data->basic);
    EXPECT_EQ(sections->data->basic->credit, 50);
    // Only the basic section was asked for, so the personal one must be absent from the reply.
    EXPECT_FALSE(sections->data->personal);

    C2S_timer_add timer;
    timer.data->id = "chest";
    timer.data->timeout = 3600;
    timer.data->data.emplace().tag = "FreeChest";
    auto count = As<S2C_timer_add>(roundTrip(timer));
    ASSERT_TRUE(count && count->data);
    // The count in the reply is the one after the change: 1 once the timer is added, 0 after it is
    // deleted below.
    EXPECT_EQ(count->data->timer_cnt, 1);
    auto synced = As<S2C_timer_sync>(roundTrip(C2S_timer_sync()));
    ASSERT_TRUE(synced && synced->data && synced->data->timers);
    ASSERT_EQ(synced->data->timers->size(), 1u);
    EXPECT_EQ(synced->data->timers->at(0).id, "chest");
    EXPECT_EQ(synced->data->timers->at(0).timeout, 3600);
    ASSERT_TRUE(synced->data->timers->at(0).data);
    EXPECT_EQ(synced->data->timers->at(0).data->tag, "FreeChest");
    C2S_timer_del del;
    del.data->ids = std::vector<std::string>{"chest"};
    auto left = As<S2C_timer_del>(roundTrip(del));
    ASSERT_TRUE(left && left->data);
    EXPECT_EQ(left->data->timer_cnt, 0);

    C2S_verify_code verify;
    // The code is the right one from the start. The same request is sent twice, refused before a
    // code was asked for and accepted after, so the session's earlier requests decide the outcome.
    // Taking the constant from the peer keeps the test in step with it.
    verify.data.emplace().code = std::string(ProjectTools::GameServerAnswers::kVerifyCode);
    verify.data->phone_number = "+10000000000";  // the number the code is asked for below
    auto early = As<S2C_verify_code>(roundTrip(verify));  // no code was asked for
    ASSERT_TRUE(early);
    EXPECT_EQ(early->err, "WRONG CODE");
    C2S_get_verify_code ask;
    ask.data.emplace().phone_number = "+10000000000";
    auto sent = As<S2C_get_verify_code>(roundTrip(ask));
    ASSERT_TRUE(sent && sent->data);
    EXPECT_EQ(sent->data->status, 200);
    auto verified = As<S2C_verify_code>(roundTrip(verify));
    ASSERT_TRUE(verified && verified->data);
    EXPECT_TRUE(verified->err.empty());
    EXPECT_EQ(verified->data->status, 200);
}

// Walks the protocol's catalogue, so a message added there is covered without a change here. All
// messages share one session and one connection, so the frames of one must be read to the end
// before the next is sent.
TEST_F(GameServerTest, EveryClientMessageWithACounterpartIsAnsweredWithIt) {
    auto client = LoggedIn("device-D");
    ProtocolCatalogue::ForEachClientMessage([&](std::string_view name, auto type) {
        using Message = typename decltype(type)::type;
        // LoggedIn has sent the login already. This return leaves the lambda for one message; the
        // walk goes on with the next.
        if (name == "C2S_reg_login") return;
        // Cuts the four characters of the prefix: "C2S_info" becomes "info" and then "S2C_info",
        // which is looked up among the server's message names.
        const std::string counterpart = "S2C_" + std::string(name.substr(4));
        const bool answered =
            std::find(ProtocolCatalogue::serverNames.begin(), ProtocolCatalogue::serverNames.end(), counterpart) !=
            ProtocolCatalogue::serverNames.end();
        // A request with its default values. It may well be answered with an error text, so only
        // the type of the reply is compared.
        Message request;
        ASSERT_TRUE(client->SendText(ProtoJson::Write(request)));
        // Messages without an answer are followed by a heartbeat, whose reply comes next.
        if (!answered) {
            ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_heartbeat())));
        }
        const auto frame = client->Read();
        ASSERT_TRUE(frame.received) << name;
        // With a counterpart, that type is expected. Without one, the heartbeat's reply comes
        // first, except after C2S_game_finish, which has no counterpart by name but is answered
        // with S2C_game_award_times.
        const std::string expected = answered                     ? counterpart
                                     : name == "C2S_game_finish" ? "S2C_game_award_times"
                                                                 : "S2C_heartbeat";
        EXPECT_EQ(TypeOf(frame.data), expected) << name;
        // The heartbeat sent after C2S_game_finish is still waiting behind the award reply. Left
        // unread, it would be taken for the next message's answer.
        if (name == "C2S_game_finish") {
            EXPECT_EQ(TypeOf(client->Read().data), "S2C_heartbeat");
        }
        // A wake-up and a collect are followed by the sections they changed.
        if (name == "C2S_invite_wakeup" || name == "C2S_invite_wakeup_collect") {
            EXPECT_EQ(TypeOf(client->Read().data), "S2C_info") << name;
        }
    });
}

// LoggedIn has read the login reply and no request follows, so the next frame can only come from
// Push. The client must be logged in before the push is made.
TEST_F(GameServerTest, APushReachesTheLoggedInClient) {
    auto client = LoggedIn("device-E");
    S2C_broadcast banner;
    banner.data.emplace().pri = 3;
    banner.data->msg.emplace().def = "Welcome";
    server->Push(banner);
    auto got = As<S2C_broadcast>(client->Read());
    ASSERT_TRUE(got && got->data && got->data->msg);
    EXPECT_EQ(got->data->pri, 3);
    EXPECT_EQ(got->data->msg->def, "Welcome");
}

// What the client receives for a heartbeat under each switch.
struct SwitchCase {
    const char* name;
    // Runs after the login and before the heartbeat is sent.
    std::function<void(GameServer&)> set;
    // Whether the heartbeat goes out as a plain binary frame instead of a text.
    bool binaryRequest;
    // Does all the reading after the heartbeat was sent, and may send further requests of its own.
    std::function<void(PeerClient&)> check;
};

// googletest finds this by its name and the argument's type and uses it to print the parameter, so
// a failure shows the case's name and not the bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the whole frame, its leading marker byte included. nullopt means the frame could not be
// decoded, which is what the CorruptLz4 case looks for.
std::optional<std::string> Lz4Text(const PeerClient::Frame& frame) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(frame.data.data());
    return JsonEncryptUtil::DecodeLz4Frame(std::span<const uint8_t>(bytes, frame.data.size()));
}

// The fixture is a plain one shared with the tests above, so the parameter is added through
// WithParamInterface.
class GameServerSwitchTest : public GameServerTest, public ::testing::WithParamInterface<SwitchCase> {};

// The login is done before the switch is set, so its reply arrives in the usual form and the fault
// falls on the heartbeat. The login still counts for the closing switch: login plus heartbeat make
// the two messages after which the peer closes.
TEST_P(GameServerSwitchTest, TheHeartbeatReplyFollowsTheSwitch) {
    auto client = LoggedIn("device-switch");
    GetParam().set(*server);
    const std::string beat = ProtoJson::Write(C2S_heartbeat());
    if (GetParam().binaryRequest) {
        const auto frame = JsonEncryptUtil::BuildPlainFrame(beat);
        ASSERT_TRUE(client->SendBinary(std::string(frame.begin(), frame.end())));
    } else {
        ASSERT_TRUE(client->SendText(beat));
    }
    GetParam().check(*client);
}

// ASSERT inside this helper returns from the helper alone; the calling check carries on after a
// failure.
void ExpectHeartbeatText(const std::string& json) {
    auto beat = ProtoJson::Read<S2C_heartbeat>(json);
    ASSERT_TRUE(beat && beat->data);
    EXPECT_GT(beat->data->time, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, GameServerSwitchTest,
    ::testing::Values(
        SwitchCase{"TextForText", [](GameServer&) {}, false,
                   [](PeerClient& c) {
                       const auto f = c.Read();
                       ASSERT_TRUE(f.received && f.text);
                       ExpectHeartbeatText(f.data);
                   }},
        SwitchCase{"PlainBinaryForBinary", [](GameServer&) {}, true,
                   [](PeerClient& c) {
                       const auto f = c.Read();
                       ASSERT_TRUE(f.received && !f.text && !f.data.empty());
                       // A binary frame starts with a marker byte: 0 for plain text, 1 for LZ4.
                       // The JSON begins after it, hence substr(1).
                       EXPECT_EQ(f.data[0], '\0');
                       ExpectHeartbeatText(f.data.substr(1));
                   }},
        SwitchCase{"ErrorText", [](GameServer& s) { s.SetErrorText("S2C_heartbeat", "SERVER BUSY"); }, false,
                   [](PeerClient& c) {
                       auto beat = As<S2C_heartbeat>(c.Read());
                       ASSERT_TRUE(beat);
                       // The reply keeps its normal type and carries the error in its err field,
                       // so the client reads it as a heartbeat reply.
                       EXPECT_EQ(beat->err, "SERVER BUSY");
                   }},
        SwitchCase{"DroppedReply",
                   [](GameServer& s) { s.SetReplyFault("S2C_heartbeat", ReplyFault::Dropped); }, false,
                   [](PeerClient& c) {
                       C2S_info info;
                       info.data.emplace().fields = {"basic"};
                       ASSERT_TRUE(c.SendText(ProtoJson::Write(info)));
                       // The first frame after the heartbeat is the answer to what came next.
                       EXPECT_EQ(TypeOf(c.Read().data), "S2C_info");
                   }},
        SwitchCase{"Lz4Frames", [](GameServer& s) { s.SetReplyFraming(ReplyFraming::Lz4); }, false,
                   [](PeerClient& c) {
                       const auto f = c.Read();
                       ASSERT_TRUE(f.received && !f.text && !f.data.empty());
                       // The heartbeat was sent as text, yet the reply is binary: the framing
                       // switch overrides the rule of answering in the form of the request.
                       EXPECT_EQ(f.data[0], '\1');
                       const auto text = Lz4Text(f);
                       ASSERT_TRUE(text);
                       ExpectHeartbeatText(*text);
                   }},
        SwitchCase{"CorruptLz4",
                   [](GameServer& s) { s.SetReplyFault("S2C_heartbeat", ReplyFault::CorruptLz4); }, false,
                   [](PeerClient& c) {
                       const auto f = c.Read();
                       ASSERT_TRUE(f.received && !f.text && !f.data.empty());
                       // The marker is intact and still says LZ4, so the damage shows only when
                       // the frame is decoded.
                       EXPECT_EQ(f.data[0], '\1');
                       EXPECT_FALSE(Lz4Text(f));
                   }},
        SwitchCase{"UnknownType",
                   [](GameServer& s) { s.SetReplyFault("S2C_heartbeat", ReplyFault::UnknownType); }, false,
                   [](PeerClient& c) {
                       const auto type = TypeOf(c.Read().data);
                       // Checked apart from the catalogue search, because a reply without any type
                       // would also be missing there. The reply must name a type, and an unknown
                       // one.
                       EXPECT_FALSE(type.empty());
                       EXPECT_EQ(std::find(ProtocolCatalogue::serverNames.begin(),
                                           ProtocolCatalogue::serverNames.end(), type),
                                 ProtocolCatalogue::serverNames.end())
                           << type;
                   }},
        SwitchCase{"MalformedJson",
                   [](GameServer& s) { s.SetReplyFault("S2C_heartbeat", ReplyFault::MalformedJson); }, false,
                   [](PeerClient& c) {
                       const auto f = c.Read();
                       ASSERT_TRUE(f.received && f.text);
                       EXPECT_FALSE(JsonValue::Parse(f.data));
                   }},
        SwitchCase{"DelayedRepliesKeepTheirOrder",
                   [](GameServer& s) { s.SetReplyDelay(std::chrono::milliseconds(30)); }, false,
                   [](PeerClient& c) {
                       // The second request is sent without waiting for the first reply, so both
                       // replies can be pending during the 30 ms delay.
                       C2S_info info;
                       info.data.emplace().fields = {"basic"};
                       ASSERT_TRUE(c.SendText(ProtoJson::Write(info)));
                       EXPECT_EQ(TypeOf(c.Read().data), "S2C_heartbeat");
                       EXPECT_EQ(TypeOf(c.Read().data), "S2C_info");
                   }},
        SwitchCase{"CloseAfterTwoMessages", [](GameServer& s) { s.SetCloseAfterMessages(2); }, false,
                   [](PeerClient& c) {
                       // The login and the heartbeat: the reply still comes, then the close.
                       EXPECT_EQ(TypeOf(c.Read().data), "S2C_heartbeat");
                       EXPECT_FALSE(c.Read().received);
                   }}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// The answers on a clock of the test: a timer ends at its start plus its timeout.
TEST(GameServerAnswersTest, ATimerIsNoticedOnceWhenItEnds) {
    qxtest::TempDir temp;
    // Declared after the folder and before the answers that work on it, so destruction runs the
    // other way: answers, store, folder.
    ProjectTools::GameServerStore store;
    std::string why;
    ASSERT_TRUE(store.Open(temp.path() / "store.sqlite", why)) << why;
    // The clock lambda below holds a reference to this variable, so assigning to it moves the
    // peer's time. It must outlive the answers object.
    int64_t now = 1000;
    ProjectTools::GameServerAnswers answers(store, [&now] { return now; });
    ProjectTools::GameServerAnswers::Session session;
    ASSERT_FALSE(answers.Answer(session, ProtoJson::Write(LoginOf("device-T"))).empty());
    C2S_timer_add timer;
    timer.data->id = "spin";
    timer.data->timeout = 60;
    const auto added = answers.Answer(session, ProtoJson::Write(timer));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].type, "S2C_timer_add");

    // Started at 1000 with a timeout of 60, the timer ends at 1060. At 1059 nothing is due; at
    // 1060 it is, so the end itself counts as reached.
    now = 1059;
    EXPECT_TRUE(answers.DueTimers(session).empty());
    now = 1060;
    const auto due = answers.DueTimers(session);
    ASSERT_EQ(due.size(), 1u);
    auto notice = ProtoJson::Read<S2C_timer_out>(due[0].json);
    ASSERT_TRUE(notice && notice->data);
    EXPECT_EQ(notice->data->id, "spin");
    EXPECT_EQ(notice->data->timeout, 60);
    // Time has not moved, yet nothing is due any more: the notice took the timer out of the store,
    // as the empty list confirms. That is what keeps a timer from being noticed twice.
    EXPECT_TRUE(answers.DueTimers(session).empty());
    EXPECT_TRUE(store.Timers(session.uid).empty());
}

TEST_F(GameServerTest, ARefusedPortClosesItsConnectionsWhileTheOtherPortsServe) {
    // The new server uses the same data folder, so the fixture's own has to be stopped first.
    server->Stop();
    GameServerOptions options;
    options.dataFolder = temp.path() / "data";
    // Port 0 lets the system choose a free port. Two entries give two listeners, and their real
    // numbers are read back from ports() after the start.
    options.ports = {0, 0};
    server = std::make_unique<GameServer>(options);
    ASSERT_TRUE(server->Start());
    const auto ports = server->ports();
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_NE(ports[0], ports[1]);

    server->SetRefusedPort(ports[0]);
    PeerClient refused, served;
    EXPECT_FALSE(refused.Connect(ports[0], server->caFile()));
    EXPECT_TRUE(served.Connect(ports[1], server->caFile()));
    // 0 refuses no port and so lifts the refusal. It cannot mean a listener, since a bound port is
    // not 0. A new client then gets in on the port that turned the first one away.
    server->SetRefusedPort(0);
    PeerClient later;
    EXPECT_TRUE(later.Connect(ports[0], server->caFile()));
}

}  // namespace

// The game settings go out with their content digest; a client naming that
// digest gets the digest alone, one naming another digest the settings again.
TEST(GameServerAnswersTest, TheLoginCarriesTheGameSettingsUnlessTheClientHoldsThem) {
    qxtest::TempDir temp;
    ProjectTools::GameServerStore store;
    std::string why;
    ASSERT_TRUE(store.Open(temp.path() / "store.sqlite", why)) << why;
    const std::string settings = R"({"Combo":[{"id":0,"weights":[0,500]}]})";
    ProjectTools::GameServerAnswers answers(store, [] { return int64_t{1000}; }, settings);

    // Logs the same device in with a new session at each call and returns the settings part of the
    // reply. Without a held hash the request leaves its settings info out. nullopt stands for a
    // missing reply as well as for a reply without settings.
    const auto settingsOf = [&](const std::optional<std::string>& heldHash) {
        ProjectTools::GameServerAnswers::Session session;
        C2S_reg_login login = LoginOf("device-S");
        if (heldHash) login.data->game_settings_info.emplace().hash = *heldHash;
        const auto replies = answers.Answer(session, ProtoJson::Write(login));
        EXPECT_EQ(replies.size(), 1u);
        auto reply = replies.empty() ? std::nullopt : ProtoJson::Read<S2C_reg_login>(replies[0].json);
        return reply && reply->data ? reply->data->game_settings_info : std::nullopt;
    };

    const auto first = settingsOf(std::nullopt);
    ASSERT_TRUE(first && first->hash && first->zip);
    // The digest is the MD5 of the settings text as it was given, and the zip unpacks to that same
    // text, so the client can check what it received against the hash.
    EXPECT_EQ(*first->hash, ZendricCore::Md5Util::GetMD5(settings));
    EXPECT_EQ(ZendricCore::CompressUtil::DecompressBase64(*first->zip), settings);

    const auto held = settingsOf(*first->hash);
    ASSERT_TRUE(held && held->hash);
    EXPECT_EQ(*held->hash, *first->hash);
    // An absent zip and an empty one are both accepted as "not sent".
    EXPECT_EQ(held->zip.value_or(""), "");

    // A digest that differs from the current one counts as outdated, so the settings come again in
    // full.
    const auto stale = settingsOf(std::string("00000000000000000000000000000000"));
    ASSERT_TRUE(stale && stale->zip);
    EXPECT_EQ(ZendricCore::CompressUtil::DecompressBase64(*stale->zip), settings);

    // The same store, but an answers object given no settings: the reply then has no settings part
    // at all, not even a hash.
    ProjectTools::GameServerAnswers without(store, [] { return int64_t{1000}; });
    ProjectTools::GameServerAnswers::Session session;
    const auto replies = without.Answer(session, ProtoJson::Write(LoginOf("device-S")));
    ASSERT_EQ(replies.size(), 1u);
    const auto reply = ProtoJson::Read<S2C_reg_login>(replies[0].json);
    ASSERT_TRUE(reply && reply->data);
    EXPECT_FALSE(reply->data->game_settings_info);
}

// The gifts switch of the player's basic section follows the peer's option.
TEST(GameServerAnswersTest, TheBasicSectionCarriesTheGiftsSwitchAsTheOptionSays) {
    using Gifts = ProjectTools::GameServerAnswers::GiftsSwitch;
    // Each pass makes its own folder, store and answers, so the login is a registration both times
    // and the option is the one thing that differs.
    for (const Gifts gifts : {Gifts::Off, Gifts::On}) {
        qxtest::TempDir temp;
        ProjectTools::GameServerStore store;
        std::string why;
        ASSERT_TRUE(store.Open(temp.path() / "store.sqlite", why)) << why;
        // The empty braces fill the place of the game settings, so that the gifts option can be
        // given after them.
        ProjectTools::GameServerAnswers answers(store, [] { return int64_t{1000}; }, {}, gifts);
        ProjectTools::GameServerAnswers::Session session;
        const auto replies = answers.Answer(session, ProtoJson::Write(LoginOf("device-G")));
        ASSERT_EQ(replies.size(), 1u);
        const auto reply = ProtoJson::Read<S2C_reg_login>(replies[0].json);
        ASSERT_TRUE(reply && reply->data && reply->data->basic);
        EXPECT_EQ(reply->data->basic->gifts_switch, gifts == Gifts::On);
    }
}

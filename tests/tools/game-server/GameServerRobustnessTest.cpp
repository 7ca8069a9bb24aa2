// The development peer against hostile and vanished clients: a client that
// never reads its replies, connections that stall in each handshake, a full
// file table, balance changes past their bounds, and the log under load.

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "PeerClient.h"
#include "PeerRequests.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServer.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"

using namespace ProjectApp::Protocol;
using ProjectTools::GameServer;
using ProjectTools::GameServerAnswers;
using ProjectTools::GameServerLog;
using ProjectTools::GameServerOptions;
using ZendricCore::JsonValue;
using qxtest::LoginOf;
using qxtest::PeerClient;
using qxtest::TypeOf;

namespace {

// Waits, with a bound, for the condition; false when it never held.
template <typename Condition>
bool Eventually(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// A bare TCP socket to the peer, for clients that stop short of what a real one says.
class RawSocket {
public:
    explicit RawSocket(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (fd_ < 0) return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    bool connected() const { return connected_; }
    bool Send(const std::string& bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // True when the peer closed the connection within ten seconds.
    bool ClosedByPeer() {
        timeval bound{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        char byte = 0;
        for (;;) {
            const ssize_t got = ::recv(fd_, &byte, 1, 0);
            if (got == 0) return true;
            if (got < 0) return errno == ECONNRESET;
        }
    }

private:
    int fd_;
    bool connected_ = false;
};

class GameServerRobustnessTest : public ::testing::Test {
protected:
    GameServerOptions Options() const {
        GameServerOptions options;
        options.dataFolder = temp.path() / "data";
        return options;
    }
    void StartServer(const GameServerOptions& options) {
        server = std::make_unique<GameServer>(options);
        ASSERT_TRUE(server->Start());
    }
    uint16_t port() const { return server->ports().at(0); }

    std::unique_ptr<PeerClient> LoggedIn(const std::string& deviceId) {
        auto client = std::make_unique<PeerClient>();
        EXPECT_TRUE(client->Connect(port(), server->caFile()));
        EXPECT_TRUE(client->SendText(ProtoJson::Write(LoginOf(deviceId))));
        EXPECT_EQ(TypeOf(client->Read().data), "S2C_reg_login");
        return client;
    }

    // After an accept burst: a new client is served; then the peer stops and its log is read.
    std::string ServeAClientAndStop(const std::filesystem::path& logFile) {
        auto client = LoggedIn("device-after-burst");
        EXPECT_TRUE(client->SendText(ProtoJson::Write(C2S_heartbeat())));
        EXPECT_EQ(TypeOf(client->Read().data), "S2C_heartbeat");
        server->Stop();
        return qxtest::ReadAll(logFile);
    }

    qxtest::TempDir temp;
    std::unique_ptr<GameServer> server;
};

constexpr size_t kTestSendQueueBytes = 256 * 1024;
constexpr size_t kRecordBytes = 200 * 1000;

// Requests whose replies are large, sent by a client that reads none of them
// until all are sent: the replies waiting in the peer stay near the bound
// instead of growing with the requests, and none is lost.
TEST_F(GameServerRobustnessTest, RepliesWaitingForAClientThatDoesNotReadStayBounded) {
    auto options = Options();
    options.sendQueueBytes = kTestSendQueueBytes;
    StartServer(options);
    auto client = LoggedIn("device-slow-reader");
    C2S_preferences upload;
    upload.data.emplace()["blob"] = *JsonValue::Parse('"' + std::string(kRecordBytes, 'x') + '"');
    ASSERT_TRUE(client->SendText(ProtoJson::Write(upload)));
    ASSERT_EQ(TypeOf(client->Read().data), "S2C_preferences");

    constexpr int kRequests = 60;  // 12 MB of replies
    for (int i = 0; i < kRequests; ++i) ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_get_preference())));
    for (int i = 0; i < kRequests; ++i) {
        const auto frame = client->Read();
        ASSERT_TRUE(frame.received) << "reply " << i;
        ASSERT_EQ(TypeOf(frame.data), "S2C_get_preference") << "reply " << i;
    }
    // Reading stops at the bound; the request read last may add its one reply.
    EXPECT_GE(server->largestSendQueue(), kRecordBytes);
    EXPECT_LE(server->largestSendQueue(), kTestSendQueueBytes + kRecordBytes + 1024);
}

// Pushes are not requests the peer can stop reading: past twice the bound the
// connection is closed, and the peer goes on serving others.
TEST_F(GameServerRobustnessTest, PushesPilingUpForAClientThatDoesNotReadCloseItsConnection) {
    auto options = Options();
    options.sendQueueBytes = kTestSendQueueBytes;
    StartServer(options);
    auto stalled = LoggedIn("device-stalled");
    ASSERT_EQ(server->openConnections(), 1u);
    const std::string push = R"({"type":"S2C_broadcast","data":{"pri":1,"msg":{"def":")" +
                             std::string(kRecordBytes, 'y') + R"("}}})";
    for (int i = 0; i < 100; ++i) server->PushText(push);  // 20 MB
    EXPECT_TRUE(Eventually([&] { return server->openConnections() == 0; }));
    EXPECT_LE(server->largestSendQueue(), 2 * kTestSendQueueBytes + kRecordBytes + 1024);
    auto other = LoggedIn("device-other");
    EXPECT_EQ(server->openConnections(), 1u);
}

// A connection stalled at one step is closed by that step's time-out; the
// others are set far longer, so only the one under test can close it.
struct StallCase {
    const char* name;
    GameServerOptions::Transport transport;
    void (*shorten)(GameServerOptions&);
    const char* sent;  // what the client sends before it stalls
};

void PrintTo(const StallCase& c, std::ostream* os) {
    *os << c.name;
}

class GameServerStallTest : public GameServerRobustnessTest, public ::testing::WithParamInterface<StallCase> {};

TEST_P(GameServerStallTest, TheStalledConnectionIsClosed) {
    auto options = Options();
    options.transport = GetParam().transport;
    options.tlsHandshakeTimeout = options.upgradeTimeout = options.idleTimeout = std::chrono::minutes(5);
    GetParam().shorten(options);
    StartServer(options);
    RawSocket socket(port());
    ASSERT_TRUE(socket.connected());
    ASSERT_TRUE(socket.Send(GetParam().sent));
    EXPECT_TRUE(socket.ClosedByPeer());
    EXPECT_TRUE(Eventually([&] { return server->openConnections() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, GameServerStallTest,
    ::testing::Values(
        StallCase{"TlsHandshakeNeverStarted", GameServerOptions::Transport::Tls,
                  [](GameServerOptions& o) { o.tlsHandshakeTimeout = std::chrono::milliseconds(200); }, ""},
        StallCase{"TlsHandshakeCutShort", GameServerOptions::Transport::Tls,
                  [](GameServerOptions& o) { o.tlsHandshakeTimeout = std::chrono::milliseconds(200); },
                  "\x16\x03\x01\x02\x00"},  // a record header announcing a hello that never comes
        StallCase{"UpgradeRequestCutShort", GameServerOptions::Transport::Plain,
                  [](GameServerOptions& o) { o.upgradeTimeout = std::chrono::milliseconds(200); },
                  "GET /8006/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
        StallCase{"UpgradeRequestNeverSent", GameServerOptions::Transport::Plain,
                  [](GameServerOptions& o) { o.upgradeTimeout = std::chrono::milliseconds(200); }, ""},
        StallCase{"SilentWebSocket", GameServerOptions::Transport::Plain,
                  [](GameServerOptions& o) { o.idleTimeout = std::chrono::milliseconds(300); },
                  "GET /8006/ HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"}),
    [](const ::testing::TestParamInfo<StallCase>& info) { return std::string(info.param.name); });

// A client that talks more often than the idle time-out keeps its connection.
TEST_F(GameServerRobustnessTest, AClientThatTalksKeepsItsConnectionPastTheIdleTimeout) {
    auto options = Options();
    options.idleTimeout = std::chrono::milliseconds(300);
    StartServer(options);
    auto client = LoggedIn("device-talking");
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_heartbeat())));
        ASSERT_EQ(TypeOf(client->Read().data), "S2C_heartbeat") << "heartbeat " << i;
    }
    EXPECT_EQ(server->openConnections(), 1u);
}

// The highest descriptor open in this process.
int HighestOpenDescriptor() {
    int highest = 2;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(dir)) highest = std::max(highest, std::atoi(entry->d_name));
        ::closedir(dir);
    }
    return highest;
}

// The peer and the test share this process's file table: the test fills it,
// so the peer's accept of one more connection fails, then frees it again.
// The sanitizers' checks open descriptors of their own on the way and fail
// on the full table, so a sanitizer build runs the case below instead.
TEST_F(GameServerRobustnessTest, AcceptingGoesOnAfterTheFileTableWasFull) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a full file table stops the sanitizers' own checks";
#endif
    auto options = Options();
    options.logFile = temp.path() / "peer.log";
    StartServer(options);
    const int log = ::open(options.logFile.c_str(), O_RDONLY);  // read without opening anything later
    ASSERT_GE(log, 0);
    const auto logText = [log] {
        std::string text(1 << 16, '\0');
        const ssize_t got = ::pread(log, text.data(), text.size(), 0);
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return text;
    };

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(HighestOpenDescriptor() + 16);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> fillers;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) fillers.push_back(fd);
    const int openError = errno;
    ASSERT_FALSE(fillers.empty());
    ::close(fillers.back());  // one place, for the client's own socket
    fillers.pop_back();
    bool failedAccept = false;
    {
        RawSocket waiting(port());
        failedAccept = waiting.connected() &&
                       Eventually([&] { return logText().find("an accept failed") != std::string::npos; });
        for (const int fd : fillers) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &saved);
    }
    ::close(log);
    ASSERT_EQ(openError, EMFILE);
    ASSERT_TRUE(failedAccept) << "the peer's accept never met the full table";

    const std::string text = ServeAClientAndStop(options.logFile);
    // The burst is told once, and its end.
    const size_t first = text.find("an accept failed");
    EXPECT_EQ(text.find("an accept failed", first + 1), std::string::npos);
    EXPECT_NE(text.find("accepting again after"), std::string::npos);
}

// The same road with the full table's failures made by the peer itself: two
// accepts fail, the peer pauses and accepts again, and says so once a burst.
TEST_F(GameServerRobustnessTest, AcceptingGoesOnAfterAcceptsFailedOnAFullTable) {
    auto options = Options();
    options.logFile = temp.path() / "peer.log";
    options.acceptsFailingAsFullTable = 2;
    StartServer(options);
    RawSocket first(port());
    RawSocket second(port());
    ASSERT_TRUE(first.connected() && second.connected());

    const std::string text = ServeAClientAndStop(options.logFile);
    const size_t failed = text.find("an accept failed: Too many open files");
    ASSERT_NE(failed, std::string::npos) << text;
    EXPECT_EQ(text.find("an accept failed", failed + 1), std::string::npos) << "told once a burst";
    EXPECT_NE(text.find("accepting again after 2 failed accepts"), std::string::npos) << text;
}

// ---- Balances ----

enum class Balance { Credit, Usd, PP, GP };

std::string ChangeRequest(Balance balance, const std::string& change) {
    switch (balance) {
        case Balance::Credit:
            return R"({"type":"C2S_update_credit","data":{"change":)" + change + "}}";
        case Balance::Usd:
            return R"({"type":"C2S_update_usd","data":{"change":)" + change + "}}";
        case Balance::PP:
            return R"({"type":"C2S_update_spec_coin","data":{"type":"PP","change":)" + change + "}}";
        case Balance::GP:
            return R"({"type":"C2S_update_spec_coin","data":{"type":"GP","change":)" + change + "}}";
    }
    return {};
}

struct BalanceCase {
    const char* name;
    Balance balance;
    std::vector<std::string> accepted;  // changes made first, each accepted
    std::string change;                 // then this one
    std::string err;                    // its reply's error, "" when accepted
    double after;                       // the balance the player's basic section then shows
};

void PrintTo(const BalanceCase& c, std::ostream* os) {
    *os << c.name;
}

class GameServerBalanceTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(GameServerBalanceTest, AChangeIsRefusedPastTheBoundAndTheBalanceKept) {
    const BalanceCase& c = GetParam();
    qxtest::TempDir temp;
    ProjectTools::GameServerStore store;
    std::string why;
    ASSERT_TRUE(store.Open(temp.path() / "store.sqlite", why)) << why;
    GameServerAnswers answers(store, [] { return int64_t{1000}; });
    GameServerAnswers::Session session;
    ASSERT_FALSE(answers.Answer(session, ProtoJson::Write(LoginOf("device-balance"))).empty());
    const auto errorOf = [&](const std::string& change) {
        const auto replies = answers.Answer(session, ChangeRequest(c.balance, change));
        if (replies.size() != 1) return std::string("no single reply");
        const auto doc = JsonValue::Parse(replies[0].json);
        return doc ? std::string(doc->Find("err").GetString().value_or("")) : std::string("no JSON");
    };
    for (const auto& change : c.accepted) ASSERT_EQ(errorOf(change), "") << change;
    EXPECT_EQ(errorOf(c.change), c.err);

    C2S_info info;
    info.data.emplace().fields = {"basic"};
    const auto replies = answers.Answer(session, ProtoJson::Write(info));
    ASSERT_EQ(replies.size(), 1u);
    // Read as the client reads it: the reply fits its record.
    const auto reply = ProtoJson::Read<S2C_info>(replies[0].json);
    ASSERT_TRUE(reply && reply->data && reply->data->basic && reply->data->basic->SPEC_COIN);
    const Basic& basic = *reply->data->basic;
    switch (c.balance) {
        case Balance::Credit: EXPECT_EQ(basic.credit, static_cast<int64_t>(c.after)); break;
        case Balance::Usd: EXPECT_DOUBLE_EQ(basic.USD, c.after); break;
        case Balance::PP: EXPECT_FLOAT_EQ(basic.SPEC_COIN->PP, static_cast<float>(c.after)); break;
        case Balance::GP: EXPECT_FLOAT_EQ(basic.SPEC_COIN->GP, static_cast<float>(c.after)); break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, GameServerBalanceTest,
    ::testing::Values(
        BalanceCase{"CreditUpToTheBound", Balance::Credit, {"2147483000"}, "647", "", 2147483647},
        BalanceCase{"CreditOnePastTheBound", Balance::Credit, {"2147483647"}, "1", "BALANCE LIMIT", 2147483647},
        BalanceCase{"CreditTwiceTheLargestChange", Balance::Credit, {"2147483647"}, "2147483647", "BALANCE LIMIT",
                    2147483647},
        BalanceCase{"CreditBelowZero", Balance::Credit, {"5"}, "-6", "NOT ENOUGH CREDIT", 5},
        BalanceCase{"CreditDownToZero", Balance::Credit, {"5"}, "-5", "", 0},
        BalanceCase{"UsdUpToTheBound", Balance::Usd, {"999999"}, "1", "", 1000000},
        BalanceCase{"UsdPastTheBound", Balance::Usd, {"999999"}, "1.5", "BALANCE LIMIT", 999999},
        BalanceCase{"UsdLargestFloat", Balance::Usd, {"12.5"}, "3.4e38", "BALANCE LIMIT", 12.5},
        BalanceCase{"UsdBeyondAFloat", Balance::Usd, {"12.5"}, "1e39", "BAD REQUEST", 12.5},
        BalanceCase{"UsdBelowZero", Balance::Usd, {"2.5"}, "-3", "NOT ENOUGH USD", 2.5},
        BalanceCase{"CoinsUpToTheBound", Balance::PP, {"9999999"}, "1", "", 10000000},
        BalanceCase{"CoinsPastTheBound", Balance::PP, {"10000000"}, "1", "BALANCE LIMIT", 10000000},
        BalanceCase{"CoinsLargestFloat", Balance::GP, {}, "3.4e38", "BALANCE LIMIT", 0},
        BalanceCase{"CoinsBeyondAFloat", Balance::GP, {"7"}, "1e39", "BAD REQUEST", 7},
        BalanceCase{"CoinsBelowZero", Balance::GP, {"7"}, "-8", "NOT ENOUGH COINS", 7}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

// ---- The log ----

uint64_t SizeOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return ec ? 0 : size;
}

// At the debug detail every message is logged; under load the file and its
// one rotated copy stay within the cap.
TEST_F(GameServerRobustnessTest, TheLogAtLoadStaysUnderItsCap) {
    constexpr uint64_t kCap = 16 * 1024;
    auto options = Options();
    options.logFile = temp.path() / "peer.log";
    options.logCapBytes = kCap;
    options.logDetail = GameServerLog::Detail::Debug;
    StartServer(options);
    auto client = LoggedIn("device-log-load");
    for (int i = 0; i < 1000; ++i) {  // about 100 KB of lines
        ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_heartbeat())));
        ASSERT_EQ(TypeOf(client->Read().data), "S2C_heartbeat");
    }
    server->Stop();
    const auto rotated = temp.path() / "peer.log.1";
    EXPECT_LE(SizeOf(options.logFile), kCap);
    EXPECT_LE(SizeOf(rotated), kCap);
    EXPECT_GT(SizeOf(rotated), kCap / 2);
    EXPECT_NE(qxtest::ReadAll(options.logFile).find("sending S2C_heartbeat"), std::string::npos);
}

// Lines of the log file that hold `part`.
std::vector<std::string> LinesWith(const std::filesystem::path& file, const std::string& part) {
    std::vector<std::string> out;
    const std::string text = qxtest::ReadAll(file);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.find(part) != std::string::npos) out.push_back(line);
        start = end + 1;
    }
    return out;
}

// At the debug detail each message is one line: what came and what went back.
TEST_F(GameServerRobustnessTest, EachMessageIsOneLineWithItsReplies) {
    auto options = Options();
    options.logFile = temp.path() / "peer.log";
    options.logDetail = GameServerLog::Detail::Debug;
    StartServer(options);
    auto client = LoggedIn("device-log-one-line");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_heartbeat())));
        ASSERT_EQ(TypeOf(client->Read().data), "S2C_heartbeat");
    }
    server->Stop();
    const auto lines = LinesWith(options.logFile, "heartbeat");
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) {
        EXPECT_NE(line.find("received C2S_heartbeat ("), std::string::npos) << line;
        EXPECT_NE(line.find(", sending S2C_heartbeat ("), std::string::npos) << line;
    }
    EXPECT_EQ(LinesWith(options.logFile, "reg_login").size(), 1u);
}

struct RefusedCase {
    const char* name;
    std::string text;
    const char* expectedLine;  // the part that says what was wrong
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class GameServerRefusalTest : public GameServerRobustnessTest, public ::testing::WithParamInterface<RefusedCase> {};

// A request the peer cannot read is read once: one warning line (quoting
// nothing of the request) and one error reply, at either detail.
TEST_P(GameServerRefusalTest, ARequestThatCannotBeReadGivesOneLineAndOneReply) {
    const RefusedCase& c = GetParam();
    for (const auto detail : {GameServerLog::Detail::Summary, GameServerLog::Detail::Debug}) {
        SCOPED_TRACE(detail == GameServerLog::Detail::Debug ? "debug" : "summary");
        auto options = Options();
        options.logFile = temp.path() / (detail == GameServerLog::Detail::Debug ? "debug.log" : "summary.log");
        options.logDetail = detail;
        StartServer(options);
        auto client = LoggedIn("device-refused");
        ASSERT_TRUE(client->SendText(c.text));
        const auto reply = client->Read();
        EXPECT_EQ(TypeOf(reply.data), "S2C_except");
        EXPECT_NE(reply.data.find("BAD REQUEST"), std::string::npos);
        // The next frame answers the next request: there was no second reply.
        ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_heartbeat())));
        EXPECT_EQ(TypeOf(client->Read().data), "S2C_heartbeat");
        server->Stop();
        const auto refused = LinesWith(options.logFile, "refused");
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_NE(refused[0].find(c.expectedLine), std::string::npos) << refused[0];
        EXPECT_NE(refused[0].find("[Warning]"), std::string::npos) << refused[0];
        EXPECT_EQ(LinesWith(options.logFile, "S2C_except"), refused) << "the reply adds no line of its own";
        EXPECT_EQ(LinesWith(options.logFile, "secret-value").size(), 0u) << "nothing of the request is logged";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GameServerRefusalTest,
    ::testing::Values(RefusedCase{"NoJson", "secret-value is no json", "it is no JSON object"},
                      RefusedCase{"UnknownType", R"({"type":"C2S_secret-value","data":null})",
                                  "it names no message of the protocol"},
                      RefusedCase{"RecordMismatch", R"({"type":"C2S_reg_login","data":{"ver_code":"secret-value"}})",
                                  "C2S_reg_login"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// At the summary detail, the default, messages leave no line; the peer's own events do.
TEST_F(GameServerRobustnessTest, TheSummaryLogHasNoLinePerMessage) {
    auto options = Options();
    options.logFile = temp.path() / "peer.log";
    StartServer(options);
    auto client = LoggedIn("device-log-summary");
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(client->SendText(ProtoJson::Write(C2S_heartbeat())));
        ASSERT_EQ(TypeOf(client->Read().data), "S2C_heartbeat");
    }
    server->Stop();
    const std::string text = qxtest::ReadAll(options.logFile);
    EXPECT_NE(text.find("listening"), std::string::npos);
    EXPECT_NE(text.find("stopped"), std::string::npos);
    EXPECT_EQ(text.find("heartbeat"), std::string::npos);
    EXPECT_EQ(text.find("reg_login"), std::string::npos);
}

}  // namespace

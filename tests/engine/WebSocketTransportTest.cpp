/*
 * Runs the WebSocket client against loopback servers and checks what reaches its handlers, in
 * which order, and how a connection ends. The network side works on its own thread while handlers
 * are called as the host is pumped, so the tests pump frames until a condition holds instead of
 * blocking. Each connection follows the same path: set handlers, open, wait for the open or an
 * error, then StartReceive to let frames through. Events collects the notifications, and the
 * fixture holds the servers, sockets and certificates and takes them down in a fixed order.
 */
#include "engine/net/WebSocketTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/NetSettings.h"
#include "support/LoopbackServer.h"
#include "support/OpenSockets.h"
#include "support/TestCertificates.h"
#include "support/TestHost.h"

namespace {

using namespace std::chrono_literals;
using engine::Bytes;
using engine::NetSettings;
using engine::WebSocket;
using engine::WebSocketOptions;
using qxtest::LoopbackServer;
using qxtest::PumpFor;
using qxtest::PumpUntil;

// What a socket told its handlers, in order.
struct Events {
    int opens = 0;
    std::vector<std::string> texts;
    std::vector<Bytes> binaries;
    std::vector<std::string> log;  // "open", "text:..", "binary:N", "closed:code:reason", "error"
    std::optional<std::pair<uint16_t, std::string>> closed;
    std::optional<std::string> error;

    // The handlers capture this object, so it has to stay at the same address for as long as the
    // socket can still notify.
    WebSocket::Handlers Handlers() {
        WebSocket::Handlers h;
        h.onOpen = [this] {
            ++opens;
            log.push_back("open");
        };
        h.onText = [this](const std::string& t) {
            texts.push_back(t);
            log.push_back("text:" + t);
        };
        h.onBinary = [this](const Bytes& b) {
            binaries.push_back(b);
            log.push_back("binary:" + std::to_string(b.size()));
        };
        h.onClosed = [this](uint16_t code, const std::string& reason) {
            closed.emplace(code, reason);
            log.push_back("closed:" + std::to_string(code) + ":" + reason);
        };
        h.onError = [this](const std::string& e) {
            error = e;
            log.push_back("error");
        };
        return h;
    }
    // A connection ends with either a closed or an error notification, so waits test for both and
    // a failure does not have to run into the time limit.
    bool ended() const { return closed.has_value() || error.has_value(); }
};

class WebSocketTest : public qxtest::HostTest {
protected:
    // Settings are static and shared between tests, so they are reset before the test authority is
    // put in place, and again on teardown.
    WebSocketTest() : authority(temp.path() / "pki") {
        NetSettings::Reset();
        NetSettings::TrustedAuthorities = authority.caFile().string();
        serverCert = authority.Issue("server");
    }
    ~WebSocketTest() override {
        // Sockets go first so that their sessions can end, then the servers; the wait for the
        // network thread would otherwise run into its limit. Settings are reset last, when no
        // session should be left to read them.
        sockets.clear();
        for (auto& s : servers) s->Stop();
        EXPECT_TRUE(WebSocket::WaitForNetworkThread(3s)) << "the network thread is still running";
        NetSettings::Reset();
    }

    // Held through unique_ptr, so a returned reference stays valid when the vector grows with a
    // later server.
    LoopbackServer& Server(bool secure = true) {
        servers.push_back(
            std::make_unique<LoopbackServer>(secure ? std::optional(serverCert) : std::nullopt));
        EXPECT_TRUE(servers.back()->Start());
        return *servers.back();
    }
    // The fixture owns the socket, and the handlers are in place before the caller can open it.
    // The events object is borrowed.
    WebSocket& Socket(const std::string& url, Events& events, WebSocketOptions options = {}) {
        sockets.push_back(std::make_unique<WebSocket>(url, std::move(options)));
        sockets.back()->SetHandlers(events.Handlers());
        return *sockets.back();
    }
    bool OpenAndWait(WebSocket& ws, Events& events) {
        EXPECT_TRUE(ws.Open());
        // False both when the time runs out and when the connection ended without opening, so
        // callers need just one check.
        return PumpUntil(*host, [&] { return events.opens > 0 || events.ended(); }) && events.opens == 1;
    }

    qxtest::TestAuthority authority;
    qxtest::TestCertificate serverCert;
    std::vector<std::unique_ptr<LoopbackServer>> servers;
    std::vector<std::unique_ptr<WebSocket>> sockets;
};

TEST_F(WebSocketTest, ExchangesTextAndBinaryFramesOverSecureAndPlainConnections) {
    for (const bool secure : {true, false}) {
        SCOPED_TRACE(secure ? "wss" : "ws");
        LoopbackServer& server = Server(secure);
        Events ev;
        WebSocket& ws = Socket(server.Url(secure ? "wss" : "ws", "/game?token=abc"), ev);
        EXPECT_EQ(ws.state(), WebSocket::State::Initial);
        ASSERT_TRUE(ws.Open());
        EXPECT_EQ(ws.state(), WebSocket::State::Connecting);
        EXPECT_FALSE(ws.Open()) << "a socket opens once";
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.opens > 0 || ev.ended(); })) << ev.error.value_or("");
        ASSERT_EQ(ev.opens, 1) << ev.error.value_or("");
        EXPECT_EQ(ws.state(), WebSocket::State::Open);
        ws.StartReceive();

        // Holds a zero byte and bytes from 0x80 up, which would be cut or changed if binary data
        // were handled as a C string or as UTF-8 text.
        const Bytes payload{0, 1, 2, 0x7f, 0x80, 0xff};
        EXPECT_TRUE(ws.Send(std::string("hello")));
        EXPECT_TRUE(ws.Send(payload));
        // Three entries: the open and the two echoed frames. The two frames sent by the server
        // below make it five.
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.log.size() >= 3; }));
        EXPECT_EQ(ev.texts, std::vector<std::string>{"hello"});
        EXPECT_EQ(ev.binaries, std::vector<Bytes>{payload});
        ASSERT_EQ(server.received().size(), 2u);
        EXPECT_TRUE(server.received()[0].text);
        EXPECT_FALSE(server.received()[1].text);
        EXPECT_EQ(server.received()[1].data, std::string(payload.begin(), payload.end()));

        server.SendText("from server");
        server.SendBinary(Bytes{9, 8});
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.log.size() >= 5; }));
        EXPECT_EQ(ev.log[3], "text:from server");
        EXPECT_EQ(ev.log[4], "binary:2");

        ws.Close(1000, "done");
        EXPECT_EQ(ws.state(), WebSocket::State::Closing);
        EXPECT_FALSE(ws.Send(std::string("late"))) << "nothing is sent once closing";
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.ended(); }));
        ASSERT_TRUE(ev.closed.has_value()) << ev.error.value_or("");
        EXPECT_EQ(ev.closed->first, 1000);
        EXPECT_EQ(ws.state(), WebSocket::State::Closed);
        ws.Close();  // harmless
        PumpFor(*host, 50ms);
        EXPECT_EQ(ev.opens, 1);
        // The open, two echoes, two server frames and the closed notification make six; the second
        // Close adds none.
        EXPECT_EQ(ev.log.size(), 6u) << "nothing follows the closed notification";
        EXPECT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 0; }));
    }
}

TEST_F(WebSocketTest, HoldsReceivedFramesUntilStartReceive) {
    LoopbackServer& server = Server();
    Events ev;
    WebSocket& ws = Socket(server.Url("wss"), ev);
    ASSERT_TRUE(OpenAndWait(ws, ev));
    // The client's open does not by itself show that the server has registered the connection, and
    // the server needs it there before it can send.
    ASSERT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 1; }));
    server.SendText("one");
    server.SendText("two");
    // Long enough for the frames to arrive over loopback, so the empty list means that they are
    // held and not just late.
    PumpFor(*host, 100ms);
    EXPECT_TRUE(ev.texts.empty());
    ws.StartReceive();
    ASSERT_TRUE(PumpUntil(*host, [&] { return ev.texts.size() == 2; }));
    EXPECT_EQ(ev.texts, (std::vector<std::string>{"one", "two"}));
}

TEST_F(WebSocketTest, ServerCloseAndDroppedConnectionReachTheHandlers) {
    struct Case {
        const char* name;
        bool drop;
    };
    for (const Case c : {Case{"server closes", false}, Case{"connection dropped", true}}) {
        SCOPED_TRACE(c.name);
        LoopbackServer& server = Server();
        Events ev;
        WebSocket& ws = Socket(server.Url("wss"), ev);
        ASSERT_TRUE(OpenAndWait(ws, ev));
        ws.StartReceive();
        ASSERT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 1; }));
        // A close frame carries a code and a reason and ends in onClosed, while a connection cut
        // without one ends in onError.
        if (c.drop) {
            server.DropConnections();
        } else {
            server.CloseConnections(4001, "bye");
        }
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.ended(); }));
        EXPECT_EQ(ws.state(), WebSocket::State::Closed);
        if (c.drop) {
            ASSERT_TRUE(ev.error.has_value());
            EXPECT_NE(ev.error->find("receive failed"), std::string::npos) << *ev.error;
            EXPECT_TRUE(log.Contains("[WebSocket] wss://127.0.0.1:")) << "the failure is logged";
        } else {
            ASSERT_TRUE(ev.closed.has_value()) << ev.error.value_or("");
            EXPECT_EQ(*ev.closed, std::make_pair(uint16_t{4001}, std::string("bye")));
        }
    }
}

TEST_F(WebSocketTest, VerifiesTheCertificateChainAndTheHostName) {
    qxtest::TestAuthority other(temp.path() / "other", "Other Test CA");
    struct Case {
        const char* name;
        std::string trusted;
        std::string certNames;
        const char* host;
        bool opens;
    };
    // Two cases succeed, by address and by name. The others break one condition each: the trusted
    // authority or the name in the certificate.
    const Case cases[] = {
        {"test authority, address", authority.caFile().string(), "DNS:localhost,IP:127.0.0.1", "127.0.0.1",
         true},
        {"test authority, host name", authority.caFile().string(), "DNS:localhost,IP:127.0.0.1", "localhost",
         true},
        {"system store only", "", "DNS:localhost,IP:127.0.0.1", "127.0.0.1", false},
        {"another authority", other.caFile().string(), "DNS:localhost,IP:127.0.0.1", "127.0.0.1", false},
        {"certificate for another address", authority.caFile().string(), "DNS:localhost,IP:127.0.0.2",
         "127.0.0.1", false},
        {"certificate for another name", authority.caFile().string(), "DNS:example.invalid,IP:127.0.0.1",
         "localhost", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before Open, as the trust setting is global and changes from case to case.
        NetSettings::TrustedAuthorities = c.trusted;
        // The counter gives each certificate its own name, so that one case does not reuse the
        // files of another.
        servers.push_back(
            std::make_unique<LoopbackServer>(authority.Issue("case" + std::to_string(n++), c.certNames)));
        ASSERT_TRUE(servers.back()->Start());
        LoopbackServer& server = *servers.back();
        Events ev;
        WebSocket& ws =
            Socket("wss://" + std::string(c.host) + ":" + std::to_string(server.port()) + "/", ev);
        ASSERT_TRUE(ws.Open());
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.opens > 0 || ev.ended(); }));
        if (c.opens) {
            EXPECT_EQ(ev.opens, 1) << ev.error.value_or("");
            continue;
        }
        EXPECT_EQ(ev.opens, 0);
        ASSERT_TRUE(ev.error.has_value());
        EXPECT_NE(ev.error->find("TLS handshake failed"), std::string::npos) << *ev.error;
        // The client gave up during the TLS handshake, so the server did not get as far as
        // accepting a WebSocket.
        EXPECT_EQ(server.acceptedCount(), 0);
        EXPECT_EQ(ws.state(), WebSocket::State::Closed);
    }
}

TEST_F(WebSocketTest, PingsKeepAQuietConnectionAliveAndSilenceEndsIt) {
    WebSocketOptions options;
    options.pingIntervalMs = 100;
    // 0.35 s leaves room for three ping intervals of 0.1 s, so one late answer does not end a
    // healthy connection.
    options.closeAfterSilence = 0.35f;
    struct Case {
        LoopbackServer::WsMode mode;
        bool staysOpen;
    };
    for (const Case c :
         {Case{LoopbackServer::WsMode::Echo, true}, Case{LoopbackServer::WsMode::Silent, false}}) {
        SCOPED_TRACE(c.staysOpen ? "server answers pings" : "server is silent");
        LoopbackServer& server = Server();
        server.SetWsMode(c.mode);
        Events ev;
        WebSocket& ws = Socket(server.Url("wss"), ev, options);
        ASSERT_TRUE(OpenAndWait(ws, ev));
        ws.StartReceive();
        const auto opened = std::chrono::steady_clock::now();
        // More than twice the silence limit: the silent connection has time to fail and the
        // answered one has to outlast it.
        PumpUntil(
            *host, [&] { return ev.ended(); }, 800ms);
        const auto elapsed = std::chrono::steady_clock::now() - opened;
        if (c.staysOpen) {
            EXPECT_FALSE(ev.ended()) << ev.error.value_or("");
            // About eight pings fit into 800 ms; half of that is asked for, to allow for a slow
            // machine.
            EXPECT_GE(server.pingCount(), 4);
            EXPECT_EQ(ws.state(), WebSocket::State::Open);
        } else {
            ASSERT_TRUE(ev.error.has_value());
            EXPECT_NE(ev.error->find("no frame received for 0.35 s"), std::string::npos) << *ev.error;
            // Slightly less than 0.35 s, because the silence is counted from inside the connection
            // while this clock starts after the open was noticed.
            EXPECT_GE(elapsed, 300ms);
        }
    }
}

TEST_F(WebSocketTest, ConnectAndRequestTimeLimits) {
    qxtest::UnansweredListener listener;
    struct Case {
        const char* scheme;
        const char* expected;  // a TLS handshake that never ends is part of connecting
    };
    for (const Case c :
         {Case{"wss", "connect time-out after 0.2 s"}, Case{"ws", "request time-out after 0.2 s"}}) {
        SCOPED_TRACE(c.scheme);
        // Both limits are equal, so the error text and not the timing tells which one applied.
        // With ws the TCP connection succeeds and the unanswered upgrade request runs out; with
        // wss the handshake is still part of connecting.
        NetSettings::ConnectTimeout = 0.2f;
        NetSettings::RequestTimeout = 0.2f;
        Events ev;
        WebSocket& ws = Socket(listener.Url(c.scheme), ev);
        ASSERT_TRUE(ws.Open());
        ASSERT_TRUE(PumpUntil(
            *host, [&] { return ev.ended(); }, 3s));
        ASSERT_TRUE(ev.error.has_value());
        EXPECT_EQ(*ev.error, c.expected);
    }
}

TEST_F(WebSocketTest, UnusableUrlsGiveAnErrorNotification) {
    // In turn: a wrong scheme, no host, port 0, a port above 65535, user information, and a space
    // in the path.
    for (const char* url : {"http://127.0.0.1/", "wss://", "wss://127.0.0.1:0/", "wss://127.0.0.1:70000/",
                            "ws://user:pw@127.0.0.1/", "ws://127.0.0.1/a b"}) {
        SCOPED_TRACE(url);
        Events ev;
        WebSocket& ws = Socket(url, ev);
        // Open still returns true; the bad URL is reported later through onError, like other
        // connection failures.
        EXPECT_TRUE(ws.Open());
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.ended(); }));
        ASSERT_TRUE(ev.error.has_value());
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test.
        EXPECT_EQ(ev.error->rfind("bad URL: ", 0), 0u) << *ev.error;
        EXPECT_EQ(ws.state(), WebSocket::State::Closed);
    }
}

TEST_F(WebSocketTest, AHandlerMayDropItsSocketAndNothingFollows) {
    LoopbackServer& server = Server();
    Events ev;
    // Owned by the test and not by the fixture, so that the handler can destroy it.
    auto ws = std::make_unique<WebSocket>(server.Url("wss"), WebSocketOptions{});
    auto handlers = ev.Handlers();
    handlers.onText = [&](const std::string& t) {
        // The text is copied before the reset, as the reference may point into data that goes with
        // the socket.
        ev.texts.push_back(t);
        ws.reset();  // while more frames wait in the same batch
    };
    ws->SetHandlers(handlers);
    ASSERT_TRUE(OpenAndWait(*ws, ev));
    ASSERT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 1; }));
    server.SendText("a");
    server.SendText("b");
    server.SendText("c");
    PumpFor(*host, 150ms);  // the frames are held: all three arrive in one batch
    ws->StartReceive();
    ASSERT_TRUE(PumpUntil(*host, [&] { return !ev.texts.empty(); }));
    PumpFor(*host, 50ms);
    EXPECT_EQ(ev.texts, std::vector<std::string>{"a"});
    // Dropping the socket also silences the closed and error notifications, not just the remaining
    // texts.
    EXPECT_FALSE(ev.ended());
    EXPECT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 0; })) << "the dropped socket closes";
}

TEST_F(WebSocketTest, CloseWhileConnectingEndsWithAClosedNotification) {
    qxtest::UnansweredListener listener;
    Events ev;
    WebSocket& ws = Socket(listener.Url("wss"), ev);
    ASSERT_TRUE(ws.Open());
    ws.Close(1000, "give up");
    EXPECT_EQ(ws.state(), WebSocket::State::Closing);
    ASSERT_TRUE(PumpUntil(*host, [&] { return ev.ended(); }));
    ASSERT_TRUE(ev.closed.has_value());
    // No connection existed, so there is no answer from a server: the code and reason are the ones
    // passed to Close.
    EXPECT_EQ(*ev.closed, std::make_pair(uint16_t{1000}, std::string("give up")));
    EXPECT_EQ(ev.opens, 0);
}

TEST_F(WebSocketTest, AFloodIsReceivedInBoundedMemoryAndSpreadOverFrames) {
    constexpr size_t kMessageBytes = 4096;
    constexpr int kMessages = 3000;  // about three times the receive queue's bound
    // Both conditions must hold for the test to mean anything: the flood has to overfill the
    // queue, and it has to be too much for a single frame.
    static_assert(kMessages * kMessageBytes > 2 * WebSocket::kReceiveQueueBytes);
    static_assert(kMessages > static_cast<int>(WebSocket::kDeliverMessagesPerFrame));
    // The queue may pass its limit by the one message that fills it, so the tolerated peak adds
    // that message and its overhead.
    const size_t bound = WebSocket::kReceiveQueueBytes + kMessageBytes + WebSocket::kMessageOverheadBytes;
    for (const bool secure : {true, false}) {
        SCOPED_TRACE(secure ? "wss" : "ws");
        LoopbackServer& server = Server(secure);
        Events ev;
        WebSocket& ws = Socket(server.Url(secure ? "wss" : "ws"), ev);

        // Each message starts with its number; even ones are text, odd ones binary.
        std::vector<int> received;
        size_t frameMessages = 0, frameBytes = 0;
        std::optional<size_t> receivedAtClose;
        auto handlers = ev.Handlers();
        const auto count = [&](const char* data, size_t size) {
            // Reads back the six-digit number at the front; the filler after it does not matter
            // here.
            received.push_back(std::stoi(std::string(data, 6)));
            ++frameMessages;
            frameBytes += size;
        };
        handlers.onText = [&](const std::string& t) { count(t.data(), t.size()); };
        handlers.onBinary = [&](const Bytes& b) { count(reinterpret_cast<const char*>(b.data()), b.size()); };
        // Copied before the member is replaced, so the wrapper can note the message count and then
        // pass the call on. Capturing it by reference would not do, as the name goes out of scope
        // with this pass of the loop while the socket keeps the handler.
        const auto onClosed = handlers.onClosed;
        handlers.onClosed = [&, onClosed](uint16_t code, const std::string& reason) {
            receivedAtClose = received.size();
            onClosed(code, reason);
        };
        // Replaces the handlers that Socket() installed, while the socket is still unopened.
        ws.SetHandlers(handlers);
        ASSERT_TRUE(OpenAndWait(ws, ev));
        ASSERT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 1; }));

        for (int i = 0; i < kMessages; ++i) {
            char number[8];
            // Six digits and the terminator take seven of the eight bytes. With 4096 - 6 = 4090
            // filler characters the message is exactly kMessageBytes long.
            std::snprintf(number, sizeof number, "%06d", i);
            std::string message = number + std::string(kMessageBytes - 6, static_cast<char>('a' + i % 26));
            if (i % 2 == 0) {
                server.SendText(std::move(message));
            } else {
                server.SendBinary(Bytes(message.begin(), message.end()));
            }
        }
        // Sent behind the whole flood, so the close must not overtake messages that are still
        // queued.
        server.CloseConnections(4000, "flood over");

        size_t peakQueued = 0, peakFrameMessages = 0, peakFrameBytes = 0;
        int framesWithMessages = 0;
        const auto step = [&] {
            // Reset before the frame so that the peaks below measure what a single frame
            // delivered.
            frameMessages = frameBytes = 0;
            Frame();
            // Gives the network thread time to refill the queue between frames.
            std::this_thread::sleep_for(2ms);
            peakQueued = std::max(peakQueued, ws.queuedBytes());
            peakFrameMessages = std::max(peakFrameMessages, frameMessages);
            peakFrameBytes = std::max(peakFrameBytes, frameBytes);
            framesWithMessages += frameMessages > 0;
        };
        const auto stepUntil = [&](const std::function<bool()>& done, std::chrono::seconds limit) {
            const auto deadline = std::chrono::steady_clock::now() + limit;
            while (!done() && std::chrono::steady_clock::now() < deadline) step();
            return done();
        };

        // Held before StartReceive: the queue fills to its bound and stays there.
        ASSERT_TRUE(stepUntil([&] { return ws.queuedBytes() >= WebSocket::kReceiveQueueBytes; }, 10s))
            << "queued " << ws.queuedBytes();
        // At least 100 ms more of arriving data with nothing taken out: if the client kept on
        // reading, the peak would rise above the bound.
        for (int i = 0; i < 50; ++i) step();
        EXPECT_TRUE(received.empty());
        EXPECT_LE(peakQueued, bound) << "while held";

        ws.StartReceive();
        ASSERT_TRUE(stepUntil([&] { return ev.ended(); }, 60s)) << received.size() << " received";
        EXPECT_LE(peakQueued, bound);
        EXPECT_LE(peakFrameMessages, WebSocket::kDeliverMessagesPerFrame);
        EXPECT_LE(peakFrameBytes, WebSocket::kDeliverBytesPerFrame);
        // No frame may deliver more than the byte limit, so 3000 x 4096 = 12,288,000 bytes need at
        // least that total divided by the limit in frames. The division rounds down, which keeps
        // this a lower bound.
        EXPECT_GE(framesWithMessages,
                  static_cast<int>(kMessages * kMessageBytes / WebSocket::kDeliverBytesPerFrame));

        ASSERT_TRUE(ev.closed.has_value()) << ev.error.value_or("");
        EXPECT_EQ(*ev.closed, std::make_pair(uint16_t{4000}, std::string("flood over")));
        EXPECT_EQ(receivedAtClose, size_t{kMessages}) << "the close comes after every message";
        ASSERT_EQ(received.size(), size_t{kMessages});
        for (int i = 0; i < kMessages; ++i) ASSERT_EQ(received[i], i) << "each message once, in order";
        // The byte count has to return to zero; a remainder would mean that adding and removing a
        // message are counted differently.
        EXPECT_EQ(ws.queuedBytes(), 0u);
    }
}

TEST_F(WebSocketTest, AConnectionHeldBackByAFullQueueStaysAliveAndStillCloses) {
    WebSocketOptions options;
    options.pingIntervalMs = 100;
    options.closeAfterSilence = 0.3f;
    struct Case {
        const char* name;
        bool dropHandle;  // else Close
    };
    for (const Case c : {Case{"closed", false}, Case{"handle dropped", true}}) {
        SCOPED_TRACE(c.name);
        LoopbackServer& server = Server();
        Events ev;
        WebSocket& ws = Socket(server.Url("wss"), ev, options);
        ASSERT_TRUE(OpenAndWait(ws, ev));
        ASSERT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 1; }));
        const std::string message(4096, 'm');
        // Twice what the queue takes, so the client has to stop reading with data still waiting on
        // the connection.
        for (size_t sent = 0; sent < 2 * WebSocket::kReceiveQueueBytes; sent += message.size())
            server.SendText(message);
        ASSERT_TRUE(PumpUntil(*host, [&] { return ws.queuedBytes() >= WebSocket::kReceiveQueueBytes; }));

        // Held back, the pongs are not read either: that is not silence.
        PumpFor(*host, 600ms);
        EXPECT_FALSE(ev.ended()) << ev.error.value_or("");
        EXPECT_EQ(ws.state(), WebSocket::State::Open);

        if (c.dropHandle) {
            // Destroys the socket, so ws is not used after this in the branch or below it.
            sockets.pop_back();
        } else {
            ws.Close(1000, "enough");
            ASSERT_TRUE(PumpUntil(*host, [&] { return ev.ended(); }));
            ASSERT_TRUE(ev.closed.has_value()) << ev.error.value_or("");
            EXPECT_EQ(ev.closed->first, 1000);
            EXPECT_TRUE(ev.texts.empty()) << "the held frames go with the closed notification";
        }
        // Holds for both endings: a full queue must not keep the connection open once nobody will
        // read from it.
        EXPECT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 0; }));
        EXPECT_TRUE(WebSocket::WaitForNetworkThread(3s)) << "the session ended";
    }
}

TEST_F(WebSocketTest, AnAddressIsNotLoggedInTheClearWhenNoHostIsRunning) {
    // With no host to deliver notifications, Open refuses at once with false and the log is the
    // place where the failure shows.
    host.reset();
    // The marker tok3n stands in the path, query, password and fragment, so one search finds a
    // leak from whichever part it came.
    for (const char* url : {"wss://127.0.0.1:9001/game/pathtok3n?token=querytok3n",
                            "ws://user:passtok3n@127.0.0.1:9001/?token=querytok3n#fragtok3n"}) {
        SCOPED_TRACE(url);
        // Lines from the previous URL would otherwise satisfy the Contains checks.
        log.Clear();
        Events ev;
        WebSocket& ws = Socket(url, ev);
        EXPECT_FALSE(ws.Open());
        EXPECT_TRUE(log.Contains("[WebSocket] no host is running: cannot open ")) << "the refusal is logged";
        // Scheme separator, host and port are kept, which is enough to tell which server was
        // meant, and the rest is cut to an ellipsis.
        EXPECT_TRUE(log.Contains("://127.0.0.1:9001/…")) << "with its server";
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.message.find("tok3n"), std::string::npos) << line.message;
        }
    }
}

TEST_F(WebSocketTest, AnUnusableAddressIsNotLoggedInTheClear) {
    // These do not split cleanly into parts: the marker sits in the port, in user information with
    // a slash before the @, in the scheme, and behind an unclosed IPv6 bracket. Hiding just the
    // parts that parse would let it through.
    for (const char* url : {"wss://127.0.0.1:porttok3n/game?token=querytok3n", "wss://user:tok3n/x@127.0.0.1/",
                            "my tok3n://127.0.0.1/", "ws://[::1/pathtok3n"}) {
        SCOPED_TRACE(url);
        log.Clear();
        Events ev;
        WebSocket& ws = Socket(url, ev);
        // A host is running here, so unlike the refusal above the call succeeds and the error
        // arrives through the handler.
        EXPECT_TRUE(ws.Open());
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.ended(); }));
        ASSERT_TRUE(ev.error.has_value());
        EXPECT_TRUE(log.Contains("[WebSocket] cannot open ")) << "the refusal is logged";
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.message.find("tok3n"), std::string::npos) << line.message;
        }
    }
}


// A message written in pieces must not wait for the server's delayed
// acknowledgement: the client's own socket sends without Nagle's delay.
TEST_F(WebSocketTest, TheClientSocketSendsWithoutDelay) {
    for (const bool secure : {true, false}) {
        SCOPED_TRACE(secure ? "wss" : "ws");
        LoopbackServer& server = Server(secure);
        Events ev;
        WebSocket& ws = Socket(server.Url(secure ? "wss" : "ws", "/game"), ev);
        ASSERT_TRUE(OpenAndWait(ws, ev)) << ev.error.value_or("");
        // Picks out the client's socket by its remote port. The server's end has that number as
        // its local port, and exactly one match makes mine[0] the right descriptor.
        const std::vector<int> mine = qxtest::SocketsWithRemotePort(server.port());
        ASSERT_EQ(mine.size(), 1u) << "the client's one connection to the server";
        // Checked for both schemes, since the setting belongs to the TCP socket underneath and has
        // to be there with TLS on top as well.
        EXPECT_TRUE(qxtest::SendsWithoutDelay(mine[0]));
        ws.Close();
        ASSERT_TRUE(PumpUntil(*host, [&] { return ev.ended(); }));
    }
}

}  // namespace

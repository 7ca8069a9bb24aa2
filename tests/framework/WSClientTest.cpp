#include "framework/net/WSClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetSettings.h"
#include "engine/net/WebSocketTransport.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
using engine::Bytes;
using qxtest::LoopbackServer;
using qxtest::PumpFor;
using qxtest::PumpUntil;
using ZendricCore::Action;
using ZendricCore::WSChannel;
using ZendricCore::WSClient;

struct Seen {
    int opens = 0;
    std::vector<std::string> texts;
    std::vector<Bytes> binaries;
    std::vector<std::string> closed;  // "code:reason"
    std::vector<std::string> errors;
    std::vector<WSClient*> senders;

    void Attach(WSClient& c) {
        c.OnOpen = Action<WSClient*>([this](WSClient* s) {
            ++opens;
            senders.push_back(s);
        });
        c.OnText = Action<WSClient*, const std::string&>([this](WSClient* s, const std::string& t) {
            texts.push_back(t);
            senders.push_back(s);
        });
        c.OnBinary = Action<WSClient*, const Bytes&>([this](WSClient* s, const Bytes& b) {
            binaries.push_back(b);
            senders.push_back(s);
        });
        c.OnClosed = Action<WSClient*, uint16_t, const std::string&>(
            [this](WSClient* s, uint16_t code, const std::string& r) {
                closed.push_back(std::to_string(code) + ":" + r);
                senders.push_back(s);
            });
        c.OnError = Action<WSClient*, const std::string&>([this](WSClient* s, const std::string& e) {
            errors.push_back(e);
            senders.push_back(s);
        });
    }
    bool ended() const { return !closed.empty() || !errors.empty(); }
};

class WSClientTest : public qxtest::FrameworkTest {
protected:
    WSClientTest() : authority(temp.path() / "pki"), server(authority.Issue("server")) {
        engine::NetSettings::TrustedAuthorities = authority.caFile().string();
        EXPECT_TRUE(server.Start());
    }
    ~WSClientTest() override {
        clients.clear();
        server.Stop();
        EXPECT_TRUE(engine::WebSocket::WaitForNetworkThread(3s)) << "the network thread is still running";
        engine::NetSettings::TrustedAuthorities.clear();
        WSClient::PingInterval = 15;
        WSClient::CloseAfterSilence = 15;
    }

    template <typename T = WSClient, typename... Args>
    T& Make(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        clients.push_back(std::move(c));
        return ref;
    }
    bool WaitOpen(WSClient& c, Seen& seen) {
        c.Open();
        return PumpUntil(*host, [&] { return seen.opens > 0 || seen.ended(); }) && seen.opens == 1;
    }

    qxtest::TestAuthority authority;
    LoopbackServer server;
    std::vector<std::unique_ptr<WSClient>> clients;
};

TEST_F(WSClientTest, OpensOnceSendsAndReceivesTextAndBinaryFrames) {
    WSClient& client = Make(server.Url("wss", "/ws"), WSClient::Headers{{"X-Unused", "1"}});
    EXPECT_EQ(engine::NetSettings::ConnectTimeout, 6.0f);
    EXPECT_EQ(engine::NetSettings::RequestTimeout, 6.0f);
    EXPECT_EQ(client.State(), 4) << "made, not connected";
    Seen seen;
    seen.Attach(client);
    client.Open();
    EXPECT_EQ(client.State(), 0);
    ASSERT_TRUE(PumpUntil(*host, [&] { return seen.opens > 0 || seen.ended(); }));
    ASSERT_EQ(seen.opens, 1) << (seen.errors.empty() ? "" : seen.errors[0]);
    EXPECT_EQ(client.State(), 1);
    EXPECT_FALSE(client.OnOpen) << "the open callback is cleared once it fired";

    client.StartReceive();
    client.Send("ping me");
    client.Send(Bytes{1, 2, 3});
    server.SendText("pushed");
    ASSERT_TRUE(PumpUntil(*host, [&] { return seen.texts.size() == 2 && seen.binaries.size() == 1; }));
    EXPECT_EQ(seen.binaries[0], (Bytes{1, 2, 3}));
    EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), "ping me"), seen.texts.end());
    EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), "pushed"), seen.texts.end());
    for (WSClient* s : seen.senders) EXPECT_EQ(s, &client);
    EXPECT_EQ(seen.opens, 1);
}

TEST_F(WSClientTest, CloseClearsTheCallbacksAndASecondCloseIsHarmless) {
    WSClient& client = Make(server.Url("wss"));
    Seen seen;
    seen.Attach(client);
    ASSERT_TRUE(WaitOpen(client, seen));
    ASSERT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 1; }));

    client.Close();
    EXPECT_FALSE(client.HasSocket());
    EXPECT_EQ(client.State(), 4);
    EXPECT_FALSE(client.OnText || client.OnBinary || client.OnClosed || client.OnError);
    client.Close();
    client.Send("ignored");
    client.Open();
    client.StartReceive();
    EXPECT_EQ(client.State(), 4);
    EXPECT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 0; })) << "the connection is closed";
    PumpFor(*host, 30ms);
    EXPECT_TRUE(seen.closed.empty());
    EXPECT_TRUE(seen.errors.empty());
}

TEST_F(WSClientTest, ChannelDisposeTellsItsListenersBeforeClosingAndNothingFollows) {
    WSChannel& channel = Make<WSChannel>(2, server.Url("wss", "/a"));
    EXPECT_EQ(channel.Index(), 2);
    EXPECT_EQ(channel.Url(), server.Url("wss", "/a"));
    channel.SetUrl("wss://example.invalid/b");
    EXPECT_EQ(channel.Url(), "wss://example.invalid/b");
    EXPECT_EQ(channel.ClientUrl(), server.Url("wss", "/a")) << "the socket keeps the URL it was made for";

    Seen seen;
    seen.Attach(channel);
    ASSERT_TRUE(WaitOpen(channel, seen));

    std::vector<std::string> calls;
    const Action<WSClient*> first(
        [&](WSClient* c) { calls.push_back("first state " + std::to_string(c->State())); });
    const Action<WSClient*> second([&](WSClient* c) { calls.push_back(c == &channel ? "second" : "other"); });
    const Action<WSClient*> removed([&](WSClient*) { calls.push_back("removed"); });
    channel.AddDisposeListener(first);
    channel.AddDisposeListener(removed);
    channel.AddDisposeListener(second);
    channel.RemoveDisposeListener(removed);

    channel.Dispose();
    EXPECT_EQ(calls, (std::vector<std::string>{"first state 1", "second"}))
        << "told while the socket was still open";
    EXPECT_EQ(channel.State(), 4);
    EXPECT_TRUE(PumpUntil(*host, [&] { return server.openCount() == 0; }));
    PumpFor(*host, 30ms);
    EXPECT_TRUE(seen.closed.empty()) << "no closed callback reaches the old owner";
    channel.Dispose();
    EXPECT_EQ(calls.size(), 2u) << "the listeners were cleared";
}

TEST_F(WSClientTest, ServerCloseSilenceAndErrorsReachTheOwner) {
    WSClient::CloseAfterSilence = 0.3f;
    struct Case {
        const char* name;
        LoopbackServer::WsMode mode;
        bool serverCloses;
        const char* expected;  // "closed:..." or "error"
    };
    const Case cases[] = {
        {"server closes", LoopbackServer::WsMode::Echo, true, "4000:maintenance"},
        {"server goes silent", LoopbackServer::WsMode::Silent, false, "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetWsMode(c.mode);
        WSClient& client = Make(server.Url("wss"));
        Seen seen;
        seen.Attach(client);
        // The server connection closes its client from inside the error callback.
        client.OnError = Action<WSClient*, const std::string&>([&](WSClient* s, const std::string& e) {
            seen.errors.push_back(e);
            s->Close();
        });
        ASSERT_TRUE(WaitOpen(client, seen));
        client.StartReceive();
        const auto opened = std::chrono::steady_clock::now();
        if (c.serverCloses) {
            ASSERT_TRUE(PumpUntil(*host, [&] { return server.openCount() > 0; }));
            server.CloseConnections(4000, "maintenance");
        }
        ASSERT_TRUE(PumpUntil(
            *host, [&] { return seen.ended(); }, 3s));
        if (std::string(c.expected) == "error") {
            ASSERT_EQ(seen.errors.size(), 1u);
            EXPECT_NE(seen.errors[0].find("no frame received"), std::string::npos) << seen.errors[0];
            EXPECT_GE(std::chrono::steady_clock::now() - opened, 250ms);
            EXPECT_EQ(client.State(), 4) << "closed by its owner";
        } else {
            EXPECT_EQ(seen.closed, std::vector<std::string>{c.expected});
            EXPECT_EQ(client.State(), 3);
        }
    }
}

TEST_F(WSClientTest, OpeningWithNoHostRunningLogsNoTokenOfTheAddress) {
    WSClient& client = Make(server.Url("wss", "/ws/pathtok3n?token=querytok3n"));
    Seen seen;
    seen.Attach(client);
    host.reset();
    client.Open();
    EXPECT_TRUE(log.Contains("[WebSocket] no host is running: cannot open wss://127.0.0.1:"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("tok3n"), std::string::npos) << line.message;
    }
}

}  // namespace

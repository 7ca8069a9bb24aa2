#include "game/net/HttpMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::HttpMgr;
using ProjectApp::HttpResponse;
using qxtest::LoopbackServer;

struct Outcome {
    int calls = 0;
    bool failed = false;
    HttpResponse response;
};

class HttpMgrTest : public qxtest::FrameworkTest {
protected:
    HttpMgrTest() { EXPECT_TRUE(server.Start()); }
    ~HttpMgrTest() override {
        http.reset();
        server.Stop();
        EXPECT_TRUE(engine::HttpGet::WaitForNetworkThread(3s));
    }

    void Send(const std::string& url, Outcome& out) {
        http->Send(
            url,
            [&out](bool failed, const HttpResponse& response) {
                ++out.calls;
                out.failed = failed;
                out.response = response;
            },
            5);
    }
    bool Wait(const Outcome& out) {
        return qxtest::PumpUntil(*host, [&] { return out.calls > 0; });
    }

    LoopbackServer server;
    std::optional<HttpMgr> http{std::in_place};
};

TEST_F(HttpMgrTest, ReportsTheOutcomeOnceAndLogsFailuresWithoutPathQueryOrBody) {
    server.SetFile("/private/settings.json", R"({"tables":1})");
    server.SetFile("/private/refused.json", "error");
    struct Case {
        const char* name;
        std::string url;
        bool failed;
        long status;
        const char* logged;  // the error line's telling part; null for none
    };
    const std::string query = "?token=SECRET-TOKEN-42";
    LoopbackServer closed;
    ASSERT_TRUE(closed.Start());
    const std::string closedUrl = closed.Url("http", "/private/settings.json" + query);
    closed.Stop();
    const Case cases[] = {
        {"success", server.Url("http", "/private/settings.json" + query), false, 200, nullptr},
        {"not found", server.Url("http", "/private/missing.json" + query), true, 404,
         "Code: 404 Body: 0 bytes"},
        {"error body", server.Url("http", "/private/refused.json" + query), true, 200, "请求失败"},
        {"no server", closedUrl, true, 0, "Code: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Outcome out;
        Send(c.url, out);
        ASSERT_TRUE(Wait(out));
        qxtest::PumpFor(*host, 50ms);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.failed, c.failed);
        EXPECT_EQ(out.response.status, c.status);
        EXPECT_EQ(http->PendingCount(), 0u);
        if (!c.failed) {
            EXPECT_EQ(out.response.Text(), R"({"tables":1})");
        }
        if (c.logged) {
            EXPECT_EQ(log.Count(engine::LogType::Error, "[HttpMgr]http://127.0.0.1:"), 1);
            EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), 1);
        } else {
            EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        }
        // Neither the token nor the path may reach any log line, the transport's included.
        EXPECT_FALSE(log.Contains("SECRET-TOKEN-42"));
        EXPECT_FALSE(log.Contains("/private"));
    }
}

TEST_F(HttpMgrTest, WithoutACallbackNothingIsSent) {
    server.SetFile("/a", "x");
    http->Send(server.Url("http", "/a"), nullptr, 5);
    EXPECT_EQ(http->PendingCount(), 0u);
    qxtest::PumpFor(*host, 50ms);
    EXPECT_EQ(server.httpCount(), 0);
}

TEST_F(HttpMgrTest, DestroyingTheManagerCancelsWithoutCallingBack) {
    qxtest::UnansweredListener silent;
    Outcome out;
    Send(silent.Url("http", "/a"), out);
    EXPECT_EQ(http->PendingCount(), 1u);
    http.reset();
    qxtest::PumpFor(*host, 50ms);
    EXPECT_EQ(out.calls, 0);
}

}  // namespace

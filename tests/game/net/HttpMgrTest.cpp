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
using ProjectApp::HttpMethod;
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

    void Send(const std::string& url, Outcome& out, HttpMethod method = HttpMethod::Get,
              const std::optional<HttpMgr::FormValues>& values = std::nullopt) {
        http->Send(
            url,
            [&out](bool failed, const HttpResponse& response) {
                ++out.calls;
                out.failed = failed;
                out.response = response;
            },
            5, method, values);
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

ZendricCore::JsonValue Json(std::string_view text) {
    std::optional<ZendricCore::JsonValue> value = ZendricCore::JsonValue::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? std::move(*value) : ZendricCore::JsonValue();
}

TEST_F(HttpMgrTest, APostSendsTheValuesAsTheJsonOfOneFormFieldWithoutAName) {
    server.SetFile("/report", "ok");
    HttpMgr::FormValues values;
    values.emplace("uid", Json("42"));
    values.emplace("name", Json(R"("Ann & Bo")"));
    values.emplace("items", Json("[1,2]"));
    values.emplace("city", Json(R"("São Paulo")"));
    struct Case {
        const char* name;
        std::optional<HttpMgr::FormValues> values;
        std::string body;
    };
    const Case cases[] = {
        {"with values", values,
         "=%7B%22city%22%3A%22S%C3%A3o+Paulo%22%2C%22items%22%3A%5B1%2C2%5D%2C%22name%22%3A%22Ann+%26+Bo%22%2C"
         "%22uid%22%3A42%7D"},
        {"without values", std::nullopt, "="},
        {"with no values", HttpMgr::FormValues{}, "=%7B%7D"},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome out;
        Send(server.Url("http", "/report?from=client"), out, HttpMethod::Post, c.values);
        ASSERT_TRUE(Wait(out));
        EXPECT_FALSE(out.failed);
        EXPECT_EQ(out.response.Text(), "ok");
        const auto received = server.httpRequests();
        ASSERT_EQ(received.size(), ++sent);
        EXPECT_EQ(received.back().method, "POST");
        EXPECT_EQ(received.back().target, "/report?from=client");
        EXPECT_EQ(received.back().contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(received.back().body, c.body);
    }
    // A GET sends none of them.
    Outcome get;
    Send(server.Url("http", "/report"), get, HttpMethod::Get, values);
    ASSERT_TRUE(Wait(get));
    EXPECT_EQ(server.httpRequests().back().method, "GET");
    EXPECT_EQ(server.httpRequests().back().body, "");
}

TEST_F(HttpMgrTest, APostIsJudgedLikeAGet) {
    server.SetFile("/refused", "error");
    Outcome missing, refused;
    Send(server.Url("http", "/missing"), missing, HttpMethod::Post);
    Send(server.Url("http", "/refused"), refused, HttpMethod::Post);
    ASSERT_TRUE(Wait(missing));
    ASSERT_TRUE(Wait(refused));
    EXPECT_TRUE(missing.failed);
    EXPECT_EQ(missing.response.status, 404);
    EXPECT_TRUE(refused.failed);
    EXPECT_EQ(log.Count(engine::LogType::Error, "请求失败"), 1);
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

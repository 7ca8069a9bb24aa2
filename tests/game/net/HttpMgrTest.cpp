/*
 * Runs the HTTP manager against a loopback server and judges each exchange from three sides: what
 * the callback received, what the server recorded and which lines reached the log. The fixture
 * owns both ends. Its helpers start a request whose callback writes into an outcome object, then
 * pump the host until that object's call count leaves zero. A derived fixture offers the same pair
 * for picture downloads. The callbacks hold references to outcome objects on the test's stack, so
 * a request has to finish or be cancelled before its outcome goes out of scope.
 */
#include "game/net/HttpMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/PngWriter.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpTransport.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::HttpMethod;
using ProjectApp::HttpMgr;
using ProjectApp::HttpResponse;
using ProjectApp::TextureCaching;
using qxtest::LoopbackServer;
using TexturePtr = std::shared_ptr<const engine::Texture>;

// Filled by the callback through a reference. Counting the calls, rather than setting a flag, lets
// a test notice a callback that runs twice.
struct Outcome {
    int calls = 0;
    bool failed = false;
    HttpResponse response;
};

class HttpMgrTest : public qxtest::FrameworkTest {
protected:
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed start is
    // recorded here and the test body still runs.
    HttpMgrTest() { EXPECT_TRUE(server.Start()); }
    ~HttpMgrTest() override {
        // The manager goes first, so pending requests are cancelled while the server still stands.
        // Member destruction would come only after this body, too late for the wait below, which
        // gives the network thread up to 3 s to finish.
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
    // Returns on the first callback. A test that must rule out a second one pumps a little longer
    // afterwards.
    bool Wait(const Outcome& out) {
        return qxtest::PumpUntil(*host, [&] { return out.calls > 0; });
    }

    LoopbackServer server;
    // Optional so that a test, and the destructor, can destroy the manager early with reset(). A
    // second reset() on the empty optional does nothing.
    std::optional<HttpMgr> http{std::in_place};
};

TEST_F(HttpMgrTest, ReportsTheOutcomeOnceAndLogsFailuresWithoutPathQueryOrBody) {
    server.SetFile("/private/settings.json", R"({"tables":1})");
    // Served with status 200, yet the manager reports a failure because of this body.
    server.SetFile("/private/refused.json", "error");
    struct Case {
        const char* name;
        std::string url;
        bool failed;
        long status;
        const char* logged;  // the error line's telling part; null for none
    };
    const std::string query = "?token=SECRET-TOKEN-42";
    // Starting and then stopping a server yields a URL whose port no longer has a listener, so the
    // connection itself fails and the status stays 0.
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
        // The counts below are absolute, so lines of the previous case must not be left over.
        log.Clear();
        Outcome out;
        Send(c.url, out);
        ASSERT_TRUE(Wait(out));
        // Gives a second, unwanted callback time to show up before the calls are counted.
        qxtest::PumpFor(*host, 50ms);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.failed, c.failed);
        EXPECT_EQ(out.response.status, c.status);
        EXPECT_EQ(http->PendingCount(), 0u);
        if (!c.failed) {
            EXPECT_EQ(out.response.Text(), R"({"tables":1})");
        }
        if (c.logged) {
            // The match stops at the colon because the server's port is not fixed.
            EXPECT_EQ(log.Count(engine::LogType::Error, "[HttpMgr]http://127.0.0.1:"), 1);
            EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), 1);
        } else {
            EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        }
        // Neither the token nor the path may reach any log line, the transport's included.
        EXPECT_FALSE(log.Contains("SECRET-TOKEN-42"));
        // Every path requested here starts with this directory, so one search covers all four
        // cases.
        EXPECT_FALSE(log.Contains("/private"));
    }
}

// Text that does not parse is recorded as a failure and yields a default value, so the empty
// optional is never dereferenced.
ZendricCore::JsonValue Json(std::string_view text) {
    std::optional<ZendricCore::JsonValue> value = ZendricCore::JsonValue::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? std::move(*value) : ZendricCore::JsonValue();
}

// The body is form-encoded with an empty field name, which is why it starts with "=". The JSON
// behind it lists its keys in sorted order (city, items, name, uid), not in the order they were
// added. In the encoding a space becomes "+", "&" becomes %26, and "ã" becomes its two UTF-8
// bytes, %C3%A3.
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
    // Absent values and an empty map differ: nullopt leaves only "=", while the empty map is still
    // written as the JSON object {}, giving "=%7B%7D".
    const Case cases[] = {
        {"with values", values,
         "=%7B%22city%22%3A%22S%C3%A3o+Paulo%22%2C%22items%22%3A%5B1%2C2%5D%2C"
         "%22name%22%3A%22Ann+%26+Bo%22%2C%22uid%22%3A42%7D"},
        {"without values", std::nullopt, "="},
        {"with no values", HttpMgr::FormValues{}, "=%7B%7D"},
    };
    // The server's request list grows over the cases, so the expected size runs 1, 2, 3 and back()
    // is the request just made.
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
        // The query in the URL stays in the request target and is not moved into the body.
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

// Both requests are in flight together, each with its own outcome, so the order in which they
// finish does not matter.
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
    // One line for two failures: this text belongs to the refused body, not to the 404.
    EXPECT_EQ(log.Count(engine::LogType::Error, "请求失败"), 1);
}

TEST_F(HttpMgrTest, WithoutACallbackNothingIsSent) {
    server.SetFile("/a", "x");
    http->Send(server.Url("http", "/a"), nullptr, 5);
    EXPECT_EQ(http->PendingCount(), 0u);
    // The zero pending count already shows that nothing was queued; pumping on shows that nothing
    // reaches the server later either.
    qxtest::PumpFor(*host, 50ms);
    EXPECT_EQ(server.httpCount(), 0);
}

// The request is still pending when the manager is destroyed. The callback must stay silent then,
// since its owner may be gone as well.
TEST_F(HttpMgrTest, DestroyingTheManagerCancelsWithoutCallingBack) {
    qxtest::UnansweredListener silent;
    Outcome out;
    Send(silent.Url("http", "/a"), out);
    EXPECT_EQ(http->PendingCount(), 1u);
    http.reset();
    qxtest::PumpFor(*host, 50ms);
    EXPECT_EQ(out.calls, 0);
}

// A picture of the given size whose every pixel differs from its neighbours.
engine::Image Picture(int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        // Four bytes per pixel, wrapped to 0..255 by the cast: pixel 0 is 0, 50, 100, 150 and
        // pixel 1 is 7, 57, 107, 157, while the first channel of pixel 40 is 280 - 256 = 24. The
        // fourth channel varies too, so a decoder that dropped it would be noticed.
        for (int channel = 0; channel < 4; ++channel)
            image.pixels.push_back(static_cast<uint8_t>(i * 7 + channel * 50));
    }
    return image;
}

// Returns the encoded bytes as a string, the form SetFile takes. A failed encoding is recorded and
// gives an empty file.
std::string PngText(const engine::Image& image) {
    std::optional<engine::Bytes> png = engine::PngWriter::Encode(image);
    EXPECT_TRUE(png.has_value());
    return png ? std::string(png->begin(), png->end()) : std::string();
}

// A null texture alone is ambiguous: calls tells "not answered yet" (0) from "answered with a
// failure" (1).
struct TextureOutcome {
    int calls = 0;
    TexturePtr texture;
};

class HttpMgrTextureTest : public HttpMgrTest {
protected:
    // Returns the request's id, or kNoRequest when a kept texture answered; in that case the
    // callback has already run and out is filled on return.
    uint64_t Down(const std::string& path, TextureOutcome& out, TextureCaching caching) {
        return http->DownTexture(
            server.Url("http", path),
            [&out](TexturePtr texture) {
                ++out.calls;
                out.texture = std::move(texture);
            },
            caching);
    }
    // Hides the base fixture's Wait, so inside the texture tests only a TextureOutcome can be
    // passed.
    bool Wait(const TextureOutcome& out) {
        return qxtest::PumpUntil(*host, [&] { return out.calls > 0; });
    }
};

TEST_F(HttpMgrTextureTest, APictureArrivesAsATextureOfItsSizeAndPixels) {
    const engine::Image picture = Picture(21, 13);
    server.SetFile("/avatars/7.png", PngText(picture));
    TextureOutcome out;
    EXPECT_NE(Down("/avatars/7.png?token=SECRET-TOKEN-42", out, TextureCaching::Skip), HttpMgr::kNoRequest);
    ASSERT_TRUE(Wait(out));
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(out.calls, 1);
    ASSERT_NE(out.texture, nullptr);
    EXPECT_EQ(out.texture->width(), 21);
    EXPECT_EQ(out.texture->height(), 13);
    // PNG is lossless, so the pixels must match byte for byte.
    EXPECT_EQ(out.texture->pixels(), picture.pixels);
    EXPECT_FALSE(log.Contains("SECRET-TOKEN-42")) << "nor in the texture's name";
    EXPECT_EQ(out.texture->name().find("SECRET"), std::string::npos);
    EXPECT_EQ(http->PendingCount(), 0u);
}

TEST_F(HttpMgrTextureTest, AKeptTextureAnswersAtOnceAndASkippedOneIsFetchedAgain) {
    server.SetFile("/kept.png", PngText(Picture(4, 3)));
    server.SetFile("/skipped.png", PngText(Picture(5, 2)));
    TextureOutcome kept, skipped;
    Down("/kept.png", kept, TextureCaching::Keep);
    Down("/skipped.png", skipped, TextureCaching::Skip);
    ASSERT_TRUE(Wait(kept));
    ASSERT_TRUE(Wait(skipped));
    ASSERT_NE(kept.texture, nullptr);
    ASSERT_EQ(server.httpCount(), 2);

    TextureOutcome again;
    // Skip only prevents storing; a texture that is already kept is still used. The same pointer
    // comes back, not a copy.
    EXPECT_EQ(Down("/kept.png", again, TextureCaching::Skip), HttpMgr::kNoRequest);
    EXPECT_EQ(again.calls, 1) << "answered before DownTexture returned";
    EXPECT_EQ(again.texture, kept.texture);
    EXPECT_EQ(http->PendingCount(), 0u);

    TextureOutcome skippedAgain;
    Down("/skipped.png", skippedAgain, TextureCaching::Skip);
    // Still zero right after the call: the answer has to come over the network this time.
    EXPECT_EQ(skippedAgain.calls, 0);
    ASSERT_TRUE(Wait(skippedAgain));
    EXPECT_NE(skippedAgain.texture, nullptr);
    EXPECT_EQ(server.httpCount(), 3) << "only the skipped one was fetched again";

    // Dispose forgets what was kept.
    http->Dispose();
    TextureOutcome afresh;
    Down("/kept.png", afresh, TextureCaching::Keep);
    EXPECT_EQ(afresh.calls, 0);
    ASSERT_TRUE(Wait(afresh));
    // The fourth fetch, after one each for both pictures and the repeat of the skipped one. The
    // manager stays usable after Dispose.
    EXPECT_EQ(server.httpCount(), 4);
}

TEST_F(HttpMgrTextureTest, AFailedRequestOrABodyThatIsNoPictureGivesNothingAndIsNotKept) {
    server.SetFile("/page.png", "<html>moved</html>");
    // Half the file still begins like a real PNG, so checking the signature alone would not reject
    // it.
    std::string truncated = PngText(Picture(30, 30));
    truncated.resize(truncated.size() / 2);
    server.SetFile("/half.png", truncated);
    // One byte over the limit: 8388608 + 1.
    server.SetFile("/huge.png", std::string(HttpMgr::kMaxTextureBytes + 1, 'x'));
    struct Case {
        const char* name;
        const char* path;
        const char* logged;  // the telling part of the manager's error line
    };
    const Case cases[] = {
        {"not found", "/missing.png", "Error: HTTP status 404"},
        {"a web page", "/page.png", "is no PNG or JPEG picture"},
        {"a truncated picture", "/half.png", "is no PNG or JPEG picture"},
        {"a body above the limit", "/huge.png", "larger than the limit of 8388608 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second round repeats the request with Keep. If the first failure had been stored,
        // the server would see no new request.
        for (int round = 0; round < 2; ++round) {
            log.Clear();
            const int before = server.httpCount();
            TextureOutcome out;
            Down(c.path, out, TextureCaching::Keep);
            ASSERT_TRUE(Wait(out));
            qxtest::PumpFor(*host, 30ms);
            EXPECT_EQ(out.calls, 1);
            EXPECT_EQ(out.texture, nullptr);
            EXPECT_EQ(server.httpCount(), before + 1) << "a failure is not kept";
            EXPECT_EQ(log.Count(engine::LogType::Error, "[HttpMgr]http://127.0.0.1:"), 1);
            EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), 1);
            EXPECT_FALSE(log.Contains(c.path));
        }
    }
}

// Neither call finds a kept texture, because both start before either has finished. Each downloads
// and gets its own texture.
TEST_F(HttpMgrTextureTest, TwoCallsForOneUrlDownloadTwiceAndTheFirstToFinishIsKept) {
    server.SetFile("/shared.png", PngText(Picture(6, 6)));
    std::vector<TexturePtr> order;
    TextureOutcome first, second;
    for (TextureOutcome* out : {&first, &second}) {
        http->DownTexture(
            server.Url("http", "/shared.png"),
            [out, &order](TexturePtr texture) {
                ++out->calls;
                out->texture = texture;
                // Records the order of finishing, which need not be the order of starting. The
                // texture is copied above rather than moved because it is needed again here.
                order.push_back(texture);
            },
            TextureCaching::Keep);
    }
    EXPECT_EQ(http->PendingCount(), 2u);
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return order.size() == 2; }));
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(server.httpCount(), 2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    ASSERT_NE(order[0], nullptr);
    ASSERT_NE(order[1], nullptr);
    EXPECT_NE(order[0], order[1]) << "two downloads, two textures";

    TextureOutcome later;
    Down("/shared.png", later, TextureCaching::Keep);
    EXPECT_EQ(later.calls, 1);
    // The second download to finish did not replace the first one's texture.
    EXPECT_EQ(later.texture, order[0]);
}

TEST_F(HttpMgrTextureTest, DisposingOrCancellingDropsADownloadWithoutCallingBack) {
    qxtest::UnansweredListener silent;
    TextureOutcome disposed, cancelled, kept;
    // Down() always targets the fixture's server, so these requests to the silent listener need
    // their own helper.
    const auto start = [&](TextureOutcome& out) {
        return http->DownTexture(
            silent.Url("http", "/a.png"),
            [&out](TexturePtr texture) {
                ++out.calls;
                out.texture = std::move(texture);
            },
            TextureCaching::Keep);
    };
    const uint64_t id = start(cancelled);
    start(kept);
    http->Cancel(id);
    // Cancel removed only the request with that id; the other one is still pending.
    EXPECT_EQ(http->PendingCount(), 1u);
    start(disposed);
    // Two requests are pending here, and Dispose has to drop both without a call.
    http->Dispose();
    EXPECT_EQ(http->PendingCount(), 0u);
    qxtest::PumpFor(*host, 100ms);
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_EQ(kept.calls, 0);
    EXPECT_EQ(disposed.calls, 0);
    EXPECT_EQ(http->DownTexture(silent.Url("http", "/a.png"), nullptr, TextureCaching::Keep),
              HttpMgr::kNoRequest)
        << "without a callback nothing is sent";
    EXPECT_EQ(http->PendingCount(), 0u);
}

}  // namespace

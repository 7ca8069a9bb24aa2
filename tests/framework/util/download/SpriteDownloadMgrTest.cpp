#include "framework/util/download/SpriteDownloadMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Texture.h"
#include "engine/net/HttpTransport.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"
#include "support/TestPictures.h"

namespace {

using namespace std::chrono_literals;
using qxtest::LoopbackServer;
using ZendricCore::SpriteCaching;
using ZendricCore::SpriteDownloadMgr;
using TexturePtr = std::shared_ptr<const engine::Texture>;

struct Answers {
    std::vector<TexturePtr> textures;  // one per call, in the order of the calls
    int calls() const { return static_cast<int>(textures.size()); }
};

class SpriteDownloadMgrTest : public qxtest::FrameworkTest {
protected:
    SpriteDownloadMgrTest() { EXPECT_TRUE(server.Start()); }
    ~SpriteDownloadMgrTest() override {
        downloads.reset();
        server.Stop();
        EXPECT_TRUE(engine::HttpGet::WaitForNetworkThread(3s));
    }

    SpriteDownloadMgr::Ticket Ask(const std::string& url, Answers& into, SpriteCaching caching,
                                  std::vector<int>* order = nullptr, int caller = 0) {
        return downloads->DownloadSprite(
            url,
            [&into, order, caller](TexturePtr texture) {
                into.textures.push_back(std::move(texture));
                if (order) order->push_back(caller);
            },
            caching);
    }
    // Asks for the picture of `path` and waits for its answer.
    TexturePtr Fetch(const std::string& path, SpriteCaching caching = SpriteCaching::Keep) {
        Answers answer;
        Ask(server.Url("http", path), answer, caching);
        EXPECT_TRUE(qxtest::PumpUntil(*host, [&] { return answer.calls() > 0; })) << path;
        return answer.textures.empty() ? nullptr : answer.textures.front();
    }

    LoopbackServer server;
    std::optional<SpriteDownloadMgr> downloads{std::in_place};
};

TEST_F(SpriteDownloadMgrTest, ThreeRequestsOfOneUrlMakeOneDownloadAndGetOneTextureInTheirOrder) {
    server.SetFile("/avatar/3.png", qxtest::PngOfOneColour(12, 9, 200));
    const std::string url = server.Url("http", "/avatar/3.png");
    Answers answers;
    std::vector<int> order;
    Ask(url, answers, SpriteCaching::Keep, &order, 1);
    Ask(url, answers, SpriteCaching::Skip, &order, 2);
    Ask(url, answers, SpriteCaching::Skip, &order, 3);
    EXPECT_EQ(downloads->DownloadCount(), 1u);
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return answers.calls() == 3; }));
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(server.httpCount(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    ASSERT_NE(answers.textures[0], nullptr);
    EXPECT_EQ(answers.textures[0]->width(), 12);
    EXPECT_EQ(answers.textures[0]->height(), 9);
    EXPECT_EQ(answers.textures[1], answers.textures[0]);
    EXPECT_EQ(answers.textures[2], answers.textures[0]);

    // The first request asked for caching: a later one is answered at once.
    Answers later;
    EXPECT_EQ(Ask(url, later, SpriteCaching::Skip), SpriteDownloadMgr::kNoTicket);
    ASSERT_EQ(later.calls(), 1);
    EXPECT_EQ(later.textures[0], answers.textures[0]);
    EXPECT_EQ(server.httpCount(), 1);
}

TEST_F(SpriteDownloadMgrTest, OnlyTheStartingRequestDecidesWhetherThePictureIsKept) {
    server.SetFile("/skipped.png", qxtest::PngOfOneColour(4, 4, 10));
    const std::string url = server.Url("http", "/skipped.png");
    Answers answers;
    Ask(url, answers, SpriteCaching::Skip);
    Ask(url, answers, SpriteCaching::Keep);
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return answers.calls() == 2; }));
    EXPECT_FALSE(downloads->IsCached(url));
    EXPECT_NE(Fetch("/skipped.png"), nullptr);
    EXPECT_EQ(server.httpCount(), 2) << "not kept, so fetched again";
}

TEST_F(SpriteDownloadMgrTest, AFailedDownloadAnswersEveryCallerOnceWithNothingAndIsTriedAgainLater) {
    server.SetFile("/page.png", "<html>moved</html>");
    std::string half = qxtest::PngOfOneColour(40, 40, 90);
    half.resize(half.size() / 2);
    server.SetFile("/half.png", half);
    server.SetFile("/huge.png", std::string(SpriteDownloadMgr::kMaxBodyBytes + 1, 'x'));
    LoopbackServer closed;
    ASSERT_TRUE(closed.Start());
    const std::string token = "?token=SECRET-TOKEN-42";
    const std::string nobodyAnswers = closed.Url("http", "/avatar/1.png" + token);
    closed.Stop();
    struct Case {
        const char* name;
        std::string url;
        int served;          // requests the loopback server sees per download
        const char* logged;  // the telling part of the error line
    };
    const Case cases[] = {
        {"not found", server.Url("http", "/missing.png" + token), 1, "HTTP status 404"},
        {"a web page", server.Url("http", "/page.png" + token), 1, "the body of 18 bytes is no PNG or JPEG picture"},
        {"a truncated picture", server.Url("http", "/half.png" + token), 1, "is no PNG or JPEG picture"},
        {"a body above the cap", server.Url("http", "/huge.png" + token), 1, "larger than the limit of 4194304 bytes"},
        {"nobody answers", nobodyAnswers, 0, "Couldn't connect to server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 2; ++round) {
            log.Clear();
            const int before = server.httpCount();
            Answers answers;
            for (int caller = 0; caller < 3; ++caller) Ask(c.url, answers, SpriteCaching::Keep);
            ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return answers.calls() == 3; }));
            qxtest::PumpFor(*host, 30ms);
            EXPECT_EQ(answers.calls(), 3);
            for (const TexturePtr& texture : answers.textures) EXPECT_EQ(texture, nullptr);
            EXPECT_EQ(server.httpCount(), before + c.served) << "one download for three, and a failure is not kept";
            EXPECT_EQ(downloads->DownloadCount(), 0u);
            EXPECT_FALSE(downloads->IsCached(c.url));
            EXPECT_EQ(log.Count(engine::LogType::Error, "[HttpMgr] image download of http://127.0.0.1:"), 1);
            EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), 1);
            EXPECT_FALSE(log.Contains("SECRET-TOKEN-42"));
            EXPECT_FALSE(log.Contains(".png"));
        }
    }
}

TEST_F(SpriteDownloadMgrTest, TheCacheKeepsAtMostItsEntriesAndDropsTheLeastRecentlyUsed) {
    const auto path = [](size_t n) { return "/avatar/" + std::to_string(n) + ".png"; };
    for (size_t n = 0; n <= SpriteDownloadMgr::kMaxCachedEntries; ++n)
        server.SetFile(path(n), qxtest::PngOfOneColour(2, 2, 1));
    for (size_t n = 0; n < 64; ++n) ASSERT_NE(Fetch(path(n)), nullptr);
    EXPECT_EQ(downloads->CachedCount(), 64u);
    // Using the oldest makes the second oldest the one to go.
    Answers touched;
    Ask(server.Url("http", path(0)), touched, SpriteCaching::Keep);
    ASSERT_EQ(touched.calls(), 1);

    ASSERT_NE(Fetch(path(64)), nullptr);
    EXPECT_EQ(downloads->CachedCount(), 64u);
    EXPECT_TRUE(downloads->IsCached(server.Url("http", path(0))));
    EXPECT_FALSE(downloads->IsCached(server.Url("http", path(1))));
    EXPECT_TRUE(downloads->IsCached(server.Url("http", path(2))));
    EXPECT_TRUE(downloads->IsCached(server.Url("http", path(64))));
    EXPECT_EQ(downloads->CachedBytes(), 64 * 16);
}

TEST_F(SpriteDownloadMgrTest, TheCacheKeepsAtMostItsBytesOfPixels) {
    // 1024 x 1024 pixels of four bytes: 4 MiB each, so eight fill 32 MiB.
    for (int n = 0; n < 9; ++n) server.SetFile("/big/" + std::to_string(n) + ".png", qxtest::PngOfOneColour(1024, 1024, 7));
    for (int n = 0; n < 8; ++n) ASSERT_NE(Fetch("/big/" + std::to_string(n) + ".png"), nullptr);
    EXPECT_EQ(downloads->CachedCount(), 8u);
    EXPECT_EQ(downloads->CachedBytes(), int64_t{32} << 20);

    ASSERT_NE(Fetch("/big/8.png"), nullptr);
    EXPECT_EQ(downloads->CachedCount(), 8u);
    EXPECT_EQ(downloads->CachedBytes(), int64_t{32} << 20);
    EXPECT_FALSE(downloads->IsCached(server.Url("http", "/big/0.png")));
    EXPECT_TRUE(downloads->IsCached(server.Url("http", "/big/8.png")));

    // A picture larger than the whole cache is answered but not kept, and
    // what is kept stays.
    server.SetFile("/bigger.png", qxtest::PngOfOneColour(2900, 2900, 7));
    const TexturePtr bigger = Fetch("/bigger.png");
    ASSERT_NE(bigger, nullptr);
    EXPECT_EQ(bigger->width(), 2900);
    EXPECT_FALSE(downloads->IsCached(server.Url("http", "/bigger.png")));
    EXPECT_EQ(downloads->CachedCount(), 8u);
}

TEST_F(SpriteDownloadMgrTest, ACancelledCallerIsNotCalledAndDisposeCallsNobody) {
    server.SetFile("/avatar/5.png", qxtest::PngOfOneColour(3, 3, 50));
    const std::string url = server.Url("http", "/avatar/5.png");
    Answers kept, cancelled;
    const SpriteDownloadMgr::Ticket ticket = Ask(url, cancelled, SpriteCaching::Skip);
    Ask(url, kept, SpriteCaching::Skip);
    downloads->Cancel(ticket);
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return kept.calls() == 1; }));
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(cancelled.calls(), 0);
    EXPECT_NE(kept.textures[0], nullptr);
    downloads->Cancel(ticket);  // answered or unknown: nothing

    // A download whose only caller went away is dropped.
    qxtest::UnansweredListener silent;
    Answers gone;
    downloads->Cancel(Ask(silent.Url("http", "/a.png"), gone, SpriteCaching::Skip));
    EXPECT_EQ(downloads->DownloadCount(), 0u);

    Answers first, second;
    Ask(silent.Url("http", "/b.png"), first, SpriteCaching::Keep);
    Ask(silent.Url("http", "/c.png"), second, SpriteCaching::Skip);
    EXPECT_EQ(downloads->DownloadCount(), 2u);
    downloads->Dispose();
    EXPECT_EQ(downloads->DownloadCount(), 0u);
    qxtest::PumpFor(*host, 100ms);
    EXPECT_EQ(gone.calls(), 0);
    EXPECT_EQ(first.calls(), 0);
    EXPECT_EQ(second.calls(), 0);
}

TEST_F(SpriteDownloadMgrTest, ACallerMayAskAgainOrCancelAnotherFromItsAnswer) {
    server.SetFile("/avatar/8.png", qxtest::PngOfOneColour(5, 5, 70));
    const std::string url = server.Url("http", "/avatar/8.png");
    Answers again, cancelledByFirst;
    SpriteDownloadMgr::Ticket victim = SpriteDownloadMgr::kNoTicket;
    int firstCalls = 0;
    downloads->DownloadSprite(
        url,
        [&](TexturePtr texture) {
            ++firstCalls;
            EXPECT_NE(texture, nullptr);
            downloads->Cancel(victim);
            Ask(url, again, SpriteCaching::Skip);
        },
        SpriteCaching::Skip);
    victim = Ask(url, cancelledByFirst, SpriteCaching::Skip);
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return again.calls() == 1; }));
    qxtest::PumpFor(*host, 30ms);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(cancelledByFirst.calls(), 0);
    EXPECT_NE(again.textures[0], nullptr);
    EXPECT_EQ(server.httpCount(), 2) << "not kept, so the new request downloads again";
}

}  // namespace

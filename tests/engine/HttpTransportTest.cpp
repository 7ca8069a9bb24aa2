#include "engine/net/HttpTransport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/LoggedAddress.h"
#include "engine/net/NetSettings.h"
#include "support/LoopbackServer.h"
#include "support/OpenSockets.h"
#include "support/TestCertificates.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::HttpGet;
using engine::HttpGetOptions;
using engine::HttpResult;
using engine::NetSettings;
using qxtest::LoopbackServer;
using qxtest::PumpFor;
using qxtest::PumpUntil;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

HttpGetOptions Options(std::string url, fs::path destination = {}, float timeout = 0) {
    HttpGetOptions o;
    o.url = std::move(url);
    o.destination = std::move(destination);
    o.timeout = timeout;
    return o;
}

struct Outcome {
    int doneCalls = 0;
    std::optional<HttpResult> result;
    std::vector<std::pair<int64_t, int64_t>> progress;
};

class HttpGetTest : public qxtest::HostTest {
protected:
    HttpGetTest() : authority(temp.path() / "pki") {
        NetSettings::Reset();
        NetSettings::TrustedAuthorities = authority.caFile().string();
        secure.emplace(authority.Issue("server"));
        plain.emplace();
        EXPECT_TRUE(secure->Start());
        EXPECT_TRUE(plain->Start());
        fs::create_directories(downloads);
    }
    ~HttpGetTest() override {
        requests.clear();
        secure->Stop();
        plain->Stop();
        EXPECT_TRUE(HttpGet::WaitForNetworkThread(3s)) << "the network thread is still running";
        NetSettings::Reset();
    }

    HttpGet& Get(HttpGetOptions options, Outcome& out) {
        requests.push_back(std::make_unique<HttpGet>(std::move(options)));
        EXPECT_TRUE(requests.back()->Start(
            [&out](const HttpResult& r) {
                ++out.doneCalls;
                out.result = r;
            },
            [&out](int64_t got, int64_t total) { out.progress.emplace_back(got, total); }));
        return *requests.back();
    }
    bool Finish(Outcome& out) {
        return PumpUntil(*host, [&] { return out.doneCalls > 0; });
    }

    qxtest::TestAuthority authority;
    std::optional<LoopbackServer> secure;
    std::optional<LoopbackServer> plain;
    fs::path downloads = temp.path() / "downloads";
    std::vector<std::unique_ptr<HttpGet>> requests;
};

TEST_F(HttpGetTest, DownloadsAFileWithProgressOverHttpAndHttps) {
    const std::string body = qxtest::PatternBytes(300 * 1024);
    for (auto* server : {&*plain, &*secure}) {
        const bool tls = server == &*secure;
        SCOPED_TRACE(tls ? "https" : "http");
        server->SetFile("/assets/big.bin", body);
        HttpGetOptions options;
        options.url = server->Url(tls ? "https" : "http", "/assets/big.bin?v=3");
        options.destination = downloads / (tls ? "s" : "p") / "big.bin";
        options.maxBytes = 1 << 20;
        Outcome out;
        Get(options, out);
        ASSERT_TRUE(Finish(out));
        PumpFor(*host, 30ms);
        EXPECT_EQ(out.doneCalls, 1);
        ASSERT_TRUE(out.result->ok) << out.result->error;
        EXPECT_EQ(out.result->status, 200);
        EXPECT_EQ(out.result->file, options.destination);
        EXPECT_EQ(out.result->bytesReceived, static_cast<int64_t>(body.size()));
        EXPECT_TRUE(out.result->body.empty());
        EXPECT_EQ(ReadFile(options.destination), body);
        ASSERT_FALSE(out.progress.empty());
        EXPECT_EQ(out.progress.back(), std::make_pair(int64_t(body.size()), int64_t(body.size())));
        for (size_t i = 1; i < out.progress.size(); ++i)
            EXPECT_GE(out.progress[i].first, out.progress[i - 1].first);
        size_t files = 0;
        for (const auto& e : fs::directory_iterator(options.destination.parent_path()))
            files += e.is_regular_file();
        EXPECT_EQ(files, 1u) << "no partial file is left";
    }
}

TEST_F(HttpGetTest, GetsTextAndBytesInMemory) {
    plain->SetFile("/hello.txt", "hello, world");
    plain->SetFile("/raw", std::string("\0\1\2\xff", 4), true);
    Outcome text, raw;
    Get(Options(plain->Url("http", "/hello.txt")), text);
    Get(Options(plain->Url("http", "/raw")), raw);
    ASSERT_TRUE(Finish(text));
    ASSERT_TRUE(Finish(raw));
    ASSERT_TRUE(text.result->ok) << text.result->error;
    EXPECT_EQ(text.result->Text(), "hello, world");
    ASSERT_TRUE(raw.result->ok) << raw.result->error;
    EXPECT_EQ(raw.result->body, (engine::Bytes{0, 1, 2, 0xff}));
}

TEST_F(HttpGetTest, PostsABodyWithItsContentTypeOverHttpAndHttps) {
    // Larger than the size from which a client would wait for "100 Continue".
    const std::string body = "=" + std::string(40 * 1024, 'q') + "%7B%7D";
    for (auto* server : {&*plain, &*secure}) {
        const bool tls = server == &*secure;
        SCOPED_TRACE(tls ? "https" : "http");
        server->SetFile("/api/report", "accepted");
        HttpGetOptions options = Options(server->Url(tls ? "https" : "http", "/api/report?v=2"));
        options.post = engine::HttpPostBody{"application/x-www-form-urlencoded", body};
        Outcome out;
        Get(options, out);
        ASSERT_TRUE(Finish(out));
        ASSERT_TRUE(out.result->ok) << out.result->error;
        EXPECT_EQ(out.result->Text(), "accepted");
        const auto received = server->httpRequests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "POST");
        EXPECT_EQ(received[0].target, "/api/report?v=2");
        EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(received[0].body, body);
    }
    // A GET stays a GET without a body.
    Outcome get;
    Get(Options(plain->Url("http", "/api/report")), get);
    ASSERT_TRUE(Finish(get));
    ASSERT_EQ(plain->httpRequests().size(), 2u);
    EXPECT_EQ(plain->httpRequests()[1].method, "GET");
    EXPECT_EQ(plain->httpRequests()[1].body, "");
}

TEST_F(HttpGetTest, RefusesAContentTypeWithALineBreakWithoutSendingAnything) {
    HttpGetOptions options = Options(plain->Url("http", "/api/report"));
    options.post = engine::HttpPostBody{"text/plain\r\nX-Injected: 1", "x"};
    Outcome out;
    Get(options, out);
    ASSERT_TRUE(Finish(out));
    EXPECT_FALSE(out.result->ok);
    EXPECT_EQ(out.result->error, "bad content type");
    EXPECT_EQ(plain->httpCount(), 0);
}

TEST_F(HttpGetTest, RefusesABodyAboveTheSizeLimit) {
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "no length announced" : "length announced");
        plain->SetFile("/large.bin", qxtest::PatternBytes(100 * 1024), chunked);
        HttpGetOptions options;
        options.url = plain->Url("http", "/large.bin");
        options.destination = downloads / "large.bin";
        options.maxBytes = 10 * 1024;
        Outcome out;
        Get(options, out);
        ASSERT_TRUE(Finish(out));
        ASSERT_FALSE(out.result->ok);
        EXPECT_EQ(out.result->error, "the response is larger than the limit of 10240 bytes");
        EXPECT_LE(out.result->bytesReceived, options.maxBytes);
        EXPECT_TRUE(fs::is_empty(downloads)) << "neither the file nor a partial one is left";
        EXPECT_TRUE(log.Contains("[HttpGet] http://127.0.0.1:"));
    }
}

TEST_F(HttpGetTest, FailuresAreReportedAndKeepAnEarlierFile) {
    qxtest::UnansweredListener silent;
    qxtest::TestAuthority other(temp.path() / "other", "Other Test CA");
    struct Case {
        const char* name;
        std::string url;
        std::string trusted;
        float timeout;
        const char* expected;
    };
    const Case cases[] = {
        {"missing file", plain->Url("http", "/missing"), "", 0, "HTTP status 404"},
        {"untrusted certificate", secure->Url("https", "/missing"), other.caFile().string(), 0, "SSL"},
        {"system store only", secure->Url("https", "/missing"), "", 0, "SSL"},
        {"no answer", silent.Url("http"), "", 0.3f, "Timeout was reached"},
        {"not http", "ftp://127.0.0.1/x", "", 0, "Unsupported protocol"},
    };
    const fs::path kept = downloads / "kept.bin";
    std::ofstream(kept) << "old";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetSettings::TrustedAuthorities = c.trusted;
        Outcome out;
        Get(Options(c.url, kept, c.timeout), out);
        ASSERT_TRUE(Finish(out));
        EXPECT_FALSE(out.result->ok);
        EXPECT_NE(out.result->error.find(c.expected), std::string::npos) << out.result->error;
        EXPECT_EQ(ReadFile(kept), "old");
    }
}

TEST_F(HttpGetTest, ACancelledRequestCallsNothing) {
    qxtest::UnansweredListener silent;
    Outcome out;
    HttpGet& request = Get(Options(silent.Url("http"), downloads / "x.bin"), out);
    PumpFor(*host, 30ms);
    request.Cancel();
    EXPECT_TRUE(request.done());
    PumpFor(*host, 50ms);
    EXPECT_EQ(out.doneCalls, 0);
    EXPECT_TRUE(HttpGet::WaitForNetworkThread(2s));
    EXPECT_TRUE(fs::is_empty(downloads));
}

TEST_F(HttpGetTest, ASecureRequestNeverFollowsARedirectToPlainHttpWhateverTheCase) {
    plain->SetFile("/plain.txt", "plain body");
    secure->SetFile("/secure.txt", "secure body");
    secure->SetRedirect("/to-plain", plain->Url("http", "/plain.txt"));
    secure->SetRedirect("/to-PLAIN", plain->Url("HTTP", "/plain.txt"));
    secure->SetRedirect("/to-secure", secure->Url("HTTPS", "/secure.txt"));
    plain->SetRedirect("/to-plain", plain->Url("Http", "/plain.txt"));
    struct Case {
        const char* scheme;  // of the request
        bool secureServer;
        const char* path;
        const char* body;  // null: the redirect is refused
    };
    const Case cases[] = {
        {"https", true, "/to-plain", nullptr},        {"HTTPS", true, "/to-plain", nullptr},
        {"Https", true, "/to-plain", nullptr},        {"hTTpS", true, "/to-PLAIN", nullptr},
        {"HTTPS", true, "/to-secure", "secure body"}, {"http", false, "/to-plain", "plain body"},
        {"HTTP", false, "/to-plain", "plain body"},
    };
    for (const auto& c : cases) {
        const std::string url = (c.secureServer ? *secure : *plain).Url(c.scheme, c.path);
        SCOPED_TRACE(url);
        const int plainRequests = plain->httpCount();
        Outcome out;
        Get(Options(url), out);
        ASSERT_TRUE(Finish(out));
        if (c.body) {
            ASSERT_TRUE(out.result->ok) << out.result->error;
            EXPECT_EQ(out.result->Text(), c.body);
            continue;
        }
        EXPECT_FALSE(out.result->ok) << "followed to " << out.result->Text();
        EXPECT_NE(out.result->error.find("Unsupported protocol"), std::string::npos) << out.result->error;
        EXPECT_EQ(plain->httpCount(), plainRequests) << "the plain server was asked";
        EXPECT_TRUE(log.Contains("[HttpGet] " + engine::LoggedAddress(url)));
    }
}

TEST(LoggedAddressTest, ShowsOnlySchemeHostAndPort) {
    struct Case {
        std::string url;
        std::string logged;
    };
    const Case cases[] = {
        {"https://cdn.example.com:8443/api/u/tok3n/avatar.png", "https://cdn.example.com:8443/…"},
        {"https://cdn.example.com/download/tok3n", "https://cdn.example.com/…"},
        {"https://cdn.example.com?token=tok3n", "https://cdn.example.com/…"},
        {"https://cdn.example.com/a?token=tok3n&x=1", "https://cdn.example.com/…"},
        {"https://cdn.example.com#tok3n", "https://cdn.example.com/…"},
        {"https://cdn.example.com/", "https://cdn.example.com"},
        {"https://cdn.example.com", "https://cdn.example.com"},
        {"https://user:tok3n@cdn.example.com:8443/x", "https://cdn.example.com:8443/…"},
        {"wss://tok3n@cdn.example.com", "wss://cdn.example.com"},
        {"wss://us:er@p@ss@cdn.example.com/", "wss://cdn.example.com"},
        {"ws://[::1]:9001/game?token=tok3n", "ws://[::1]:9001/…"},
        {"ws://[2001:DB8::1]/", "ws://[2001:db8::1]"},
        {"HTTPS://CDN.Example.COM:443/Tok3n", "https://cdn.example.com:443/…"},
        {"wSs://127.0.0.1:8080?t=tok3n", "wss://127.0.0.1:8080/…"},
        {"http://user:tok3n/x@cdn.example.com/", "(an address of 36 characters)"},
        {"https://cdn.example.com:tok3n/", "(an address of 30 characters)"},
        {"https://cdn.example.com:123456/", "(an address of 31 characters)"},
        {"ws://[::1/tok3n", "(an address of 15 characters)"},
        {"ws://[::1]tok3n/", "(an address of 16 characters)"},
        {"https://cdn example.com/tok3n", "(an address of 29 characters)"},
        {"https:///tok3n", "(an address of 14 characters)"},
        {"cdn.example.com/tok3n", "(an address of 21 characters)"},
        {"mailto:tok3n@example.com", "(an address of 24 characters)"},
        {"1http://cdn.example.com/", "(an address of 24 characters)"},
        {"tok en://cdn.example.com/", "(an address of 25 characters)"},
        {"tok3n", "(an address of 5 characters)"},
        {"", "(an address of 0 characters)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::LoggedAddress(c.url), c.logged);
    }
}

TEST_F(HttpGetTest, AFailedRequestLogsNeitherThePathNorTheQueryOfItsAddress) {
    std::string closedPort;
    {
        LoopbackServer gone;
        ASSERT_TRUE(gone.Start());
        closedPort = gone.Url("http", "/download/pathtok3n?key=querytok3n");
    }  // stopped: nothing listens on its port any more
    struct Case {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"closed port", closedPort},
        {"missing file", plain->Url("http", "/api/u/pathtok3n/avatar.png?key=querytok3n")},
        {"credentials", "http://user:passtok3n@127.0.0.1:1/download/pathtok3n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Outcome out;
        Get(Options(c.url, downloads / "x.bin", 5), out);
        ASSERT_TRUE(Finish(out));
        ASSERT_FALSE(out.result->ok);
        EXPECT_TRUE(log.Contains("[HttpGet] http://127.0.0.1:")) << "the failure is logged with its server";
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.message.find("tok3n"), std::string::npos) << line.message;
        }
    }
}

TEST_F(HttpGetTest, AnAddressIsNotLoggedInTheClearWhenNoHostIsRunning) {
    host.reset();
    HttpGet request(Options("https://cdn.example.com:8443/download/pathtok3n?key=querytok3n"));
    EXPECT_FALSE(request.Start([](const HttpResult&) {}));
    EXPECT_TRUE(log.Contains("[HttpGet] no host is running: cannot get https://cdn.example.com:8443/…"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("tok3n"), std::string::npos) << line.message;
    }
}


// The request's socket sends without Nagle's delay; a server that never
// answers keeps the connection open long enough to read it back.
TEST_F(HttpGetTest, TheRequestSocketSendsWithoutDelay) {
    qxtest::UnansweredListener silent;
    for (const char* scheme : {"http", "https"}) {
        SCOPED_TRACE(scheme);
        Outcome out;
        HttpGet& request = Get(Options(silent.Url(scheme, "/slow"), {}, 30), out);
        std::vector<int> mine;
        ASSERT_TRUE(PumpUntil(*host, [&] {
            mine = qxtest::SocketsWithRemotePort(silent.port());
            return !mine.empty();
        })) << "no connection to the listener";
        for (const int fd : mine) EXPECT_TRUE(qxtest::SendsWithoutDelay(fd));
        request.Cancel();
        EXPECT_TRUE(HttpGet::WaitForNetworkThread(2s));
    }
}

}  // namespace

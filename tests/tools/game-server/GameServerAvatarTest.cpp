// The avatars the development peer names for its raffle winners and friends:
// addresses on its own HTTPS port, each answered with a small PNG picture
// that the client's decoder reads, and no picture for any other avatar path.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PeerClient.h"
#include "PeerRequests.h"
#include "engine/media/ImageDecoder.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/NetSettings.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/LoginMessages.h"
#include "support/LoopbackServer.h"
#include "support/TestHost.h"
#include "tools/game-server/AvatarPictures.h"
#include "tools/game-server/GameServer.h"

using namespace ProjectApp::Protocol;
using ProjectTools::GameServer;
using ProjectTools::GameServerOptions;
using qxtest::LoginOf;
using qxtest::PeerClient;

namespace {

namespace AvatarPictures = ProjectTools::AvatarPictures;

// Runs a real peer for each test and fetches from it through the client's own HTTP code. The
// network settings are static, so they are reset on both sides of a test.
class GameServerAvatarTest : public qxtest::HostTest {
protected:
    GameServerAvatarTest() {
        engine::NetSettings::Reset();
        GameServerOptions options;
        options.dataFolder = temp.path() / "data";
        server = std::make_unique<GameServer>(std::move(options));
        EXPECT_TRUE(server->Start());
        // The peer's certificate comes from an authority of its own, which the client has to be
        // told to trust before the first Get.
        engine::NetSettings::TrustedAuthorities = server->caFile().string();
        port = server->ports().at(0);
    }
    ~GameServerAvatarTest() override {
        // The order matters: the server goes first, then the network thread gets up to three
        // seconds to finish, and only then are the settings it may still read reset.
        server.reset();
        EXPECT_TRUE(engine::HttpGet::WaitForNetworkThread(std::chrono::seconds(3)));
        engine::NetSettings::Reset();
    }

    std::string Base() const { return "https://127.0.0.1:" + std::to_string(port); }
    // Turns the callback style into a blocking call by pumping the host until the result arrives.
    // After 20 seconds without one, the check fails and a default result is returned.
    engine::HttpResult Get(const std::string& url) {
        engine::HttpGetOptions options;
        options.url = url;
        engine::HttpResult got;
        // got and done are declared before get, so they outlive the request whose callback writes
        // to them.
        bool done = false;
        engine::HttpGet get(options);
        EXPECT_TRUE(get.Start([&](const engine::HttpResult& result) {
            got = result;
            done = true;
        }));
        EXPECT_TRUE(qxtest::PumpUntil(*host, [&] { return done; }, std::chrono::seconds(20))) << url;
        return got;
    }
    // The reply of that type to `request`, read past any notices.
    std::string Ask(PeerClient& client, const std::string& request, const std::string& type) {
        EXPECT_TRUE(client.SendText(request));
        // Frames of other types are dropped, but at most ten are read, so a talkative peer cannot
        // hold the test for ever. A read that receives nothing ends the loop at once.
        for (int frame = 0; frame < 10; ++frame) {
            const PeerClient::Frame read = client.Read();
            if (!read.received) break;
            if (qxtest::TypeOf(read.data) == type) return read.data;
        }
        ADD_FAILURE() << "no " << type;
        return {};
    }

    std::unique_ptr<GameServer> server;
    uint16_t port = 0;
};

TEST_F(GameServerAvatarTest, RaffleWinnersAndFriendsAreNamedAvatarsThatAreServedAsPictures) {
    PeerClient client;
    ASSERT_TRUE(client.Connect(port, server->caFile()));
    ASSERT_TRUE(client.SendText(ProtoJson::Write(LoginOf("device-avatar-1"))));
    // Takes the login reply off the connection before Ask starts looking for others.
    ASSERT_EQ(qxtest::TypeOf(client.Read().data), "S2C_reg_login");

    std::vector<std::string> icons;
    const auto history = ProtoJson::Read<S2C_common_raffle_history>(
        Ask(client, ProtoJson::Write(C2S_common_raffle_history()), "S2C_common_raffle_history"));
    ASSERT_TRUE(history && history->data && history->data->history);
    ASSERT_FALSE(history->data->history->empty());
    // A missing icon becomes an empty text, which fails the address check below instead of
    // slipping past it.
    for (const HistoryInfo& row : *history->data->history) icons.push_back(row.icon.value_or(""));
    C2S_friends_info friends;
    friends.data.emplace().uids = std::vector<std::string>{"uid-a", "uid-b"};
    const auto friendInfo = ProtoJson::Read<S2C_friends_info>(
        Ask(client, ProtoJson::Write(friends), "S2C_friends_info"));
    ASSERT_TRUE(friendInfo && friendInfo->data && friendInfo->data->result);
    ASSERT_EQ(friendInfo->data->result->size(), 2u);
    for (const FriendInfo& f : *friendInfo->data->result) icons.push_back(f.icon.value_or(""));

    for (const std::string& icon : icons) {
        SCOPED_TRACE(icon);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        ASSERT_EQ(icon.rfind(Base() + "/avatar/", 0), 0u);
        const engine::HttpResult got = Get(icon);
        ASSERT_TRUE(got.ok) << got.error;
        const std::optional<engine::Image> picture = engine::ImageDecoder::Decode(got.body, "avatar");
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, 16);
        EXPECT_EQ(picture->height, 16);
    }
}

TEST_F(GameServerAvatarTest, EachAvatarHasAColourOfItsOwnAndOtherAvatarPathsAreNotFound) {
    std::vector<std::vector<uint8_t>> pixels;
    for (int number = 1; number <= AvatarPictures::kCount; ++number) {
        const engine::HttpResult got = Get(Base() + "/avatar/" + std::to_string(number) + ".png");
        ASSERT_TRUE(got.ok) << number << ": " << got.error;
        const std::optional<engine::Image> picture = engine::ImageDecoder::Decode(got.body, "avatar");
        ASSERT_TRUE(picture.has_value()) << number;
        // Each picture is compared with all the earlier ones, so each pair is checked once: 28
        // comparisons for eight pictures.
        for (const std::vector<uint8_t>& earlier : pixels) EXPECT_NE(picture->pixels, earlier) << number;
        pixels.push_back(picture->pixels);
    }
    // Only the plain numbers in range, with the exact ending, name a picture. 0 and 9 lie just
    // outside the range, "01" has a leading zero, and a query or a dotted path is refused as well.
    // A larger set of pictures would make 9 valid and this list wrong.
    for (const char* path : {"/avatar/0.png", "/avatar/9.png", "/avatar/01.png", "/avatar/1.jpg", "/avatar/x.png",
                             "/avatar/1.png?size=2", "/avatar/", "/avatar/../content/version.txt"}) {
        SCOPED_TRACE(path);
        const engine::HttpResult got = Get(Base() + path);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.status, 404);
    }
}

TEST(AvatarAddressTest, KeysAreHandedTheAvatarsInTurnUnderTheBase) {
    // The number is the key modulo 8, plus 1: key 0 gives 1, key 7 gives 8, and key 8 starts again
    // at 1.
    EXPECT_EQ(AvatarPictures::Address("https://127.0.0.1:8443", 0), "https://127.0.0.1:8443/avatar/1.png");
    EXPECT_EQ(AvatarPictures::Address("https://127.0.0.1:8443", 7), "https://127.0.0.1:8443/avatar/8.png");
    EXPECT_EQ(AvatarPictures::Address("https://127.0.0.1:8443", 8), "https://127.0.0.1:8443/avatar/1.png");
    // A negative key wraps to the top end. The plain C++ remainder of -1 by 8 is -1, which would
    // lead to 0.png, a path the peer does not serve.
    EXPECT_EQ(AvatarPictures::Address("http://h:1", -1), "http://h:1/avatar/8.png");
    EXPECT_EQ(AvatarPictures::Address("", 3), "") << "no base, no avatar";
}

}  // namespace

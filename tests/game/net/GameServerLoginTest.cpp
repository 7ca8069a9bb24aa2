// The client's login over wss against the development peer, started as its
// own process: the real endpoint race, the host's TLS WebSocket and the
// server's own certificate authority as the only trusted one.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/NetSettings.h"
#include "framework/core/AppConst.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "game/net/WSNetMgr.h"
#include "game/net/WSNetProxyMgr.h"
#include "game/net/protocol/LoginMessages.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"
#include "tools/game-server/process/GameServerProcess.h"


using namespace ZendricCore;
using ProjectApp::WSNetMgr;
using ProjectApp::WSNetProxyMgr;
namespace Protocol = ProjectApp::Protocol;

namespace {

// Bounds of waiting on the child process and the real sockets; they only keep
// a broken run from hanging, no assertion depends on how long anything took.
constexpr auto kReplyBound = std::chrono::seconds(30);

class GameServerLoginTest : public qxtest::FrameworkTest {
protected:
    GameServerLoginTest() : server(QX_GAME_SERVER_EXECUTABLE, temp.path() / "game-server") {
        NetConst::NetAvailableQuery = [] { return true; };
    }
    ~GameServerLoginTest() override {
        if (WSNetMgr::HasInstance()) WSNetMgr::Instance().Dispose();
        if (WSNetProxyMgr::HasInstance()) WSNetProxyMgr::Instance().Dispose();
        NetConst::NetAvailableQuery = nullptr;
        engine::NetSettings::Reset();
        EXPECT_TRUE(server.Stop()) << "the development peer did not end cleanly";
    }

    static WSNetMgr& net() { return WSNetMgr::Instance(); }

    // The manager set up as the game sets it up, against the started server.
    void ConnectAndLogin(const std::filesystem::path& trusted) {
        ASSERT_TRUE(server.Start()) << "the development peer did not start";
        AppConst::ServerUrls = {"wss://127.0.0.1:" + std::to_string(server.port()) + "/"};
        AppConst::ReleaseServerPath = "/8006/";
        AppConst::DebugServerPath = "/8056/";
        engine::NetSettings::TrustedAuthorities = trusted.string();
        net().RegisterC2S<Protocol::C2S_reg_login>("C2S_reg_login");
        net().RegisterS2C<Protocol::S2C_reg_login>("S2C_reg_login");
        net().Init();
        WSNetDispatcher::Instance()->AddListener("S2C_reg_login", [this](const WSNetDispatcher::Message& m) {
            replies.push_back(std::static_pointer_cast<Protocol::S2C_reg_login>(m));
        });
        ASSERT_TRUE(net().Connect([this] {
            Protocol::C2S_reg_login login;
            auto& d = login.data.emplace();
            d.pg = "com.quorlantix.game";
            d.crypt_info.emplace().aid = "device-of-the-login-test";
            sent = net().ImmediateSend(login);
        }));
    }

    qxtest::TempDir serverTemp;
    ProjectTools::GameServerProcess server;
    std::vector<std::shared_ptr<Protocol::S2C_reg_login>> replies;
    bool sent = false;
};

TEST_F(GameServerLoginTest, TheLoginReplyArrivesOverWssFromTheServersOwnAuthority) {
    ConnectAndLogin(server.caFile());
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return !replies.empty(); }, kReplyBound));
    EXPECT_TRUE(sent);
    EXPECT_TRUE(net().isConnected());
    const std::string base = AppConst::ServerUrls[0];
    EXPECT_TRUE(net().CurrentUrl() == base + "/8006/" || net().CurrentUrl() == base + "/8056/") << net().CurrentUrl();
    ASSERT_EQ(replies.size(), 1u);
    const auto& reply = *replies[0];
    EXPECT_TRUE(reply.err.empty());
    ASSERT_TRUE(reply.data);
    ASSERT_TRUE(reply.data->uid);
    EXPECT_FALSE(reply.data->uid->empty());
    EXPECT_EQ(reply.data->type, "reg");
    EXPECT_GT(reply.data->now, 0);
    EXPECT_TRUE(reply.data->conf);
    EXPECT_TRUE(reply.data->conf_hash);
}

TEST_F(GameServerLoginTest, AServerOfAnotherAuthorityIsRefusedAndNothingArrives) {
    qxtest::TestAuthority other(serverTemp.path() / "other-ca");
    ASSERT_TRUE(other.ok());
    ConnectAndLogin(other.caFile());
    ASSERT_TRUE(qxtest::PumpUntil(
        *host, [&] { return net().loginStatus() == WSNetMgr::LoginStatus::Exception; }, kReplyBound));
    // A few more frames: nothing that was queued may still arrive.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(sent);
    EXPECT_FALSE(net().isConnected());
    EXPECT_TRUE(replies.empty());
}

}  // namespace

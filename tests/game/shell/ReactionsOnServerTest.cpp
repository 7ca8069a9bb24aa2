// The whole game logged in to the development peer: a phone number verified
// while the peer is down reaches it once, at the login after it came back,
// and stays the held one although that login's reply carried the old section;
// neither the game's log nor the peer's holds the number.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "PeerShellTest.h"
#include "framework/core/AppRunFlags.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "game/net/InfoModel.h"
#include "game/net/PersonalSectionSender.h"

namespace {

using ProjectApp::InfoModel;
using ProjectApp::PersonalSectionSender;
using ZendricCore::AppRunFlags;

constexpr const char* kNumber = "+8613912345678";
constexpr const char* kNumberDigits = "13912345678";

class ReactionsOnServerTest : public qxtest::PeerShellTest {
protected:
    ReactionsOnServerTest() : peerLog(temp.path() / "peer.log") {
        serverOptions = {"--log", peerLog.string(), "--log-messages"};
    }

    // The peer's log as written so far.
    std::string PeerLog() const {
        std::ifstream file(peerLog);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    size_t PeerLinesWith(std::string_view words) const {
        const std::string text = PeerLog();
        size_t count = 0;
        for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + words.size())) ++count;
        return count;
    }
    static const ProjectApp::Protocol::Personal* HeldSection() {
        const auto info = ZendricCore::ModuleMgr::Instance().GetModel<InfoModel>(InfoModel::kModelName);
        return info ? info->Personal() : nullptr;
    }

    std::filesystem::path peerLog;
};

TEST_F(ReactionsOnServerTest, APhoneVerifiedWhileThePeerIsDownReachesItOnceAtTheNextLogin) {
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
    ASSERT_TRUE(Pump([] { return AppRunFlags::IsServerReady(); }));

    ASSERT_TRUE(server.Stop());
    ASSERT_TRUE(Pump([] { return !AppRunFlags::IsServerReady(); })) << "the game did not see the peer go";
    ZendricCore::ChannelDispatcher::Instance()->Dispatch(ZendricCore::ChannelRawMsg::AccountKitMobile,
                                                         ZendricCore::Payload{std::string(kNumber)});
    ASSERT_TRUE(Pump([] { return PersonalSectionSender::Instance().HasKept(); })) << "the refused send was not kept";
    ASSERT_NE(HeldSection(), nullptr);
    EXPECT_EQ(HeldSection()->mobile, kNumber);

    // The peer comes back on the same port; the game logs in again by itself.
    ASSERT_TRUE(server.Start(serverOptions)) << "the development peer did not start again";
    ASSERT_TRUE(Pump([] { return AppRunFlags::IsServerReady() && !PersonalSectionSender::Instance().HasKept(); },
                     0.05f))
        << "the kept section was not sent at the next login";
    ASSERT_TRUE(Pump([&] { return PeerLinesWith("received C2S_set_personal") > 0; }));
    // Some more time on the connection: nothing sends it again.
    Advance(3.0f);
    ASSERT_TRUE(server.Stop());

    EXPECT_EQ(PeerLinesWith("received C2S_set_personal"), 1u);
    ASSERT_NE(HeldSection(), nullptr);
    EXPECT_EQ(HeldSection()->mobile, kNumber) << "the login's reply undid the verified number";
    EXPECT_EQ(PeerLog().find(kNumberDigits), std::string::npos);
    for (const engine::LogEntry& line : log.Lines())
        EXPECT_EQ(line.message.find(kNumberDigits), std::string::npos) << line.message;
}

}  // namespace

#pragma once
// The fixture of the cases that ask the development peer's answers directly,
// without a connection: a store of the test's own, the answers on the test's
// clock (`now`, starting at kStart and moved by the case) and one session
// logged in as the device the fixture names, with the login's reply kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PeerRequests.h"
#include "game/net/protocol/LoginMessages.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"

namespace qxtest {

class LoggedInAnswersTest : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

    explicit LoggedInAnswersTest(const std::string& deviceId) {
        std::string why;
        EXPECT_TRUE(store.Open(temp.path() / "store.sqlite", why)) << why;
        answers.emplace(store, [this] { return now; });
        const auto login = Send(ProjectApp::Protocol::ProtoJson::Write(LoginOf(deviceId)));
        EXPECT_EQ(login.size(), 1u);
        if (!login.empty())
            loginReply =
                ProjectApp::Protocol::ProtoJson::Read<ProjectApp::Protocol::S2C_reg_login>(login[0].json);
    }

    // The session's replies to the request's text.
    std::vector<ProjectTools::GameServerAnswers::Reply> Send(const std::string& request) {
        return answers->Answer(session, request);
    }

    TempDir temp;
    ProjectTools::GameServerStore store;
    int64_t now = kStart;
    std::optional<ProjectTools::GameServerAnswers> answers;
    ProjectTools::GameServerAnswers::Session session;
    std::optional<ProjectApp::Protocol::S2C_reg_login> loginReply;
};

}  // namespace qxtest

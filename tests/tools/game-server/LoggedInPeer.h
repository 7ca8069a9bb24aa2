#pragma once
// A development peer on its own data folder with one client connected to it
// and logged in as a device, for the cases that talk to the peer over the
// wire: its fault switches are set on `server` and its replies read from
// `client`. `loggedIn` is false when the start, the connection or the login
// reply failed (the failure is already reported).

#include <gtest/gtest.h>

#include <string>

#include "PeerClient.h"
#include "PeerRequests.h"
#include "framework/util/json/JsonValue.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServer.h"

namespace qxtest {

class LoggedInPeer {
    TempDir temp_;  // first, so that it is made before the server and outlives it

public:
    explicit LoggedInPeer(const std::string& deviceId) : server(OptionsIn(temp_)) {
        loggedIn = StartAndLogIn(deviceId);
    }

    // With the reply's error switch on, the request is answered by a reply of
    // that type carrying "SERVER BUSY"; the switch is off again afterwards.
    void ExpectErrorReply(const char* reply, const std::string& request) {
        server.SetErrorText(reply, "SERVER BUSY");
        const bool sent = client.SendText(request);
        const PeerClient::Frame frame = sent ? client.Read() : PeerClient::Frame{};
        server.SetErrorText(reply, "");
        ASSERT_TRUE(sent) << reply;
        ASSERT_TRUE(frame.received) << reply;
        const auto error = ZendricCore::JsonValue::Parse(frame.data);
        ASSERT_TRUE(error) << reply;
        EXPECT_EQ(error->Find("type").GetString().value_or(""), reply);
        EXPECT_EQ(error->Find("err").GetString().value_or(""), "SERVER BUSY") << reply;
    }

    ProjectTools::GameServer server;
    PeerClient client;
    bool loggedIn = false;

private:
    static ProjectTools::GameServerOptions OptionsIn(const TempDir& folder) {
        ProjectTools::GameServerOptions options;
        options.dataFolder = folder.path() / "data";
        return options;
    }
    bool StartAndLogIn(const std::string& deviceId) {
        if (!server.Start()) {
            ADD_FAILURE() << "the peer did not start";
            return false;
        }
        if (!client.Connect(server.ports().at(0), server.caFile()) ||
            !client.SendText(ProjectApp::Protocol::ProtoJson::Write(LoginOf(deviceId))) ||
            !client.Read().received) {
            ADD_FAILURE() << "no login reply from the peer";
            return false;
        }
        return true;
    }
};

}  // namespace qxtest

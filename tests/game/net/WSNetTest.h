#pragma once
// The connection manager under test: endpoints configured, the network
// switchable, and a race the test decides. A won race hands over a channel
// that never touches the network, whose callbacks the test calls directly.
// Every application message of the connection is recorded in order, a status
// change by its status name.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "game/net/WSNetMgr.h"
#include "framework/net/LoginStatus.h"
#include "game/net/protocol/LoginMessages.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"

namespace qxtest {

using namespace ZendricCore;
using ProjectApp::WSNetMgr;
namespace Protocol = ProjectApp::Protocol;

class WSNetMgrTest : public qxtest::FrameworkTest {
public:
    WSNetMgrTest() {
        AppConst::ServerUrls = {"wss://one.example/", "wss://two.example/"};
        AppConst::ReleaseServerPath = "/8006/";
        AppConst::DebugServerPath = "/8056/";
        NetConst::NetAvailableQuery = [this] { return networkUp; };
        net().SetEndpointConnector([this](const std::vector<std::string>& urls, WSNetMgr::ConnectResult result) {
            raceUrls = urls;
            pendingResult = std::move(result);
        });
        net().RegisterC2S<Protocol::C2S_heartbeat>("C2S_heartbeat");
        net().RegisterS2C<Protocol::S2C_heartbeat>("S2C_heartbeat");
        net().Init();
        Note(AppMsg::LoginStatusChanged, "");
        Note(AppMsg::SocketConnecting, "ConnectStart");
        Note(AppMsg::SocketOpened, "Open");
        Note(AppMsg::SocketClosed, "Close");
        Note(AppMsg::SocketError, "Error");
        Note(AppMsg::ProtoParseError, "ParseError");
    }
    ~WSNetMgrTest() override {
        if (WSNetMgr::HasInstance()) net().Dispose();
        NetConst::NetAvailableQuery = nullptr;
    }

    static WSNetMgr& net() { return WSNetMgr::Instance(); }
    void NextFrame() { Frame(); }

    void Note(uint32_t id, std::string label) {
        AppDispatcher::Instance().AddListener(id, [this, id, label](const Payload& payload) {
            if (id == AppMsg::LoginStatusChanged) {
                events.push_back(LoginStatusName(PayloadOr(payload, LoginStatus::None)));
            } else {
                events.push_back(label);
            }
        });
    }

    // The race hands over a channel that never touches the network; the test
    // drives its callbacks directly.
    WSChannel* Win() {
        auto channel = std::make_unique<WSChannel>(0, raceUrls.empty() ? "wss://one.example//8006/" : raceUrls[0]);
        WSChannel* raw = channel.get();
        channel->AddDisposeListener([this](WSClient* c) { disposed.push_back(c); });
        auto result = std::move(pendingResult);
        result(std::move(channel));
        current = raw;
        return raw;
    }
    WSChannel* ConnectAndWin() {
        net().Connect([this] { events.push_back("onOpen"); });
        return Win();
    }

    bool networkUp = true;
    std::vector<std::string> raceUrls;
    WSNetMgr::ConnectResult pendingResult;
    std::vector<std::string> events;
    std::vector<WSClient*> disposed;
    WSChannel* current = nullptr;
};

}  // namespace qxtest

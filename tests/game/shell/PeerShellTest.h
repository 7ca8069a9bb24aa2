#pragma once
// The whole game started as the engine starts it, logging in to the
// development peer run as a child process (or, without it, to a closed port),
// on a device whose platform channel answers its id and a build type (or, for
// a case that says so, on a phone with the game's own channel), with a
// network that is there. Pump runs frames with a little real time between
// them for the sockets, bounded in real time; Advance runs the virtual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ShellTest.h"
#include "engine/net/NetSettings.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/shell/GameAppConst.h"
#include "platform/BaseChannel.h"
#include "platform/BuildType.h"
#include "platform/Channel.h"
#include "tools/game-server/process/GameServerProcess.h"

namespace qxtest {

// The platform channel of a device that answers its id and its build type.
class DeviceChannel : public ZendricPlugin::BaseChannel {
public:
    explicit DeviceChannel(ZendricPlugin::BuildType build) : build_(build) {}
    std::string aid() override { return "device-of-the-shell-test"; }
    ZendricPlugin::BuildType buildType() override { return build_; }

private:
    ZendricPlugin::BuildType build_;
};

class PeerShellTest : public ShellTest {
protected:
    // Bounds of the real time a case may wait on the child process and the
    // sockets; they only keep a broken run from hanging.
    static constexpr auto kRealBound = std::chrono::seconds(60);

    PeerShellTest() : server(QX_GAME_SERVER_EXECUTABLE, temp.path() / "game-server") {}
    ~PeerShellTest() override {
        unsetenv("QX_SERVER_URLS");
        ProjectApp::GameAppConst::Reload();
        engine::NetSettings::Reset();
        ZendricCore::NetConst::NetAvailableQuery = nullptr;
        EXPECT_TRUE(server.Stop()) << "the development peer did not end cleanly";
    }

    // Points the game at the started peer (or, without one, at a closed port) and starts it.
    void StartGame(bool withServer) {
        if (withServer) {
            ASSERT_TRUE(server.Start(serverOptions)) << "the development peer did not start";
            setenv("QX_SERVER_URLS", server.url().c_str(), 1);
            engine::NetSettings::TrustedAuthorities = server.caFile().string();
        } else {
            setenv("QX_SERVER_URLS", "wss://127.0.0.1:9/", 1);
        }
        Launch();
    }
    // Starts the game (again) at the address already set.
    void Launch() {
        shown = false;
        ProjectApp::GameAppConst::Reload();
        Start();
        // Not on a phone: a channel that knows a device id, and a network that is there.
        if (device == Device::TestChannel) ZendricPlugin::Channel::Init(std::make_unique<DeviceChannel>(buildType));
        ZendricCore::NetConst::NetAvailableQuery = [] { return true; };
        ZendricCore::AppDispatcher::Instance().AddListener(ZendricCore::AppMsg::CloseLoading,
                                                           [this](const ZendricCore::Payload&) { shown = true; });
        OnLaunched();
    }
    // What a case listens to from the start on.
    virtual void OnLaunched() {}

    // Frames of dt virtual seconds with a little real time between them for
    // the sockets, until done or the real-time bound. The small step keeps the
    // virtual clock far behind the real one while the login travels.
    bool Pump(const std::function<bool()>& done, float dt = 0.001f) {
        const auto deadline = std::chrono::steady_clock::now() + kRealBound;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            Frame(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs the virtual clock on by the seconds, in frames of 1/60 s.
    void Advance(float seconds) {
        const float until = host->time().time + seconds;
        while (host->time().time < until) Frame();
    }

    // The device the game runs on: the test's channel above (which answers
    // `buildType`), or a phone, where the game keeps its own channel and the
    // case provides the host's platform and native layer.
    enum class Device { TestChannel, Phone };

    ProjectTools::GameServerProcess server;
    Device device = Device::TestChannel;
    ZendricPlugin::BuildType buildType = ZendricPlugin::BuildType::Release;
    // The peer's switches (its --help lists them), e.g. "--gifts-on" for the reward economy.
    std::vector<std::string> serverOptions;
    // The loading screen closed: the game is shown.
    bool shown = false;
};

}  // namespace qxtest

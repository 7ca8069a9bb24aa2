// The client executable: starts the engine host with the launch scene, lets the
// game's launcher take over and runs the frame loop.

#include <CLI/CLI.hpp>

#include <string>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"
#include "engine/native/NativeBridge.h"
#include "engine/net/NetSettings.h"
#include "game/shell/AppMain.h"

int main(int argc, char** argv) {
    CLI::App cli{"quorlantix - the merge-puzzle game client"};
    int frames = 30;
    cli.add_option("--frames", frames, "Frames to run before quitting (0: until the client quits)");
    std::string trustedAuthorities;
    cli.add_option("--trusted-ca", trustedAuthorities,
                   "PEM file (or folder of hashed PEM files) of the authorities trusted for TLS, "
                   "e.g. the development peer's ca.pem; default: the system's store");
    CLI11_PARSE(cli, argc, argv);
    // Certificates and host names are always verified; this only says whom to trust.
    if (!trustedAuthorities.empty()) engine::NetSettings::TrustedAuthorities = trustedAuthorities;

    engine::HostOptions options;
    options.virtualClock = false;
    engine::Host host(options);
    // The host plays an Android phone, so the game's Android channel reaches the
    // scripted native layer, which answers with a plain device's defaults.
    host.app().platform = engine::Platform::Android;
    engine::NativeLayer native(host);
    engine::EngineLog::Info("[quorlantix] host started, platform " +
                            std::string(engine::PlatformName(host.app().platform)) + ", data at " +
                            host.app().persistentDataPath.string());

    // The engine's first calls into the client, with the launch scene "0_Main" active.
    ProjectApp::MainLauncher::SceneMain();
    ProjectApp::MainLauncher::SceneLoadAfter();

    const int ran = host.RunRealTime(frames);
    host.Quit();
    host.Step(0);
    engine::EngineLog::Info("[quorlantix] ran " + std::to_string(ran) + " frames, " +
                            std::to_string(host.time().unscaledTime) + " s; quitting");
    return 0;
}

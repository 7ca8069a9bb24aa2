// The client executable: starts the engine host and runs its frame loop.

#include <CLI/CLI.hpp>

#include <string>

#include "engine/Host.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"quorlantix - the merge-puzzle game client"};
    int frames = 30;
    cli.add_option("--frames", frames, "Frames to run before quitting (0: until the client quits)");
    CLI11_PARSE(cli, argc, argv);

    engine::HostOptions options;
    options.virtualClock = false;
    engine::Host host(options);
    host.app().targetFrameRate = 45;
    engine::EngineLog::Info("[quorlantix] host started, platform " +
                            std::string(engine::PlatformName(host.app().platform)) + ", data at " +
                            host.app().persistentDataPath.string());
    const int ran = host.RunRealTime(frames);
    host.Quit();
    host.Step(0);
    engine::EngineLog::Info("[quorlantix] ran " + std::to_string(ran) + " frames, " +
                            std::to_string(host.time().unscaledTime) + " s; quitting");
    return 0;
}

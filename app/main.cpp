// The client executable: starts the engine host with the launch scene, lets the
// game's launcher take over and runs the frame loop, in one of four modes:
//   terminal play   (a terminal on both ends, no script): the screen drawn in
//                   the terminal, the mouse and keys as touches and keys
//   scripted run    (--script FILE): the script on the virtual clock, with
//                   --trace and --view
//   demo            (--demo, or no terminal and no script): the built-in demo
//                   script with its pictures; exits 0 only if the game got
//                   through (boot, login, board, moves, coins and score, left,
//                   quit)
//   timed run       (--frames N): N frames on the real clock, nothing drawn
// Exit status: 0 done, 1 the script or the demo did not get through, 2 the
// run could not start (options, files, data folder).

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

#include "DemoScript.h"
#include "ScriptedPlay.h"
#include "app/terminal/TerminalPlay.h"
#include "engine/log/Log.h"
#include "engine/native/InstallIdentity.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/UserDataFolder.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/NetSettings.h"
#include "engine/net/WebSocketTransport.h"
#include "engine/scene/Host.h"
#include "game/board/BoardRandom.h"
#include "game/shell/AppMain.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/PlayView.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kApplication = "quorlantix";
constexpr int kExitFailed = 1;
constexpr int kExitCannotStart = 2;

// The folder of the running executable, where its packaged data ("assets") lies.
fs::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return fs::absolute(fs::path(argv0), ec).parent_path();
}

// The run's log lines go to a file in the data folder, rewritten each run;
// errors also reach standard error unless the terminal shows the game.
class RunLog {
public:
    enum class Errors { ToStderr, FileOnly };

    RunLog(const fs::path& file, Errors errors) : out_(file, std::ios::trunc) {
        engine::EngineLog::SetEchoToStderr(false);
        listener_ = engine::EngineLog::AddThreadedListener([this, errors](const engine::LogEntry& entry) {
            const bool error = entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception ||
                               entry.type == engine::LogType::Assert;
            std::lock_guard lock(mutex_);
            if (out_) out_ << '[' << engine::LogTypeName(entry.type) << "] " << entry.message << '\n';
            if (error && errors == Errors::ToStderr)
                std::cerr << '[' << engine::LogTypeName(entry.type) << "] " << entry.message << '\n';
        });
    }
    ~RunLog() {
        engine::EngineLog::RemoveListener(listener_);
        engine::EngineLog::SetEchoToStderr(true);
    }
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

private:
    std::mutex mutex_;
    std::ofstream out_;
    int listener_ = 0;
};

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a run plays and where, once the options are read.
struct RunPlan {
    std::optional<ProjectApp::PlayScript> script;
    bool demo = false;
    bool printViews = false;
    std::string traceFile;
    std::optional<uint32_t> seed;
    int frames = -1;  // a timed run's frames; -1: not a timed run
    fs::path dataFolder;
    fs::path packagedFolder;
};

// Starts the host with the launch scene, runs the plan and quits; the exit status.
int RunOnHost(RunPlan plan) {
    int status = 0;
    engine::HostOptions options;
    options.virtualClock = plan.script.has_value();
    options.persistentDataPath = plan.dataFolder;
    options.packagedDataPath = plan.packagedFolder;
    engine::Host host(options);
    // The host plays an Android phone, so the game's Android channel reaches the
    // scripted native layer, which answers with a plain device's defaults and
    // this install's own device id.
    host.app().platform = engine::Platform::Android;
    host.device().uniqueIdentifier = engine::InstallIdentity::LoadOrCreate(plan.dataFolder);
    engine::NativeLayer native(host);
    engine::EngineLog::Info("[quorlantix] host started, platform " +
                            std::string(engine::PlatformName(host.app().platform)) + ", data at " +
                            plan.dataFolder.string());
    if (plan.seed && plan.script) ProjectApp::BoardRandom::SeedRules(*plan.seed);

    // The engine's first calls into the client, with the launch scene "0_Main" active.
    ProjectApp::MainLauncher::SceneMain();
    ProjectApp::MainLauncher::SceneLoadAfter();

    if (plan.script) {
        app::ScriptedPlayOptions run;
        if (!plan.traceFile.empty()) run.traceFile = fs::path(plan.traceFile);
        run.rulesSeed = plan.seed.value_or(0);
        run.printViews = plan.printViews || plan.demo;
        run.progress = plan.demo ? app::ProgressCheck::Required : app::ProgressCheck::None;
        const auto result = app::ScriptedPlay::Run(host, std::move(*plan.script), run, std::cout);
        std::cout << "quorlantix: " << result.frames << " frames, " << result.moves << " moves, "
                  << host.time().time << " s of game time\n";
        if (!result.error.empty()) {
            std::cout << "quorlantix: stopped: " << result.error << "\n";
            status = kExitFailed;
        }
        for (const std::string& step : result.missing) {
            std::cout << "quorlantix: the demo did not get through: " << step << "\n";
            status = kExitFailed;
        }
        if (plan.demo && status == 0) std::cout << "quorlantix: the demo got through\n";
    } else if (plan.frames >= 0) {
        const int ran = host.RunRealTime(plan.frames);
        engine::EngineLog::Info("[quorlantix] ran " + std::to_string(ran) + " frames");
    } else {
        app::TerminalPlayOptions play;
        play.picture = [](int cols, int rows) { return ProjectApp::PlayView::Picture(cols, rows); };
        play.cellToTouch = [](engine::TextCell cell, int cols, int rows) {
            return ProjectApp::PlayView::TouchAt(cell, cols, rows);
        };
        play.keyStops = [](int cols, int rows) { return ProjectApp::PlayView::KeyStopsAt(cols, rows); };
        play.helpLine = "tab: next  arrows: board  enter: press  1-3: props  b: back  h: home  q: quit";
        app::TerminalPlay::Run(host, play);
    }
    host.Quit();
    host.Step(0);
    engine::EngineLog::Info("[quorlantix] quitting after " + std::to_string(host.time().unscaledTime) + " s");
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"quorlantix - the merge-puzzle game client"};
    std::string scriptFile;
    cli.add_option("--script", scriptFile, "Play script to run on the virtual clock (docs/play-script.md)")
        ->check(CLI::ExistingFile);
    std::string traceFile;
    cli.add_option("--trace", traceFile, "With --script or --demo: write the run trace (JSON Lines) to this file");
    bool printViews = false;
    cli.add_flag("--view", printViews, "With --script: print the text picture at each 'view' command");
    bool demo = false;
    cli.add_flag("--demo", demo, "Play the built-in demo script, printing its pictures; exit 0 only if it got through");
    int frames = -1;
    cli.add_option("--frames", frames, "Run this many frames on the real clock without drawing, then quit")
        ->check(CLI::NonNegativeNumber);
    std::optional<uint32_t> seed;
    cli.add_option("--seed", seed, "With --script or --demo: seed of the board's rules (the same board every run)");
    std::string dataDir;
    cli.add_option("--data-dir", dataDir,
                   "Player data folder (default: $XDG_DATA_HOME/quorlantix, else ~/.local/share/quorlantix)");
    bool verbose = false;
    cli.add_flag("--verbose", verbose, "Every log line to standard error too (not in terminal play)");
    std::string trustedAuthorities;
    cli.add_option("--trusted-ca", trustedAuthorities,
                   "PEM file (or folder of hashed PEM files) of the authorities trusted for TLS, "
                   "e.g. the development peer's ca.pem; default: the system's store");
    cli.footer("Without --script, --demo or --frames the client plays in the terminal when it has one, "
               "and plays the demo when it has none. The game server's addresses come from QX_SERVER_URLS. "
               "The run's log is written to quorlantix.log in the data folder.");
    CLI11_PARSE(cli, argc, argv);

    const bool scripted = demo || !scriptFile.empty();
    const bool timed = frames >= 0;
    const bool inTerminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    if (!scripted && !timed && !inTerminal) demo = true;
    if (demo && !scriptFile.empty()) {
        std::cerr << "quorlantix: --demo and --script exclude each other\n";
        return kExitCannotStart;
    }

    std::optional<ProjectApp::PlayScript> script;
    if (demo || !scriptFile.empty()) {
        std::string text;
        if (demo) {
            text = std::string(app::DemoScript());
        } else if (auto read = ReadFile(scriptFile)) {
            text = std::move(*read);
        } else {
            std::cerr << "quorlantix: cannot read the script " << scriptFile << "\n";
            return kExitCannotStart;
        }
        auto parsed = ProjectApp::PlayScripts::ParseScript(text);
        if (parsed.error) {
            std::cerr << "quorlantix: " << (demo ? std::string("the demo script") : scriptFile) << ": "
                      << parsed.error->Text() << "\n";
            return kExitCannotStart;
        }
        script = std::move(parsed.script);
    }

    const fs::path dataFolder =
        dataDir.empty() ? engine::UserDataFolder::ForApplication(kApplication) : fs::path(dataDir);
    if (dataFolder.empty()) {
        std::cerr << "quorlantix: no folder for the player's data: set HOME or XDG_DATA_HOME, or pass --data-dir\n";
        return kExitCannotStart;
    }
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (ec) {
        std::cerr << "quorlantix: cannot make the data folder " << dataFolder << ": " << ec.message() << "\n";
        return kExitCannotStart;
    }

    const bool terminalPlay = !script && !timed;
    std::optional<RunLog> runLog;
    if (!verbose || terminalPlay)
        runLog.emplace(dataFolder / "quorlantix.log", terminalPlay ? RunLog::Errors::FileOnly : RunLog::Errors::ToStderr);

    // Certificates and host names are always verified; this only says whom to trust.
    if (!trustedAuthorities.empty()) engine::NetSettings::TrustedAuthorities = trustedAuthorities;

    RunPlan plan;
    plan.script = std::move(script);
    plan.demo = demo;
    plan.printViews = printViews;
    plan.traceFile = traceFile;
    plan.seed = seed;
    plan.frames = timed ? frames : -1;
    plan.dataFolder = dataFolder;
    plan.packagedFolder = ExecutableFolder(argv[0]) / "assets";
    const int status = RunOnHost(std::move(plan));
    // The host closed the connections as it went; their network threads finish
    // the closing handshakes before the process ends.
    const auto bound = std::chrono::seconds(3);
    if (!engine::WebSocket::WaitForNetworkThread(bound) || !engine::HttpGet::WaitForNetworkThread(bound))
        engine::EngineLog::Warning("[quorlantix] a network thread was still running at the end");
    return status;
}

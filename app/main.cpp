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
// The player's data folder is --data-dir, else the user's data folder; a
// scripted run or the demo without --data-dir plays on a fresh scratch folder
// under the system's temporary folder, removed at the end, so that it never
// touches the player's saved game. Options a run does not use (--seed, --view,
// --trace outside a script) are warned about. An option error is one line on
// standard error.
// One client runs on a data folder at a time: a second one started on it
// refuses to start with one line naming the folder.
// Exit status: 0 done, 1 the script or the demo did not get through, 2 the
// run could not start (options, files, data folder, a data folder in use).

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DataFolderLock.h"
#include "DemoScript.h"
#include "ScriptedPlay.h"
#include "app/terminal/StopSignals.h"
#include "app/terminal/TerminalPlay.h"
#include "engine/log/Log.h"
#include "engine/log/RotatingLogFile.h"
#include "engine/native/InstallIdentity.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/UserDataFolder.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/NetSettings.h"
#include "engine/net/WebSocketTransport.h"
#include "engine/scene/Host.h"
#include "framework/core/AppSetting.h"
#include "game/board/BoardRandom.h"
#include "game/net/LoginLocalData.h"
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

// The run's log lines go to quorlantix.log in the data folder, each line as
// it is written (so the file can be followed while playing), capped in size
// with one rotated file; errors also reach standard error unless the terminal
// shows the game.
class RunLog {
public:
    enum class Errors { ToStderr, FileOnly };

    RunLog(const fs::path& file, Errors errors) : file_(file) {
        if (!file_.isOpen()) std::cerr << "quorlantix: no log file: " << file_.Failure() << "\n";
        engine::EngineLog::SetEchoToStderr(false);
        listener_ = engine::EngineLog::AddThreadedListener([this, errors](const engine::LogEntry& entry) {
            const bool error = entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception ||
                               entry.type == engine::LogType::Assert;
            const std::string line = '[' + std::string(engine::LogTypeName(entry.type)) + "] " + entry.message;
            file_.WriteLine(line);
            if (error && errors == Errors::ToStderr) {
                std::lock_guard lock(stderrMutex_);
                std::cerr << line << '\n';
            }
        });
    }
    ~RunLog() {
        engine::EngineLog::RemoveListener(listener_);
        engine::EngineLog::SetEchoToStderr(true);
    }
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

private:
    engine::RotatingLogFile file_;
    std::mutex stderrMutex_;
    int listener_ = 0;
};

// A fresh data folder under the system's temporary folder for a run that must
// leave the player's data alone; removed with everything in it at the end.
class ScratchDataFolder {
public:
    // Makes the folder; `path()` is empty when that failed (`failure()` says why).
    ScratchDataFolder() {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "quorlantix-scratch.XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            path_ = pattern;
        } else {
            failure_ = "cannot make a scratch data folder under " + base.string() + ": " + std::strerror(errno);
        }
    }
    ~ScratchDataFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const fs::path& path() const { return path_; }
    const std::string& failure() const { return failure_; }

private:
    fs::path path_;
    std::string failure_;
};

// A count of 0 or more, told as such when it is not one.
CLI::Validator WholeNumber() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            int number = 0;
            const char* end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, number);
            if (error != std::errc() || stop != end || number < 0)
                return "a whole number of 0 or more was expected, not \"" + value + "\"";
            return {};
        },
        "N");
}

// An option error as one line: CLI11's text may run over several.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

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
    const engine::InstallIdentity::Loaded identity = engine::InstallIdentity::LoadOrCreate(plan.dataFolder, host.store());
    host.device().uniqueIdentifier = identity.id;
    // The server knows this install by a new id from now on: the local player id
    // and the caches of the old account would not match it.
    if (identity.origin == engine::InstallIdentity::Origin::NewAccount) ProjectApp::LoginLocalData::ForgetAccount();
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
        if (!result.connectionProblem.empty()) std::cout << "quorlantix: " << result.connectionProblem << "\n";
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
        play.picture = [](int cols, int rows, const engine::GuiObject* typingInto) {
            return ProjectApp::PlayView::Picture(cols, rows, typingInto);
        };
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
    const fs::path defaultDataFolder = engine::UserDataFolder::ForApplication(kApplication);
    CLI::App cli{"quorlantix - the merge-puzzle game client"};
    std::string scriptFile;
    auto* scriptOption =
        cli.add_option("--script", scriptFile, "Play script to run on the virtual clock (docs/play-script.md)")
            ->check(CLI::ExistingFile);
    std::string traceFile;
    cli.add_option("--trace", traceFile, "With --script or --demo: write the run trace (JSON Lines) to this file");
    bool printViews = false;
    cli.add_flag("--view", printViews, "With --script: print the text picture at each 'view' command");
    bool demo = false;
    auto* demoOption = cli.add_flag(
        "--demo", demo, "Play the built-in demo script, printing its pictures; exit 0 only if it got through");
    int frames = -1;
    auto* framesOption =
        cli.add_option("--frames", frames, "Run this many frames on the real clock without drawing, then quit")
            ->check(WholeNumber());
    std::optional<uint32_t> seed;
    cli.add_option("--seed", seed, "With --script or --demo: seed of the board's rules (the same board every run)");
    std::string dataDir;
    cli.add_option("--data-dir", dataDir,
                   "Player data folder (default: $XDG_DATA_HOME/quorlantix, else ~/.local/share/quorlantix); "
                   "--script and --demo use a fresh scratch folder unless it is given");
    bool debugTools = false;
    cli.add_flag("--debug-tools", debugTools,
                 "Show the developer tools: the on-device console and the performance overlay");
    bool verbose = false;
    cli.add_flag("--verbose", verbose, "Every log line to standard error too (not in terminal play)");
    std::string trustedAuthorities;
    cli.add_option("--trusted-ca", trustedAuthorities,
                   "PEM file (or folder of hashed PEM files) of the authorities trusted for TLS, "
                   "e.g. the development peer's ca.pem; default: the system's store");
    demoOption->excludes(scriptOption);
    framesOption->excludes(scriptOption)->excludes(demoOption);
    cli.footer("Without --script, --demo or --frames the client plays in the terminal when it has one, "
               "and plays the demo when it has none. The game server's addresses come from QX_SERVER_URLS. "
               "The run's log is written to quorlantix.log in the data folder line by line, up to 4 MiB, "
               "the earlier lines (or the previous run's) in quorlantix.log.1.");
    // The folder as resolved for this call, --data-dir included (the help is shown after the options are read).
    cli.footer([&dataDir, &defaultDataFolder] {
        const fs::path folder = dataDir.empty() ? defaultDataFolder : fs::path(dataDir);
        return "The player's data folder: " +
               (folder.empty() ? std::string("none (set HOME or XDG_DATA_HOME, or pass --data-dir)") : folder.string());
    });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is no error: CLI11 prints the text and answers 0.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(e);
        std::cerr << "quorlantix: " << OneLine(e.what()) << " (--help lists the options)\n";
        return kExitCannotStart;
    }

    const bool timed = frames >= 0;
    const bool inTerminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    if (scriptFile.empty() && !timed && !inTerminal) demo = true;
    const bool scripted = demo || !scriptFile.empty();

    // Options that only some runs use are told about, not dropped in silence.
    std::vector<std::string> warnings;
    const std::string runKind = timed ? "a timed run (--frames)" : "terminal play";
    if (!scripted && seed) warnings.push_back("--seed applies to --script and --demo only; " + runKind + " ignores it");
    if (!scripted && printViews) warnings.push_back("--view applies to --script only; " + runKind + " ignores it");
    if (!scripted && !traceFile.empty())
        warnings.push_back("--trace applies to --script and --demo only; " + runKind + " ignores it");
    // Terminal play takes the screen over at once: its warnings follow when it gives the terminal back.
    const bool terminalPlay = !scripted && !timed;
    if (!terminalPlay)
        for (const std::string& warning : warnings) std::cerr << "quorlantix: warning: " << warning << "\n";

    std::optional<ProjectApp::PlayScript> script;
    if (scripted) {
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

    // From here Ctrl-C ends a scripted run through its loop, so that the host
    // quits and a scratch folder is removed; terminal play takes its own.
    std::optional<app::StopSignals> stopSignals;
    if (script) stopSignals.emplace();
    // The demo and play scripts leave the player's saved game alone: without
    // --data-dir they run on a fresh folder of their own.
    std::optional<ScratchDataFolder> scratch;
    fs::path dataFolder = dataDir.empty() ? defaultDataFolder : fs::path(dataDir);
    if (scripted && dataDir.empty()) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::cerr << "quorlantix: " << scratch->failure() << "; pass --data-dir\n";
            return kExitCannotStart;
        }
        dataFolder = scratch->path();
        std::cout << "quorlantix: " << (demo ? "the demo" : "the script")
                  << " runs in the scratch data folder " << dataFolder.string()
                  << ", removed at the end (--data-dir keeps one)" << std::endl;
    }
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

    // Taken before anything in the folder is touched, the log file included:
    // a second client on the folder stops here and leaves the first one's files alone.
    const app::DataFolderLock folderLock(dataFolder);
    if (!folderLock.held()) {
        std::cerr << "quorlantix: " << folderLock.failure() << "\n";
        return kExitCannotStart;
    }

    std::optional<RunLog> runLog;
    if (!verbose || terminalPlay)
        runLog.emplace(dataFolder / "quorlantix.log", terminalPlay ? RunLog::Errors::FileOnly : RunLog::Errors::ToStderr);
    for (const std::string& warning : warnings) engine::EngineLog::Warning("[quorlantix] " + warning);

    // Certificates and host names are always verified; this only says whom to trust.
    if (!trustedAuthorities.empty()) engine::NetSettings::TrustedAuthorities = trustedAuthorities;

    // The build's switches leave both tools off; the debug-tools switch itself stays on.
    if (debugTools) ZendricCore::AppSetting::IsDebugConsole = ZendricCore::AppSetting::IsProfiler = true;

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
    if (terminalPlay)
        for (const std::string& warning : warnings) std::cerr << "quorlantix: warning: " << warning << "\n";
    return status;
}

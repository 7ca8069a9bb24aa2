// Frames of the whole client in the board scene, on the virtual clock.
//
// Set up once for the program: the development peer as a child process with
// its own data folder; a host on the virtual clock playing an Android phone
// with the scripted native layer; the engine's first calls into the game
// (MainLauncher::SceneMain, then SceneLoadAfter) with the game pointed at the
// peer and trusting its authority. Frames of 1 ms virtual time with 1 ms of
// real sleep between them let the login travel (60 s real at most) until the
// start-up has finished (the game is shown) and the board world the game
// start enters is there; then 3 virtual seconds let the dealing settle. Every
// module is loaded and the socket stays open (heartbeats included) while the
// frames are measured.
//
// - BM_ClientFrame_BoardIdle: one 1/60 s host frame per iteration with the
//   board shown and nobody playing.
// - BM_ClientFrame_BoardMoving: the same frames while a player moves: every
//   kFramesPerMove frames (1.5 s), once the board takes input again, a swap
//   of two neighbours that merges nothing, so the swap, health and sequence
//   animations run. Each such move costs a health point; when one point is
//   left the game is restarted on a fresh board (GamePlayWorld::RestartGame)
//   in place of the losing move, so the run stays a steady cycle of four
//   moves and a new board, and never reaches the revival offer. The search
//   for the move is in the timed loop (25 cells, once per move).
//
// Counters: fps, frames per second of the benchmark's wall time; frame_us,
// the mean frame in microseconds of wall time; log_lines, the engine log
// lines written per frame while measured (from any thread of this process,
// not the peer's), as a check that no per-frame logging hides in the figure. The goal is a frame under
// 0.2 ms. A set-up that did not reach the shown game with its board world
// fails each benchmark rather than measuring an empty scene.
//
// BM_ClientFrame_LongPlay, in the same session, plays 20,000 moves of a
// losing player in one iteration: a play script (ScriptRunner, its trace
// written to a sink that only counts the lines) of games of five swaps that
// merge nothing, each ended by giving the revival offer up (once its daily
// limit is reached the game restarts without it), frame after frame as fast
// as the machine allows. After each 1,000 moves it reads the resident memory
// of this process (the resident pages of /proc/self/statm, in MB of 2^20
// bytes; the peer's process is not counted). Counters: rss_mb_1000 to
// rss_mb_20000; growth_mb_after_first_1000, the last sample less the first
// (goal: no growth beyond noise, under 1 MB in all); heap_growth_kb_after_first_1000,
// the same for the bytes the allocator has handed out and not got back
// (glibc's mallinfo2, main arena: the logic thread's), which sees a growth
// of a few kilobytes that resident pages hide; trace_lines, the trace lines
// written, as a check that the board was played.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/log/Log.h"
#include "engine/native/NativeBridge.h"
#include "engine/net/NetSettings.h"
#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppRunFlags.h"
#include "game/board/Board.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/board/SwapFinder.h"
#include "game/shell/AppMain.h"
#include "game/shell/GameAppConst.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/ScriptRunner.h"
#include "game/ui/CameraMgr.h"
#include "tools/game-server/process/GameServerProcess.h"

namespace {

namespace fs = std::filesystem;
using ProjectApp::GamePlayWorld;

constexpr float kFrameSeconds = 1.0f / 60;
// The virtual step while the login travels: small, so the virtual clock stays
// far behind the real one and no wait of the launch runs out before the peer answers.
constexpr float kPumpStepSeconds = 0.001f;
constexpr auto kStartBound = std::chrono::seconds(60);
constexpr float kSettleSeconds = 3;
// A move every 1.5 s of virtual time: the pace of a player who watches the
// whole sequence before the next swap.
constexpr int kFramesPerMove = 90;
// Frames a move may wait for the board to take input again (10 s) before the
// run is given up as stuck.
constexpr int kInputWaitBound = 600;

// A folder of this process under the system's temporary folder; empty when there is none.
fs::path SessionFolder() {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    return error ? fs::path{} : temp / ("qx-bench-client-frame-" + std::to_string(getpid()));
}

// The whole client against the peer, alive from the first benchmark to the end of the program.
class ClientSession {
public:
    ClientSession()
        : root_(SessionFolder()),
          server_(QX_GAME_SERVER_EXECUTABLE, root_ / "game-server") {
        logListener_ = engine::EngineLog::AddThreadedListener(
            [this](const engine::LogEntry&) { logLines_.fetch_add(1, std::memory_order_relaxed); });
        failure_ = Start();
    }
    ~ClientSession() {
        engine::EngineLog::RemoveListener(logListener_);
        if (host_) {
            host_->Quit();
            host_->Step(0);
        }
        native_.reset();
        host_.reset();
        unsetenv("QX_SERVER_URLS");
        server_.Stop();
        std::error_code ignored;
        if (!root_.empty()) fs::remove_all(root_, ignored);
    }
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    // Why the client is not in the board scene now; empty when it is.
    std::string Failure() const {
        if (!failure_.empty()) return failure_;
        if (!ZendricCore::AppRunFlags::IsStartUpDone) return "the game is not shown";
        if (!World()) return "the board world is missing";
        return {};
    }

    void Frame() { host_->Step(kFrameSeconds); }
    engine::Host& host() { return *host_; }

    // The shown board world with its board and systems, or null.
    GamePlayWorld* World() const {
        engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
        GamePlayWorld* world = root && root->activeInHierarchy() ? root->GetComponent<GamePlayWorld>() : nullptr;
        if (!world || !world->board || !world->boardSearchSys || !world->gameUiSys) return nullptr;
        return world;
    }

    long logLines() const { return logLines_.load(std::memory_order_relaxed); }

private:
    std::string Start() {
        if (root_.empty()) return "no temporary folder to hold the device and the peer";
        std::error_code folderError;
        fs::remove_all(root_, folderError);
        if (!fs::create_directories(root_ / "device", folderError) || folderError)
            return "the device folder could not be made under " + root_.string();
        if (!server_.Start()) return "the development peer did not start";
        setenv("QX_SERVER_URLS", server_.url().c_str(), 1);
        engine::NetSettings::TrustedAuthorities = server_.caFile().string();
        ProjectApp::GameAppConst::Reload();

        engine::HostOptions options;
        options.persistentDataPath = root_ / "device";
        options.packagedDataPath = QX_PACKAGED_ASSETS;
        options.virtualClock = true;
        host_ = std::make_unique<engine::Host>(options);
        host_->app().platform = engine::Platform::Android;
        native_ = std::make_unique<engine::NativeLayer>(*host_);
        ProjectApp::MainLauncher::SceneMain();
        ProjectApp::MainLauncher::SceneLoadAfter();

        const auto deadline = std::chrono::steady_clock::now() + kStartBound;
        while (!ZendricCore::AppRunFlags::IsStartUpDone || !World()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return ZendricCore::AppRunFlags::IsStartUpDone ? "the board world is missing"
                                                                   : "the game was not shown within 60 s";
            }
            host_->Step(kPumpStepSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const float until = host_->time().time + kSettleSeconds;
        while (host_->time().time < until) Frame();
        return {};
    }

    fs::path root_;
    ProjectTools::GameServerProcess server_;
    std::unique_ptr<engine::Host> host_;
    std::unique_ptr<engine::NativeLayer> native_;
    std::string failure_;
    int logListener_ = 0;
    std::atomic<long> logLines_{0};
};

// Made by the first benchmark that runs (so that listing the benchmarks, or a
// filter that matches none, starts no peer), ended by main after the last one.
std::unique_ptr<ClientSession> session;

ClientSession& Session() {
    if (!session) session = std::make_unique<ClientSession>();
    return *session;
}

bool BoardTakesInput(const GamePlayWorld& world) {
    return ProjectApp::CameraMgr::Instance().raycastEnabled() && !world.board->swapping;
}

// What a measured loop ran: its frames, the wall time they took and the log lines written meanwhile.
struct FrameRun {
    long frames = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    long logLinesBefore = Session().logLines();
};

// fps from the benchmark's own wall time; frame_us from the loop's.
void ReportFrames(benchmark::State& state, const FrameRun& run) {
    if (run.frames == 0) return;
    const auto count = static_cast<double>(run.frames);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - run.start;
    state.counters["fps"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
    state.counters["frame_us"] = elapsed.count() / count;
    state.counters["log_lines"] = static_cast<double>(Session().logLines() - run.logLinesBefore) / count;
}

void BM_ClientFrame_BoardIdle(benchmark::State& state) {
    ClientSession& client = Session();
    if (const std::string failure = client.Failure(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    FrameRun run;
    for (auto _ : state) {
        client.Frame();
        ++run.frames;
    }
    ReportFrames(state, run);
    if (const std::string failure = client.Failure(); !failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_ClientFrame_BoardIdle)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ClientFrame_BoardMoving(benchmark::State& state) {
    ClientSession& client = Session();
    if (const std::string failure = client.Failure(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    FrameRun run;
    int sinceMove = 0;
    long moves = 0, restarts = 0;
    for (auto _ : state) {
        client.Frame();
        ++run.frames;
        if (++sinceMove < kFramesPerMove) continue;
        GamePlayWorld* world = client.World();
        if (!world) {
            state.SkipWithError("the board world went away while playing");
            break;
        }
        if (!BoardTakesInput(*world)) {
            if (sinceMove >= kFramesPerMove + kInputWaitBound) {
                state.SkipWithError("the board did not take input again after a move");
                break;
            }
            continue;
        }
        sinceMove = 0;
        const auto swap = world->gameUiSys->Health() > 1 ? ProjectApp::SwapFinder::FirstSwap(*world, ProjectApp::SwapFinder::SwapKind::Quiet) : std::nullopt;
        if (!swap) {
            world->RestartGame();
            ++restarts;
            continue;
        }
        world->board->Swap(world->board->GetBlock(swap->first.x, swap->first.y),
                           world->board->GetBlock(swap->second.x, swap->second.y));
        ++moves;
    }
    ReportFrames(state, run);
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["restarts"] = static_cast<double>(restarts);
    if (const std::string failure = client.Failure(); !failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_ClientFrame_BoardMoving)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The bytes the allocator's main arena has handed out and not got back, in kilobytes.
double HeapInUseKilobytes() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

// The resident memory of this process in megabytes (2^20 bytes): the second
// field of /proc/self/statm, in pages; -1 when it cannot be read.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0, residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return -1;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr int kLongPlayMoves = 20000;
constexpr int kLongPlaySample = 1000;

// A losing player's games, as a play script: five swaps that merge nothing
// take the five health points, then the revival offer is given up (once its
// daily limit is reached the game restarts without it) and a new board is
// dealt. Each game is one round of these lines.
std::string LosingGamesScript(int games) {
    std::string text;
    for (int game = 0; game < games; ++game) {
        text += "swap-quiet 5\nwait 3\ntap-if-shown Top/RevivalUI/btn_giveUp\nwait 1\n";
    }
    return text;
}

void BM_ClientFrame_LongPlay(benchmark::State& state) {
    ClientSession& client = Session();
    if (const std::string failure = client.Failure(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    for (auto _ : state) {
        ProjectApp::ScriptParseResult parsed = ProjectApp::PlayScripts::ParseScript(LosingGamesScript(kLongPlayMoves / 5));
        if (parsed.error) {
            state.SkipWithError(parsed.error->Text().c_str());
            return;
        }
        ProjectApp::ScriptRunOptions options;
        long traceLines = 0;
        options.traceLine = [&traceLines](std::string_view) { ++traceLines; };
        ProjectApp::ScriptRunner runner(client.host(), std::move(parsed.script), std::move(options));
        int sampledAt = 0;
        double firstSample = -1, lastSample = -1, firstHeap = 0, lastHeap = 0;
        while (runner.Update() == ProjectApp::ScriptRunner::State::Running) {
            client.Frame();
            if (runner.movesMade() < sampledAt + kLongPlaySample) continue;
            sampledAt += kLongPlaySample;
            lastSample = ResidentMegabytes();
            lastHeap = HeapInUseKilobytes();
            if (firstSample < 0) {
                firstSample = lastSample;
                firstHeap = lastHeap;
            }
            state.counters["rss_mb_" + std::to_string(sampledAt)] = lastSample;
        }
        if (runner.state() == ProjectApp::ScriptRunner::State::Failed) {
            state.SkipWithError(runner.error().c_str());
            return;
        }
        state.counters["growth_mb_after_first_1000"] = lastSample - firstSample;
        state.counters["heap_growth_kb_after_first_1000"] = lastHeap - firstHeap;
        state.counters["trace_lines"] = static_cast<double>(traceLines);
    }
    if (const std::string failure = client.Failure(); !failure.empty()) state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_ClientFrame_LongPlay)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

// In place of QuietMain.h's main: the engine log's echo is off in the same
// way, and the client, made once for every benchmark, is ended here while the
// engine's statics are still alive.
int main(int argc, char** argv) {
    engine::EngineLog::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    benchmark::Shutdown();
    return 0;
}

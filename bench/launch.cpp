// A headless start of the client against the development peer, from the
// start of a fresh process to the game being shown (start-up finished).
//
// The peer runs once for the program, as a child process with its own data
// folder. Every iteration forks a child that plays a new process of the
// client: a host on the real clock playing an Android phone with the scripted
// native layer, the engine's first calls into the game, and frames at the
// target rate until AppRunFlags::IsStartUpDone. The child reports and
// leaves without tearing down; the parent sets the iteration's time to the
// child's wall time. `fresh_install` 1 starts each child on an empty device
// folder (nothing cached: the configuration and the game settings come down
// with the login); 0 on the folder an earlier start left (both stay cached,
// the stored uid is sent). The host's native layer gives every start the same
// device id, so the peer knows the device from the second start on.
//
// Counters, per start:
//   wall_ms           the child's wall time, process start to start-up finished
//   fixed_waits_ms    the waits the launch prescribes on its road: the smoothed
//                     progress reports one frame step apart, the pause before
//                     completion, and the delay before the game starts
//   framework_cpu_ms  CPU time of the logic thread over the start: engine
//                     host, framework and game code (the socket's own thread
//                     and the server are not in it); the goal is under 100
//   frames            frames run
// The fork itself and the dynamic loading of an exec are not measured.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "QuietMain.h"
#include "engine/native/NativeBridge.h"
#include "engine/net/NetSettings.h"
#include "engine/scene/Host.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "game/shell/AppMain.h"
#include "game/shell/GameAppConst.h"
#include "tools/game-server/process/GameServerProcess.h"

namespace {

namespace fs = std::filesystem;

// Progress reports on the road from entry to the shown game: 0, 20, 25, 30,
// 60, 70, 80 and 100.
constexpr int kProgressReports = 8;
// A start that has not finished by then is reported as failed.
constexpr auto kStartBound = std::chrono::seconds(60);

struct StartReport {
    bool finished = false;
    double wallMs = 0;
    double cpuMs = 0;
    int frames = 0;
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double FixedWaitsMs() {
    using ZendricCore::AppSetting;
    const double smoothing = AppSetting::IsSmoothProgress
                                 ? (kProgressReports + 2) * AppSetting::LaunchFrameStep + AppSetting::LaunchCompletePause
                                 : 0.0;
    return (smoothing + AppSetting::GameStartDelay) * 1e3;
}

// The child's whole life: one start, written to the pipe. It leaves with
// _exit from inside the scope, as a killed process would: the teardown is not
// part of a start.
[[noreturn]] void RunStart(const fs::path& deviceFolder, int pipeOut) {
    using clock = std::chrono::steady_clock;
    const auto wallStart = clock::now();
    const double cpuStart = ThreadCpuMs();
    StartReport report;

    ProjectApp::GameAppConst::Reload();
    engine::HostOptions options;
    options.persistentDataPath = deviceFolder;
    options.packagedDataPath = QX_PACKAGED_ASSETS;
    options.virtualClock = false;
    engine::Host host(options);
    host.app().platform = engine::Platform::Android;
    engine::NativeLayer native(host);

    ProjectApp::MainLauncher::SceneMain();
    ProjectApp::MainLauncher::SceneLoadAfter();

    const auto frameLength = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto last = clock::now();
    while (!ZendricCore::AppRunFlags::IsStartUpDone && clock::now() - wallStart < kStartBound) {
        const auto frameStart = clock::now();
        const float dt = report.frames == 0 ? 1.0f / 60 : std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        host.Step(dt);
        ++report.frames;
        if (!ZendricCore::AppRunFlags::IsStartUpDone) std::this_thread::sleep_until(frameStart + frameLength);
    }
    report.finished = ZendricCore::AppRunFlags::IsStartUpDone;
    report.cpuMs = ThreadCpuMs() - cpuStart;
    report.wallMs = std::chrono::duration<double, std::milli>(clock::now() - wallStart).count();
    // The quit flush takes the record to the peer, so a later start of this device finds it.
    host.Quit();
    host.Step(0);
    const bool written = write(pipeOut, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    _exit(written ? 0 : 1);
}

bool ForkStart(const fs::path& deviceFolder, StartReport& report) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        RunStart(deviceFolder, fds[1]);
    }
    close(fds[1]);
    const bool readOk = read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return readOk && WIFEXITED(status) && WEXITSTATUS(status) == 0 && report.finished;
}

void BM_LaunchToShownGame(benchmark::State& state) {
    const bool freshInstall = state.range(0) == 1;
    const fs::path root = fs::temp_directory_path() / ("qx-bench-launch-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    ProjectTools::GameServerProcess server(QX_GAME_SERVER_EXECUTABLE, root / "game-server");
    if (!server.Start()) {
        state.SkipWithError("the development peer did not start");
        return;
    }
    setenv("QX_SERVER_URLS", server.url().c_str(), 1);
    engine::NetSettings::TrustedAuthorities = server.caFile().string();

    const fs::path returningDevice = root / "returning-device";
    StartReport warmUp;
    if (!freshInstall && !ForkStart(returningDevice, warmUp)) {
        state.SkipWithError("the first start of the returning device did not finish");
        return;
    }

    double wall = 0, cpu = 0, frames = 0;
    int run = 0;
    for (auto _ : state) {
        const fs::path device = freshInstall ? root / ("device-" + std::to_string(run)) : returningDevice;
        StartReport report;
        if (!ForkStart(device, report)) {
            state.SkipWithError("a start did not reach the shown game");
            break;
        }
        state.SetIterationTime(report.wallMs / 1e3);
        wall += report.wallMs;
        cpu += report.cpuMs;
        frames += report.frames;
        ++run;
    }
    if (run > 0) {
        state.counters["wall_ms"] = wall / run;
        state.counters["fixed_waits_ms"] = FixedWaitsMs();
        state.counters["framework_cpu_ms"] = cpu / run;
        state.counters["frames"] = frames / run;
    }
    server.Stop();
    fs::remove_all(root);
}
BENCHMARK(BM_LaunchToShownGame)
    ->ArgName("fresh_install")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

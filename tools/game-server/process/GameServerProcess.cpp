#include "tools/game-server/process/GameServerProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <system_error>
#include <thread>
#include <utility>

extern char** environ;

namespace ProjectTools {

namespace {
// They only keep a broken run from hanging; nothing depends on how long a start took.
constexpr auto kStartBound = std::chrono::seconds(30);
constexpr auto kExitBound = std::chrono::seconds(10);
}  // namespace

GameServerProcess::GameServerProcess(std::string executable, std::filesystem::path dataFolder)
    : executable_(std::move(executable)),
      dataFolder_(std::move(dataFolder)),
      portFile_(dataFolder_.string() + ".ports"),
      contentSwitchFile_(dataFolder_.string() + ".content-switches") {}

bool GameServerProcess::Start(const std::vector<std::string>& switches) {
    // A port file of an earlier run would be read as this run's.
    std::error_code ignored;
    std::filesystem::remove(portFile_, ignored);
    // So would the content switches of an earlier caller.
    if (!contentSwitchesWritten_) std::filesystem::remove(contentSwitchFile_, ignored);
    const std::string port = std::to_string(port_);
    std::vector<std::string> args = {executable_, "--data", dataFolder_.string(), "--port", port,
                                     "--port-file", portFile_.string()};
    args.insert(args.end(), {"--content-switch-file", contentSwitchFile_.string()});
    args.insert(args.end(), switches.begin(), switches.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The child's standard output joins its standard error: the caller's own
    // output (a benchmark's table, a test's report) stays the caller's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    const int spawned = posix_spawn(&pid_, executable_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        pid_ = -1;
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(portFile_);
        int port = 0;
        if (in >> port && port > 0) {
            port_ = static_cast<uint16_t>(port);
            return true;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool GameServerProcess::Stop() {
    if (pid_ <= 0) return true;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kExitBound;
    int status = 0;
    bool killed = false;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    return !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Written beside the target and renamed, so the peer never reads half of it.
bool GameServerProcess::SetContentSwitches(const std::vector<std::string>& switches) {
    const std::filesystem::path temp = contentSwitchFile_.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const std::string& line : switches) out << line << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, contentSwitchFile_, ec);
    if (ec) return false;
    contentSwitchesWritten_ = true;
    return true;
}

std::string GameServerProcess::url() const { return "wss://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string GameServerProcess::contentUrl() const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/content/";
}

}  // namespace ProjectTools

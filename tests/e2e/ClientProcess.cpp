/*
 * Starts the client as a child process and returns its exit status with what it wrote. Run and
 * RunInterrupted send both output streams to a file and read it back, the latter after a SIGINT;
 * RunInTerminal gives the child a pseudo-terminal, types keys into it and collects what is shown.
 * They all start the child through Spawn, and a child that outlives its deadline is killed and
 * reaped, so a hanging client cannot hang the tests.
 */
#include "ClientProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TestHost.h"

extern char** environ;

namespace qxtest::ClientProcess {

namespace {

namespace fs = std::filesystem;
using qxtest::ReadAll;

constexpr auto kRunBound = std::chrono::minutes(2);
// Limits only the wait for the predicate. The time to exit is counted separately from there, so
// one run can take up to about three minutes.
constexpr auto kReadyBound = std::chrono::seconds(60);

// The test's environment with the given variables replaced, added or removed.
std::vector<std::string> ChildEnvironment(const Environment& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        bool replaced = false;
        // The "=" is part of the comparison, so changing HOME does not drop a variable whose name
        // merely begins with HOME.
        for (const auto& [name, value] : changes) replaced = replaced || entry.starts_with(name + "=");
        if (!replaced) env.emplace_back(entry);
    }
    for (const auto& [name, value] : changes) {
        // An empty value removes the variable: the inherited entry was skipped above and nothing
        // takes its place.
        if (!value.empty()) env.push_back(name + "=" + value);
    }
    return env;
}

// The pointers refer into the given strings, which must outlive them and stay unchanged. The null
// at the end is how posix_spawn finds the end of each list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Waits for the child until the deadline, then stops it; its exit status or -1.
int Wait(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t Spawn(const std::vector<std::string>& arguments, const Environment& environment,
            const posix_spawn_file_actions_t& files) {
    std::vector<std::string> args = {QX_CLIENT_EXECUTABLE};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = ChildEnvironment(environment);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    pid_t pid = -1;
    // posix_spawn returns an error number, not -1, so anything other than 0 is a failure.
    if (posix_spawn(&pid, args[0].c_str(), &files, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// Reads what is there within the wait; false once the terminal is closed.
bool ReadSome(int fd, std::string& into, int waitMs) {
    pollfd ready{fd, POLLIN, 0};
    // A wait that runs out is no sign of a closed terminal, so it counts as still open.
    if (poll(&ready, 1, waitMs) <= 0) return true;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        into.append(buffer, static_cast<size_t>(n));
        return true;
    }
    return n < 0 && (errno == EINTR || errno == EAGAIN);
}

// Whether the child has ended, leaving it to be waited for.
bool Ended(pid_t pid) {
    siginfo_t info{};
    // WNOWAIT leaves the child for Wait to collect. While it still runs the call also succeeds,
    // and only the zeroed si_pid tells the two apart.
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

// Output to the file, input empty.
pid_t SpawnToFile(const std::vector<std::string>& arguments, const Environment& environment, const fs::path& output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order, so stdout must already be the file here. The other way round,
    // stderr would go to the test's own output.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const pid_t pid = Spawn(arguments, environment, files);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

}  // namespace

ClientRun Run(const std::vector<std::string>& arguments, const Environment& environment, const fs::path& output) {
    const pid_t pid = SpawnToFile(arguments, environment, output);
    ClientRun run;
    if (pid < 0) return run;
    run.status = Wait(pid, std::chrono::steady_clock::now() + kRunBound);
    run.output = ReadAll(output);
    return run;
}

ClientRun RunInterrupted(const std::vector<std::string>& arguments, const Environment& environment,
                         const fs::path& output, const std::function<bool(const std::string& shown)>& ready) {
    const pid_t pid = SpawnToFile(arguments, environment, output);
    ClientRun run;
    if (pid < 0) return run;
    const auto readyBy = std::chrono::steady_clock::now() + kReadyBound;
    while (!ready(ReadAll(output)) && std::chrono::steady_clock::now() < readyBy && !Ended(pid))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Ended did not collect the child, so the pid still belongs to it even if it has already
    // exited.
    kill(pid, SIGINT);
    run.status = Wait(pid, std::chrono::steady_clock::now() + kRunBound);
    run.output = ReadAll(output);
    return run;
}

ClientRun RunInTerminal(const std::vector<std::string>& arguments, const Environment& environment,
                        const std::function<bool(const std::string& shown)>& ready, std::string_view keys) {
    ClientRun run;
    // O_NOCTTY keeps the new terminal from becoming the test process's controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        if (master >= 0) close(master);
        return run;
    }
    // Rows come first: 24 rows by 80 columns, set before the child starts so that it finds this
    // size from the beginning.
    const winsize size{24, 80, 0, 0};
    ioctl(master, TIOCSWINSZ, &size);
    const std::string terminal = ptsname(master);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child must not hold the test's end of its own terminal.
    posix_spawn_file_actions_addclose(&files, master);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, terminal.c_str(), O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&files, STDIN_FILENO, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, STDIN_FILENO, STDERR_FILENO);
    Environment withTerminal = environment;
    withTerminal.emplace_back("TERM", "xterm");
    const pid_t pid = Spawn(arguments, withTerminal, files);
    posix_spawn_file_actions_destroy(&files);
    if (pid < 0) {
        close(master);
        return run;
    }

    const auto readyBy = std::chrono::steady_clock::now() + kReadyBound;
    bool open = true;
    while (open && !ready(run.output) && std::chrono::steady_clock::now() < readyBy)
        open = ReadSome(master, run.output, 50);
    if (open) (void)!write(master, keys.data(), keys.size());
    const auto deadline = std::chrono::steady_clock::now() + kRunBound;
    int status = 0;
    // Output is read during the wait too, because a child writing to a full terminal buffer would
    // block and never exit.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        // On a closed terminal ReadSome returns at once, so the pause keeps this loop from
        // spinning.
        if (!ReadSome(master, run.output, 20)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // What the child wrote last, after the terminal was given back.
    while (ReadSome(master, run.output, 0) && run.output.size() < (1u << 24)) {
        pollfd more{master, POLLIN, 0};
        if (poll(&more, 1, 0) <= 0) break;
    }
    close(master);
    // The -1 set after a kill is filtered out here, so the status is filled in only for a child
    // that exited by itself.
    if (status >= 0 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace qxtest::ClientProcess

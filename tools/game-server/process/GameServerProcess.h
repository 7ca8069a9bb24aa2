#pragma once
// The development peer (quorlantix-game-server) as a child process, on a free
// port of 127.0.0.1, with its data (certificates, SQLite file) in a folder the
// caller names. Start waits for the port file; Stop ends and reaps it, and so
// does the destructor. Tests and benchmarks get the executable's path from
// their target (QX_GAME_SERVER_EXECUTABLE). The child writes everything to
// the caller's standard error, none to its standard output. POSIX only.
//
// The child is started with a content switch file beside its data folder
// ("<data folder>.content-switches"), so a caller may flip the content
// switches of the running peer (which tree it serves, its content faults)
// without a restart, keeping its connections and logins; the content folder
// itself is one of the start's switches ("--content DIR"). The switches
// written stay for later starts of the same object.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ProjectTools {

class GameServerProcess {
public:
    GameServerProcess(std::string executable, std::filesystem::path dataFolder);
    ~GameServerProcess() { Stop(); }
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    // Starts it with the extra switches and waits (30 s at most) for its port;
    // false when it fails, exits first or never reports one. The first start
    // takes a free port; a later one listens on the same port again, so a
    // client pointed at it finds the server back after a stop.
    bool Start(const std::vector<std::string>& switches = {});
    // SIGTERM, then SIGKILL after 10 s; always reaped. True when it ended by
    // itself with status 0, or had not been running.
    bool Stop();

    // Replaces the content switches of the running peer with these lines of
    // their text form ("newer=on", "wrong-hash=www/Android/atlas/common.bytes",
    // "slow-body=*"; none: the current tree without faults). They apply from
    // the peer's next content request. False when the file cannot be written.
    bool SetContentSwitches(const std::vector<std::string>& switches);
    std::filesystem::path contentSwitchFile() const { return contentSwitchFile_; }

    uint16_t port() const { return port_; }
    // The base address the client is given: "wss://127.0.0.1:<port>/".
    std::string url() const;
    // The content the peer serves on the same port, as a client's content server address.
    std::string contentUrl() const;
    // The server's own certificate authority, for the client's trust list.
    std::filesystem::path caFile() const { return dataFolder_ / "ca.pem"; }

private:
    std::string executable_;
    std::filesystem::path dataFolder_;
    std::filesystem::path portFile_;
    std::filesystem::path contentSwitchFile_;
    bool contentSwitchesWritten_ = false;
    pid_t pid_ = -1;
    uint16_t port_ = 0;
};

}  // namespace ProjectTools

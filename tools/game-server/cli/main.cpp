// quorlantix-game-server: runs the development peer of the game server until
// it is interrupted (SIGINT or SIGTERM). Options name the data folder, the
// ports, the game settings and the test switches; --port-file receives the
// bound ports, one a line, once the server listens, so scripts and tests can
// find a port chosen with --port 0. The game settings every login hands over
// are packed at start from a folder of client table sources, by default the
// project's own. The same ports serve a content folder over HTTPS, by default
// the build's content trees; its switches are set by options and, while it
// runs, by a switch file.

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tools/config-pack/ConfigPack.h"
#include "tools/game-server/GameServer.h"

namespace {

// Written beside the target and renamed, so a reader never sees half of it.
bool WritePortFile(const std::filesystem::path& file, const std::vector<uint16_t>& ports) {
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const uint16_t port : ports) out << port << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The development peer of the Quorlantix game server (not a product server)"};
    ProjectTools::GameServerOptions options;
    std::string dataFolder = "var/game-server";
    std::vector<uint16_t> ports;
    std::string portFile;
    bool plain = false;
    bool lz4 = false;
    std::map<std::string, std::string> errorTexts;
    std::vector<std::string> dropped, unknownType, malformed, corruptLz4;
    int delayMs = 0;
    int closeAfter = 0;
    uint16_t refusedPort = 0;
    std::string settingsFolder = QX_DEFAULT_GAME_SETTINGS_SOURCE;
    bool noSettings = false;

    app.add_option("--data", dataFolder, "data folder: certificates and the SQLite file")->capture_default_str();
    app.add_option("--port", ports, "a port to listen on, repeatable; 0 takes any free port (default 9443)");
    app.add_option("--host", options.host, "the address to listen on")->capture_default_str();
    app.add_option("--port-file", portFile, "file that receives the bound ports, one a line");
    app.add_flag("--plain", plain, "plain ws instead of wss");
    app.add_option("--game-settings", settingsFolder, "folder of the client table sources the login hands over")
        ->capture_default_str();
    app.add_flag("--no-game-settings", noSettings, "logins carry no game settings");
    bool giftsOn = false;
    app.add_flag("--gifts-on", giftsOn, "the players' gifts switch is on: the reward economy is offered");
    app.add_option("--error-reply", errorTexts, "reply of TYPE carries the error TEXT (TYPE TEXT), repeatable");
    app.add_option("--code-sent-status", options.answerSwitches.codeSentStatus,
                   "status of an S2C_get_verify_code that sends the code (200: sent)")
        ->capture_default_str();
    app.add_option("--broadcast", options.answerSwitches.loginBroadcasts,
                   "after each login an S2C_broadcast carries this TEXT, repeatable");
    app.add_option("--code-verified-status", options.answerSwitches.codeVerifiedStatus,
                   "status of an S2C_verify_code for the right code (200: verified)")
        ->capture_default_str();
    app.add_option("--days-ahead", options.daysAhead, "the peer's clock runs this many days ahead of the system's")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--drop-reply", dropped, "replies of this type are not sent");
    app.add_option("--unknown-type-reply", unknownType, "replies of this type become a message of unknown type");
    app.add_option("--malformed-reply", malformed, "replies of this type are cut short, so no JSON");
    app.add_option("--corrupt-lz4-reply", corruptLz4, "replies of this type go out as a corrupt LZ4 frame");
    app.add_option("--delay-ms", delayMs, "every reply waits this long")->check(CLI::NonNegativeNumber);
    app.add_option("--close-after", closeAfter, "close each connection after this many messages")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--refuse-port", refusedPort, "connections on this bound port are closed at once");
    app.add_flag("--lz4", lz4, "every reply as an LZ4 frame (binary kind 1)");
    std::string contentFolder = QX_DEFAULT_CONTENT_FOLDER;
    bool noContent = false;
    bool contentNewer = false;
    std::vector<std::string> contentFaults;
    std::string contentSwitchFile;
    int slowPauseMs = static_cast<int>(ProjectTools::GameServerOptions::kDefaultSlowPause.count());
    app.add_option("--content", contentFolder,
                   "serve this folder's trees current/ and newer/ at https://HOST:PORT/content/")
        ->capture_default_str();
    app.add_flag("--no-content", noContent, "serve no content");
    app.add_flag("--content-newer", contentNewer, "serve the tree newer/ instead of current/");
    app.add_option("--content-fault", contentFaults,
                   "a content fault KIND=TARGET, repeatable: KIND missing-file, truncated-body, wrong-hash, "
                   "slow-body or error-status; TARGET * (every file) or a path relative to the tree");
    app.add_option("--content-switch-file", contentSwitchFile,
                   "read at each content request; when its text changes, its lines (newer=on|off, KIND=TARGET) "
                   "replace the content switches");
    app.add_option("--content-max-file-bytes", options.maxContentFileBytes, "a larger content file is not served")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--content-slow-piece-bytes", options.slowPieceBytes, "the piece of a slow content body")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--content-slow-pause-ms", slowPauseMs, "the pause before each piece of a slow content body")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    std::string logFile;
    bool logMessages = false;
    app.add_option("--log", logFile, "write the log to this file, capped, with one rotated file (FILE.1)");
    app.add_option("--log-cap-bytes", options.logCapBytes, "the log file's cap")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_flag("--log-messages", logMessages, "log each message received and sent (debug detail)");
    CLI11_PARSE(app, argc, argv);

    options.dataFolder = dataFolder;
    options.logFile = logFile;
    if (logMessages) options.logDetail = ProjectTools::GameServerLog::Detail::Debug;
    options.ports = ports.empty() ? std::vector<uint16_t>{9443} : ports;
    options.transport = plain ? ProjectTools::GameServerOptions::Transport::Plain
                              : ProjectTools::GameServerOptions::Transport::Tls;
    if (giftsOn) options.gifts = ProjectTools::GameServerAnswers::GiftsSwitch::On;
    if (!noContent) options.contentFolder = contentFolder;
    options.contentSwitchFile = contentSwitchFile;
    options.slowPause = std::chrono::milliseconds(slowPauseMs);
    if (contentNewer) options.contentSwitches.tree = ProjectTools::ContentTree::Newer;
    for (const std::string& fault : contentFaults) {
        std::string why;
        if (!options.contentSwitches.Apply(fault, why)) {
            std::cerr << "quorlantix-game-server: --content-fault " << fault << ": " << why << '\n';
            return 1;
        }
    }
    if (!noSettings) {
        std::string error;
        const std::optional<std::string> settings = ProjectTools::ConfigPack::BuildRoot(settingsFolder, error);
        if (!settings) {
            std::cerr << "quorlantix-game-server: the game settings cannot be read: " << error << '\n';
            return 1;
        }
        options.gameSettings = *settings;
    }

    // The network thread inherits the blocked signals, so only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ProjectTools::GameServer server(options);
    for (const auto& [type, text] : errorTexts) server.SetErrorText(type, text);
    for (const auto& type : dropped) server.SetReplyFault(type, ProjectTools::ReplyFault::Dropped);
    for (const auto& type : unknownType) server.SetReplyFault(type, ProjectTools::ReplyFault::UnknownType);
    for (const auto& type : malformed) server.SetReplyFault(type, ProjectTools::ReplyFault::MalformedJson);
    for (const auto& type : corruptLz4) server.SetReplyFault(type, ProjectTools::ReplyFault::CorruptLz4);
    server.SetReplyDelay(std::chrono::milliseconds(delayMs));
    server.SetCloseAfterMessages(closeAfter);
    server.SetRefusedPort(refusedPort);
    if (lz4) server.SetReplyFraming(ProjectTools::ReplyFraming::Lz4);

    std::string why;
    if (!server.Start(&why)) {
        std::cerr << "quorlantix-game-server: " << why << '\n';
        return 1;
    }
    std::cout << "trust " << server.caFile().string() << " as the certificate authority" << std::endl;
    if (!portFile.empty() && !WritePortFile(portFile, server.ports())) {
        std::cerr << "quorlantix-game-server: the port file cannot be written\n";
        return 1;
    }
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}

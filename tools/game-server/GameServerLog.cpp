/*
 * Sends each line to the log file when the constructor was given a path, and otherwise to the
 * engine log; file_ stays null without a path, and the writers choose by it.
 */
#include "tools/game-server/GameServerLog.h"

#include <string>

#include "engine/log/Log.h"

namespace ProjectTools {

namespace {
constexpr std::string_view kTag = "[GameServer]";
}

GameServerLog::GameServerLog(const std::filesystem::path& file, uint64_t capBytes, Detail detail) : detail_(detail) {
    if (file.empty()) return;
    file_ = std::make_unique<engine::RotatingLogFile>(file, capBytes);
    // Goes straight to the engine log, since the file that Warning would try first is the one that
    // failed.
    if (!file_->isOpen()) engine::EngineLog::Warning(std::string(kTag) + "the log file cannot be written: " + file_->Failure());
}

void GameServerLog::ToFile(std::string_view level, std::string_view line) {
    std::string text;
    // The 3 extra characters are the brackets and the space, as in "[Info] [GameServer]stopping".
    text.reserve(level.size() + kTag.size() + line.size() + 3);
    text.append("[").append(level).append("] ").append(kTag).append(line);
    file_->WriteLine(text);
}

void GameServerLog::Info(std::string_view line) {
    if (file_) return ToFile("Info", line);
    engine::EngineLog::Info(std::string(kTag) + std::string(line));
}

void GameServerLog::Warning(std::string_view line) {
    if (file_) ToFile("Warning", line);
    engine::EngineLog::Warning(std::string(kTag) + std::string(line));
}

void GameServerLog::Debug(std::string_view line) {
    if (!debugOn()) return;
    if (file_) return ToFile("Debug", line);
    engine::EngineLog::Info(std::string(kTag) + std::string(line));
}

}  // namespace ProjectTools

#pragma once
// The development peer's log. Summary lines (listening, stopping, refusals,
// closes, accept failures) are always written; the lines of each message
// received and sent only at the debug detail, since under load they would
// outgrow any file. Without a file the lines go to the engine log at info;
// with one they go to that file alone, capped with one rotated file
// (engine::RotatingLogFile), and warnings reach the engine log as well.
// Any thread may write.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/log/RotatingLogFile.h"

namespace ProjectTools {

class GameServerLog {
public:
    enum class Detail { Summary, Debug };
    static constexpr uint64_t kDefaultCapBytes = engine::RotatingLogFile::kDefaultCapBytes;

    // An empty `file` writes to the engine log.
    GameServerLog(const std::filesystem::path& file, uint64_t capBytes, Detail detail);

    void Info(std::string_view line);
    void Warning(std::string_view line);
    // Written only at the debug detail; callers building a costly line ask `debugOn` first.
    void Debug(std::string_view line);
    bool debugOn() const { return detail_ == Detail::Debug; }

private:
    void ToFile(std::string_view level, std::string_view line);

    std::unique_ptr<engine::RotatingLogFile> file_;
    Detail detail_;
};

}  // namespace ProjectTools

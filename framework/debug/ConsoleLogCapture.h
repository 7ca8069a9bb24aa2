#pragma once
// The warnings, errors and assertions the on-device console has captured.
//
// The engine log calls Capture on whatever thread wrote the line while the main
// thread reads and clears; one lock guards the entries, the counts and the
// state colour. Information lines are ignored. The list keeps the newest
// `capacity` entries (the oldest go first); the counts keep every line captured
// since the last Clear. Each entry has a serial number that stays its own while
// older entries are dropped, so a selection survives the list moving on.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace ZendricCore {

enum class ConsoleLevel { Warning, Error, Fatal };

// Green: nothing logged; yellow: warnings; red: errors (assertions change nothing).
enum class ConsoleStateColor { Green, Yellow, Red };

const char* ConsoleLevelName(ConsoleLevel level);
const char* ConsoleStateColorName(ConsoleStateColor color);

struct ConsoleLogEntry {
    std::string time;  // local "HH:mm:ss"
    std::string type;  // "Fatal", "Warning" or "Error"
    std::string message;
    std::string stackTrace;
    ConsoleLevel level = ConsoleLevel::Warning;
    uint64_t serial = 0;
};

class ConsoleLogCapture {
public:
    static constexpr size_t DefaultCapacity = 300;

    struct Snapshot {
        std::vector<ConsoleLogEntry> entries;  // oldest first
        int warningCount = 0;
        int errorCount = 0;
        int fatalCount = 0;
        ConsoleStateColor stateColor = ConsoleStateColor::Green;
    };

    explicit ConsoleLogCapture(size_t capacity = DefaultCapacity);

    // Any thread. Information lines change nothing.
    void Capture(engine::LogType type, std::string time, std::string message, std::string stackTrace);
    void Clear();
    Snapshot Read() const;
    size_t capacity() const { return capacity_; }

private:
    const size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<ConsoleLogEntry> entries_;
    int warningCount_ = 0;
    int errorCount_ = 0;
    int fatalCount_ = 0;
    uint64_t nextSerial_ = 1;
};

}  // namespace ZendricCore

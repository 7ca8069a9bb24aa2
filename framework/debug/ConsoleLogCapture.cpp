/*
 * Turns engine log calls into a bounded list of entries plus running counts, and hands both out as
 * a copy. Capture maps the log type to a level, counts it and appends an entry; Read copies the
 * list and works out the colour from the counts; Clear empties both. All three hold the same
 * mutex, so a snapshot's entries and counts belong to the same moment.
 */
#include "framework/debug/ConsoleLogCapture.h"

#include <algorithm>
#include <utility>

namespace ZendricCore {

const char* ConsoleLevelName(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Warning: return "Warning";
        case ConsoleLevel::Error: return "Error";
        case ConsoleLevel::Fatal: return "Fatal";
    }
    return "Error";
}

const char* ConsoleStateColorName(ConsoleStateColor color) {
    switch (color) {
        case ConsoleStateColor::Green: return "green";
        case ConsoleStateColor::Yellow: return "yellow";
        case ConsoleStateColor::Red: return "red";
    }
    return "green";
}

// At least 1, because with a capacity of 0 the first Capture would call pop_front on an empty
// deque.
ConsoleLogCapture::ConsoleLogCapture(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {}

void ConsoleLogCapture::Capture(engine::LogType type, std::string time, std::string message,
                                std::string stackTrace) {
    ConsoleLevel level;
    switch (type) {
        case engine::LogType::Assert: level = ConsoleLevel::Fatal; break;
        case engine::LogType::Warning: level = ConsoleLevel::Warning; break;
        case engine::LogType::Error:
        case engine::LogType::Exception: level = ConsoleLevel::Error; break;
        case engine::LogType::Info:
        default: return;
    }
    std::lock_guard lock(mutex_);
    switch (level) {
        case ConsoleLevel::Fatal: ++fatalCount_; break;
        case ConsoleLevel::Warning: ++warningCount_; break;
        case ConsoleLevel::Error: ++errorCount_; break;
    }
    // Makes room before the append, so the size never passes the capacity: with capacity 3 and
    // serials 1, 2, 3 held, the next line leaves 2, 3, 4 while the counts add up to 4.
    if (entries_.size() == capacity_) entries_.pop_front();
    entries_.push_back({std::move(time), ConsoleLevelName(level), std::move(message), std::move(stackTrace), level,
                        nextSerial_++});
}

// nextSerial_ is left running, so an entry captured after a clear can't be mistaken for a selected
// one from before it.
void ConsoleLogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    warningCount_ = errorCount_ = fatalCount_ = 0;
}

ConsoleLogCapture::Snapshot ConsoleLogCapture::Read() const {
    std::lock_guard lock(mutex_);
    Snapshot out;
    out.entries.assign(entries_.begin(), entries_.end());
    out.warningCount = warningCount_;
    out.errorCount = errorCount_;
    out.fatalCount = fatalCount_;
    if (warningCount_ > 0) out.stateColor = ConsoleStateColor::Yellow;
    // Tested after the warnings so that red wins: 2 warnings and 1 error set yellow, then red.
    if (errorCount_ > 0) out.stateColor = ConsoleStateColor::Red;
    return out;
}

}  // namespace ZendricCore

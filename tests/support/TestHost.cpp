/*
 * Gives each test its own engine host, temporary folder and log record, plus helpers for reading
 * files and making repeatable data. The recorder's listener and its readers share one mutex,
 * because lines may arrive while a test is reading.
 */
#include "support/TestHost.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

namespace qxtest {

LogRecorder::LogRecorder() {
    id_ = engine::EngineLog::AddThreadedListener([this](const engine::LogEntry& e) {
        std::lock_guard lock(mutex_);
        lines_.push_back(e);
    });
}

// The listener captured `this`, so it is removed before the mutex and the lines are destroyed.
LogRecorder::~LogRecorder() { engine::EngineLog::RemoveListener(id_); }

std::vector<engine::LogEntry> LogRecorder::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

int LogRecorder::Count(engine::LogType type, const std::string& contains) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : lines_) {
        // An empty `contains` is found in every message, so the default counts all lines of the
        // type.
        if (l.type == type && l.message.find(contains) != std::string::npos) ++n;
    }
    return n;
}

bool LogRecorder::Contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_) {
        if (l.message.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogRecorder::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

TempDir::TempDir() {
    // The counter keeps folders of one process apart even if the random numbers repeat.
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("qx-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SourceAssets() { return QX_SOURCE_ASSETS; }

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string PatternBytes(size_t n, uint32_t seed) {
    std::string s(n, '\0');
    // The state must not be zero, since xorshift would then yield only zero bytes. Seed 1 becomes
    // 8193, stays 8193, then 270369, giving the first byte 0x21.
    uint32_t x = seed;
    for (auto& ch : s) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        ch = static_cast<char>(x & 0xff);
    }
    return s;
}

HostTest::HostTest() { host = MakeHost(); }

std::unique_ptr<engine::Host> HostTest::MakeHost() const {
    engine::HostOptions options;
    options.persistentDataPath = temp.path() / "persistent";
    // The packaged data as the client ships it: the assets with the built-in
    // configuration files the build packs from their sources.
    options.packagedDataPath = QX_PACKAGED_ASSETS;
    return std::make_unique<engine::Host>(options);
}

// The host goes first, while the recorder and the folder it uses still exist.
HostTest::~HostTest() { host.reset(); }

}  // namespace qxtest

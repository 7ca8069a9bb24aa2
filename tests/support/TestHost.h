#pragma once
// Test fixtures: a fresh host on the virtual clock with its own temporary
// persistent-data folder, and a recorder of engine log lines.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace qxtest {

// Collects engine log lines (from any thread) while alive.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    std::vector<engine::LogEntry> Lines() const;
    // Lines of the type whose message contains the text.
    int Count(engine::LogType type, const std::string& contains = {}) const;
    bool Contains(const std::string& text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> lines_;
    int id_;
};

// A unique temporary folder removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path SourceAssets();

// The file's whole content; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& file);

// `n` bytes of a fixed xorshift sequence started from `seed`: data of no
// regular shape (it does not compress), the same on every run.
std::string PatternBytes(size_t n, uint32_t seed = 2463534242u);

class HostTest : public ::testing::Test {
protected:
    HostTest();
    ~HostTest() override;
    // One frame on the virtual clock.
    void Frame(float dt = 1.0f / 60.0f) { host->Step(dt); }
    // A host over this test's folders; the fixture's first one is made so.
    std::unique_ptr<engine::Host> MakeHost() const;

    TempDir temp;
    LogRecorder log;
    std::unique_ptr<engine::Host> host;
};

}  // namespace qxtest

#pragma once
// A log file that can be followed while it is written and never grows past
// its cap: each line reaches the file with one write of its own (no buffer in
// between, so `tail -f` sees it at once), and a line that would take the file
// past `capBytes` first moves the file aside to "<file>.1" (replacing the one
// there) and starts the file afresh. Opening does the same with the file an
// earlier run left, so the previous run's lines stay readable in "<file>.1".
// The files on disk thus never hold more than about twice the cap.
//
// A file that cannot be opened, moved or written makes the writer quiet, not
// fatal: `WriteLine` reports false and `Failure` says why once. Any thread may
// write; lines of concurrent writers never mix.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class RotatingLogFile {
public:
    static constexpr uint64_t kDefaultCapBytes = 4ull << 20;

    explicit RotatingLogFile(std::filesystem::path file, uint64_t capBytes = kDefaultCapBytes);
    ~RotatingLogFile();
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    // Writes the text and a line end; false when the line did not reach the file.
    bool WriteLine(std::string_view text);

    bool isOpen() const;
    const std::filesystem::path& path() const { return file_; }
    std::filesystem::path rotatedPath() const;
    // Why the file is not written, empty while it is.
    std::string Failure() const;

private:
    bool OpenFresh();
    bool Rotate();
    void Fail(std::string why);

    const std::filesystem::path file_;
    const uint64_t capBytes_;
    mutable std::mutex mutex_;
    int fd_ = -1;
    uint64_t size_ = 0;
    std::string line_;
    std::string failure_;
};

}  // namespace engine

#pragma once
// One client per data folder: an advisory lock (flock) on the file
// "quorlantix.lock" in the folder, held for the whole run. A second client
// started on the same folder does not get it and must not start, since two
// clients writing one saved game leave it a blend of both. The kernel drops
// the lock when the process ends in any way (quit, crash, kill), so a folder
// is never left locked by a client that is gone. The lock file itself stays
// and holds nothing.

#include <filesystem>
#include <string>

namespace app {

class DataFolderLock {
public:
    static constexpr const char* FileName = "quorlantix.lock";

    // Tries to take the folder's lock at once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& dataFolder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock is not held: another client has it, or the lock file could
    // not be opened; one line that names the folder. Empty while held.
    const std::string& failure() const { return failure_; }

private:
    int fd_ = -1;
    std::string failure_;
};

}  // namespace app

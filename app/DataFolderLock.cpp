/*
 * Opens the lock file and takes an exclusive flock in the constructor, then holds the descriptor
 * until the destructor closes it; fd_ leaves -1 only after flock has succeeded, so each failing
 * path ends with held() false and a text in failure_.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / FileName;
    // Close-on-exec, so that no child process keeps the folder locked after the client ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        failure_ = "cannot lock the data folder " + dataFolder.string() + ": " + std::strerror(errno);
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // close may overwrite errno, so the value is kept first; it decides between the "in use"
        // text and the general one.
        const int error = errno;
        ::close(fd);
        failure_ = error == EWOULDBLOCK
                       ? "the data folder " + dataFolder.string() +
                             " is in use by another running client; quit that one or pass another --data-dir"
                       : "cannot lock the data folder " + dataFolder.string() + ": " + std::strerror(error);
        return;
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app

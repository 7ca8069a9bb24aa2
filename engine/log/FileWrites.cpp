/*
 * Loops until the view is empty, so empty input succeeds without a system call, and a write that
 * makes no progress counts as failure.
 */
#include "engine/log/FileWrites.h"

#include <unistd.h>

#include <cerrno>

namespace engine::FileWrites {

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace engine::FileWrites

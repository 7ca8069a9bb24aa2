/*
 * Appends lines to one descriptor under a mutex and counts the bytes to decide when to move the
 * file aside. OpenFresh, Rotate and Fail expect the mutex to be held already. A failure to open,
 * move or write leaves fd_ at -1, and as nothing reopens the file later, the first one is final.
 */
#include "engine/log/RotatingLogFile.h"

#include "engine/log/FileWrites.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

RotatingLogFile::RotatingLogFile(std::filesystem::path file, uint64_t capBytes)
    : file_(std::move(file)), capBytes_(capBytes) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
        // Stops here because OpenFresh truncates, which would wipe the earlier run's lines that
        // could not be moved.
        if (!Rotate()) return;
    }
    OpenFresh();
}

RotatingLogFile::~RotatingLogFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path RotatingLogFile::rotatedPath() const {
    std::filesystem::path rotated = file_;
    rotated += ".1";
    return rotated;
}

bool RotatingLogFile::isOpen() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

std::string RotatingLogFile::Failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

bool RotatingLogFile::WriteLine(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return false;
    line_.assign(text);
    // The line end counts towards the cap: with a cap of 100 and 90 bytes written, 9 characters
    // still fit and 10 start a new file.
    line_.push_back('\n');
    // A line longer than the cap still goes in whole, alone in a fresh file.
    if (size_ > 0 && size_ + line_.size() > capBytes_) {
        ::close(fd_);
        // Cleared first, or Fail inside Rotate would close the same descriptor twice.
        fd_ = -1;
        if (!Rotate() || !OpenFresh()) return false;
    }
    if (!FileWrites::WriteAll(fd_, line_)) {
        Fail("cannot write " + file_.string() + ": " + std::strerror(errno));
        return false;
    }
    size_ += line_.size();
    return true;
}

bool RotatingLogFile::OpenFresh() {
    fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Fail("cannot open " + file_.string() + ": " + std::strerror(errno));
        return false;
    }
    size_ = 0;
    return true;
}

bool RotatingLogFile::Rotate() {
    std::error_code ec;
    std::filesystem::rename(file_, rotatedPath(), ec);
    if (ec) {
        Fail("cannot move " + file_.string() + " aside: " + ec.message());
        return false;
    }
    return true;
}

void RotatingLogFile::Fail(std::string why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (failure_.empty()) failure_ = std::move(why);
}

}  // namespace engine

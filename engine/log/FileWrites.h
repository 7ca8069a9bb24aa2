#pragma once
// Writing to an open file descriptor without losing part of the data: the
// bottom of every file the host and the logs write line by line.

#include <string_view>

namespace engine::FileWrites {

// Writes all of `data`, going on after short writes and interrupting
// signals; false on the first other failure (errno says why).
bool WriteAll(int fd, std::string_view data);

}  // namespace engine::FileWrites

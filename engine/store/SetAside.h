#pragma once
// Moving something out of the way of one of the client's own files, without
// deleting it: a damaged file, or an obstacle (a folder, a pipe, a socket, a
// device) at the place where a file belongs. It is renamed, in its folder, to
// "<file>.<label>-<milliseconds since the epoch>", with "-1", "-2", ...
// added rather than onto an earlier one set aside in the same millisecond, so
// that it can still be looked at. Logging is left to the caller, under its
// own tag.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::SetAside {

// Where the entry at `path` (not followed when it is a symbolic link) now lies;
// nothing, with `error` set, when nothing is there or it cannot be moved.
std::optional<std::filesystem::path> Move(const std::filesystem::path& path, std::string_view label,
                                          std::string& error);

// Something other than a regular file, or a symbolic link, is at `path`: a
// write there cannot go on until it is moved aside.
bool IsObstacle(const std::filesystem::path& path);

}  // namespace engine::SetAside

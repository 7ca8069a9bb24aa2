#include "engine/io/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/scene/Host.h"
#include "engine/log/FileWrites.h"
#include "engine/log/Log.h"
#include "engine/store/SetAside.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& p) {
    return "'" + p.string() + "'";
}

std::string ErrnoText(int error = errno) {
    return std::generic_category().message(error);
}

void Fail(std::string_view what, const fs::path& path, const std::string& why) {
    EngineLog::Error("[Files] " + std::string(what) + " " + Quote(path) + ": " + why);
}

template <typename Container>
std::optional<Container> ReadAll(const fs::path& path, std::string_view what) {
    // The kind is checked on the open file, so that what was checked is what is
    // read; without blocking, so that a FIFO in the file's place cannot hang it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail(what, path, "cannot be opened: " + ErrnoText());
        return std::nullopt;
    }
    Container out;
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0) {
        why = ErrnoText();
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else {
        out.reserve(static_cast<size_t>(st.st_size));
        char buffer[16 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) why = "read failed: " + ErrnoText();
            if (n <= 0) break;
            out.insert(out.end(), buffer, buffer + n);
        }
    }
    ::close(fd);
    if (!why.empty()) {
        Fail(what, path, why);
        return std::nullopt;
    }
    return out;
}

// The path without separators at its end ("a/b/" is "a/b"), so that its last
// part names the entry itself: a trailing separator would make the system
// follow a link there.
fs::path WithoutTrailingSeparators(fs::path path) {
    while (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

// Why `path`, with the symbolic links on it followed, is not strictly inside
// `base`, followed the same way; empty when it is.
std::string WhyNotInside(const fs::path& base, const fs::path& path) {
    std::error_code ec;
    const fs::path realBase = WithoutTrailingSeparators(fs::weakly_canonical(base, ec));
    if (ec) return "its base folder " + Quote(base) + " cannot be resolved: " + ec.message();
    const fs::path real = WithoutTrailingSeparators(fs::weakly_canonical(path, ec));
    if (ec) return "it cannot be resolved: " + ec.message();

    auto part = real.begin();
    for (const auto& basePart : realBase) {
        if (part == real.end() || *part != basePart) return "a symbolic link leads it out of " + Quote(base);
        ++part;
    }
    if (part == real.end()) return "a symbolic link leads it to the base folder itself";

    // Past the last part that exists the path was joined by name only. A
    // dangling link there would be followed by whoever creates the entry, to a
    // place never checked.
    for (fs::path prefix = realBase; part != real.end(); ++part) {
        prefix /= *part;
        if (fs::exists(fs::status(prefix, ec))) continue;
        if (fs::is_symlink(fs::symlink_status(prefix, ec)))
            return "it passes through a symbolic link that leads nowhere";
        break;
    }
    return {};
}

// A folder being emptied: its handle and the entries it held when listed.
struct OpenFolder {
    DIR* dir = nullptr;
    fs::path shown;                    // for log lines
    std::string name;                  // in the folder above; empty for the top one
    std::vector<std::string> entries;  // not yet removed
    bool failed = false;               // something in it stayed, so it stays too
};

// Opens the listing of the folder open as `fd`, taking the handle, and pushes
// it; false, logged, when it cannot be listed. Listed first, then removed:
// removing while reading a folder may skip entries.
bool PushFolder(std::vector<OpenFolder>& stack, int fd, fs::path shown, std::string name,
                std::string_view what) {
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        Fail(what, shown, ErrnoText());
        ::close(fd);
        return false;
    }
    OpenFolder folder{dir, std::move(shown), std::move(name), {}, false};
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry = e->d_name;
        if (entry != "." && entry != "..") folder.entries.emplace_back(entry);
    }
    if (errno != 0) {
        Fail(what, folder.shown, ErrnoText());
        ::closedir(dir);
        return false;
    }
    stack.push_back(std::move(folder));
    return true;
}

// Removes everything inside the folder open as `fd` (the handle is taken),
// without recursion and without following a symbolic link: each folder is
// entered through its parent's handle with O_NOFOLLOW, so a folder swapped for
// a link while this runs is not entered, and links go as links. Failures are
// logged and the rest still goes; true when all went.
bool EmptyFolder(int fd, const fs::path& shown, std::string_view what) {
    std::vector<OpenFolder> stack;
    if (!PushFolder(stack, fd, shown, {}, what)) return false;
    bool ok = true;
    while (!stack.empty()) {
        if (stack.back().entries.empty()) {
            const OpenFolder done = std::move(stack.back());
            stack.pop_back();
            ::closedir(done.dir);
            if (stack.empty()) {
                ok = !done.failed;
            } else if (done.failed) {
                stack.back().failed = true;
            } else if (::unlinkat(::dirfd(stack.back().dir), done.name.c_str(), AT_REMOVEDIR) != 0) {
                Fail(what, done.shown, ErrnoText());
                stack.back().failed = true;
            }
            continue;
        }
        OpenFolder& top = stack.back();
        const std::string name = std::move(top.entries.back());
        top.entries.pop_back();
        const int parent = ::dirfd(top.dir);
        const fs::path entryShown = top.shown / name;
        struct stat st {};
        if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;  // gone meanwhile
            Fail(what, entryShown, ErrnoText());
            top.failed = true;
        } else if (!S_ISDIR(st.st_mode)) {
            if (::unlinkat(parent, name.c_str(), 0) != 0 && errno != ENOENT) {
                Fail(what, entryShown, ErrnoText());
                top.failed = true;
            }
        } else {
            const int child = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                Fail(what, entryShown, ErrnoText());
                top.failed = true;
            } else if (!PushFolder(stack, child, entryShown, name, what)) {
                stack.back().failed = true;
            }
        }
    }
    return ok;
}

fs::path UnderHost(bool persistent, std::string_view relative) {
    Host* host = Host::TryCurrent();
    if (!host) {
        EngineLog::Error("[Files] no host is running; cannot resolve '" + std::string(relative) + "'");
        return {};
    }
    return Files::Resolve(persistent ? host->app().persistentDataPath : host->app().packagedDataPath,
                          relative);
}

}  // namespace

bool Files::StaysInside(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
    const fs::path p(relative);
    if (p.has_root_name() || p.has_root_directory()) return false;
    // After normalisation any ".." left stands at the front: the name climbs out.
    const fs::path normal = p.lexically_normal();
    if (normal.empty() || normal == ".") return false;
    return *normal.begin() != "..";
}

fs::path Files::Resolve(const fs::path& base, std::string_view relative, std::string_view tag) {
    if (base.empty()) {
        EngineLog::Error(std::string(tag) + " no base folder for '" + std::string(relative) + "'");
        return {};
    }
    // The name may hold control bytes; it is shown with those replaced.
    auto refuse = [&](const std::string& why) {
        std::string shown;
        for (char c : relative) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
        EngineLog::Error(std::string(tag) + " refused path '" + shown + "': " + why);
        return fs::path();
    };
    if (!StaysInside(relative)) return refuse("it must be a non-empty relative name inside " + Quote(base));
    const fs::path joined = base / fs::path(relative).lexically_normal();
    if (const std::string why = WhyNotInside(base, joined); !why.empty()) return refuse(why);
    return joined;
}

fs::path Files::Persistent(std::string_view relative) {
    return UnderHost(true, relative);
}

fs::path Files::Packaged(std::string_view relative) {
    return UnderHost(false, relative);
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Files::IsFile(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    return ReadAll<std::string>(path, "ReadText");
}

std::optional<Bytes> Files::ReadBytes(const fs::path& path) {
    return ReadAll<Bytes>(path, "ReadBytes");
}

bool Files::WriteAtomic(const fs::path& path, std::string_view data) {
    if (!path.has_filename()) {
        Fail("WriteAtomic", path, "no file name");
        return false;
    }
    // Same folder as the target, so that the rename never crosses file systems.
    static std::atomic<unsigned> counter{0};
    fs::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("WriteAtomic", path, "cannot create a temporary file: " + ErrnoText());
        return false;
    }
    bool ok = FileWrites::WriteAll(fd, data) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    if (ok && SetAside::IsObstacle(path)) {
        // A folder (or a pipe, socket or device) where the file belongs would
        // refuse the rename for ever; it is kept aside and the write goes on.
        std::string error;
        if (const auto aside = SetAside::Move(path, "obstacle", error)) {
            EngineLog::Error("[Files] WriteAtomic " + Quote(path) + ": what was in the way was moved aside to " +
                             Quote(*aside));
        } else {
            ok = false;
            why = "cannot move what is in the way aside: " + error;
        }
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = "rename failed: " + ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Fail("WriteAtomic", path, why);
    }
    return ok;
}

bool Files::WriteAtomic(const fs::path& path, const Bytes& data) {
    return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool Files::AppendLine(const fs::path& path, std::string_view line) {
    if (!path.has_filename()) {
        Fail("AppendLine", path, "no file name");
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("AppendLine", path, ErrnoText());
        return false;
    }
    // One write, so that lines of several writers do not interleave.
    std::string buffer;
    buffer.reserve(line.size() + 1);
    buffer.append(line).push_back('\n');
    bool ok = FileWrites::WriteAll(fd, buffer);
    std::string why = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) Fail("AppendLine", path, why);
    return ok;
}

bool Files::CreateFolders(const fs::path& path) {
    if (path.empty()) {
        Fail("CreateFolders", path, "empty path");
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code statError;
    if (fs::is_directory(path, statError)) return true;
    Fail("CreateFolders", path, ec ? ec.message() : "a file is in the way");
    return false;
}

bool Files::RemoveTree(const fs::path& path) {
    const fs::path target = WithoutTrailingSeparators(path);
    // A root ("/") or an empty path is never meant; refuse rather than wipe.
    if (target.relative_path().empty()) {
        Fail("RemoveTree", path, "refused: not a folder below a root");
        return false;
    }
    const std::string name = target.filename().string();
    if (name == "." || name == "..") {
        Fail("RemoveTree", path, "refused: the path must end in the name of what to remove");
        return false;
    }
    // The entry is looked at and removed through its folder's handle, so that
    // what was looked at is what goes.
    const fs::path parentPath = target.parent_path();
    const int parent =
        ::open(parentPath.empty() ? "." : parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        Fail("RemoveTree", path, ErrnoText());
        return false;
    }
    bool ok = true;
    struct stat st {};
    if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            Fail("RemoveTree", path, ErrnoText());
            ok = false;
        }
    } else if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parent, name.c_str(), 0) != 0 && errno != ENOENT) {
            Fail("RemoveTree", path, ErrnoText());
            ok = false;
        }
    } else {
        const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            Fail("RemoveTree", path, ErrnoText());
            ok = false;
        } else if (!EmptyFolder(fd, target, "RemoveTree")) {
            ok = false;
        } else if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            Fail("RemoveTree", path, ErrnoText());
            ok = false;
        }
    }
    ::close(parent);
    return ok;
}

bool Files::ClearFolder(const fs::path& path) {
    const fs::path target = WithoutTrailingSeparators(path);
    if (!target.empty() && target.relative_path().empty()) {
        Fail("ClearFolder", path, "refused: not a folder below a root");
        return false;
    }
    // O_NOFOLLOW: a link is not cleared through, wherever it points.
    const int fd =
        target.empty() ? -1 : ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = target.empty() ? ENOENT : errno;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(target, ec))) {
            Fail("ClearFolder", path, "refused: a symbolic link, not a folder");
        } else {
            Fail("ClearFolder", path,
                 error == ENOENT || error == ENOTDIR ? "not a folder" : ErrnoText(error));
        }
        return false;
    }
    return EmptyFolder(fd, target, "ClearFolder");
}

}  // namespace engine

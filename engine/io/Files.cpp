#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& p) {
    return "'" + p.string() + "'";
}

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

void Fail(std::string_view what, const fs::path& path, const std::string& why) {
    EngineLog::Error("[Files] " + std::string(what) + " " + Quote(path) + ": " + why);
}

// Writes the whole buffer, going on after short writes and signals.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

template <typename Container>
std::optional<Container> ReadAll(const fs::path& path, std::string_view what) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) {
        Fail(what, path, "not a regular file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(what, path, "cannot be opened");
        return std::nullopt;
    }
    Container out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Fail(what, path, "read failed");
        return std::nullopt;
    }
    return out;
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
    if (!StaysInside(relative)) {
        // The name may hold control bytes; show it with those replaced.
        std::string shown;
        for (char c : relative) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
        EngineLog::Error(std::string(tag) + " refused path '" + shown +
                         "': it must be a non-empty relative name inside " + Quote(base));
        return {};
    }
    return base / fs::path(relative).lexically_normal();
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
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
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
    bool ok = WriteAll(fd, buffer);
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
    // A root ("/") or an empty path is never meant; refuse rather than wipe.
    if (path.relative_path().empty()) {
        Fail("RemoveTree", path, "refused: not a folder below a root");
        return false;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        Fail("RemoveTree", path, ec.message());
        return false;
    }
    return true;
}

bool Files::ClearFolder(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        Fail("ClearFolder", path, "not a folder");
        return false;
    }
    // Listed first, then removed: removing while iterating may skip entries.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    bool ok = true;
    if (ec) {
        Fail("ClearFolder", path, ec.message());
        ok = false;
    }
    for (const auto& entry : entries) {
        std::error_code removeError;
        fs::remove_all(entry, removeError);
        if (removeError) {
            Fail("ClearFolder", entry, removeError.message());
            ok = false;
        }
    }
    return ok;
}

}  // namespace engine

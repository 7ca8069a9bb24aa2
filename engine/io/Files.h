#pragma once
// File helpers for the persistent-data (writable) and packaged-data (read-only)
// folders.
//
// Names that come from outside (file names, resource names, names read from
// data) go through Resolve, which joins them to their base folder and refuses
// any that would leave it, whether by name or through a symbolic link. The
// other helpers take full paths. The removing helpers never follow a symbolic
// link, so a link inside a folder cannot lead them to what lies outside it.
// Every failure is logged under "[Files]" and reported as an empty result or
// false; nothing throws.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class Files {
public:
    Files() = delete;

    // `relative` joined to `base` after lexical normalisation ("a/./b/../c" is
    // "a/c"). Empty, and logged under `tag`, when the name is empty, absolute,
    // holds a NUL, names the base folder itself or climbs out of it with "..";
    // also when the joined path, with the symbolic links that exist on it
    // followed, leads out of the base folder (as the base is reached through
    // its own links) or to the base itself, or when it passes through a link
    // that leads nowhere. Links that point elsewhere inside the base folder are
    // fine; the result keeps them as they are.
    static std::filesystem::path Resolve(const std::filesystem::path& base, std::string_view relative,
                                         std::string_view tag = "[Files]");
    // The name check of Resolve, without looking at the disk and without logging.
    static bool StaysInside(std::string_view relative);

    // Resolve under the current host's persistent-data or packaged-data folder.
    static std::filesystem::path Persistent(std::string_view relative);
    static std::filesystem::path Packaged(std::string_view relative);

    static bool Exists(const std::filesystem::path& path);
    static bool IsFile(const std::filesystem::path& path);

    // The whole file, which must be a regular file. A missing file gives
    // nothing without a log line, so that callers may probe for optional
    // files; other failures are logged.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static std::optional<Bytes> ReadBytes(const std::filesystem::path& path);

    // Replaces the file with `data` as one step: the data goes to a temporary
    // file in the same folder, is flushed to disk and is then renamed over the
    // target, so readers see either the old or the new content. The folder must
    // exist. A symbolic link at the target is replaced, not written through;
    // anything else that is not a file there (a folder, a pipe) is moved aside
    // to "<target>.obstacle-<time>" (engine::SetAside) and logged, and the
    // write goes on.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view data);
    static bool WriteAtomic(const std::filesystem::path& path, const Bytes& data);

    // Appends `line` and a newline, creating the file when missing.
    static bool AppendLine(const std::filesystem::path& path, std::string_view line);

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateFolders(const std::filesystem::path& path);
    // Removes the folder (or file) with everything in it; true when it is gone
    // afterwards (also when it never existed). A symbolic link, met in the
    // tree or given as the path, is removed itself; what it points to is left
    // alone.
    static bool RemoveTree(const std::filesystem::path& path);
    // Removes everything inside the folder and keeps the folder. Links inside
    // are removed as links; a path that is itself a link is refused rather
    // than cleared through.
    static bool ClearFolder(const std::filesystem::path& path);
};

}  // namespace engine

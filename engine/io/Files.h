#pragma once
// File helpers for the persistent-data (writable) and packaged-data (read-only)
// folders.
//
// Names that come from outside (file names, resource names, names read from
// data) go through Resolve, which joins them to their base folder and refuses
// any that would leave it. The other helpers take full paths. Every failure is
// logged under "[Files]" and reported as an empty result or false; nothing
// throws.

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
    // holds a NUL, names the base folder itself or climbs out of it with "..".
    // Symbolic links are not followed.
    static std::filesystem::path Resolve(const std::filesystem::path& base, std::string_view relative,
                                         std::string_view tag = "[Files]");
    // The check of Resolve, without logging.
    static bool StaysInside(std::string_view relative);

    // Resolve under the current host's persistent-data or packaged-data folder.
    static std::filesystem::path Persistent(std::string_view relative);
    static std::filesystem::path Packaged(std::string_view relative);

    static bool Exists(const std::filesystem::path& path);
    static bool IsFile(const std::filesystem::path& path);

    // The whole file. A missing file gives nothing without a log line, so that
    // callers may probe for optional files; other failures are logged.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static std::optional<Bytes> ReadBytes(const std::filesystem::path& path);

    // Replaces the file with `data` as one step: the data goes to a temporary
    // file in the same folder, is flushed to disk and is then renamed over the
    // target, so readers see either the old or the new content. The folder must
    // exist.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view data);
    static bool WriteAtomic(const std::filesystem::path& path, const Bytes& data);

    // Appends `line` and a newline, creating the file when missing.
    static bool AppendLine(const std::filesystem::path& path, std::string_view line);

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateFolders(const std::filesystem::path& path);
    // Removes the folder with everything in it; true when it is gone afterwards
    // (also when it never existed).
    static bool RemoveTree(const std::filesystem::path& path);
    // Removes everything inside the folder and keeps the folder.
    static bool ClearFolder(const std::filesystem::path& path);
};

}  // namespace engine

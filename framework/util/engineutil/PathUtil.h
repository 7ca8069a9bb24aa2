#pragma once
// The base paths from which every local file path of the client is made, and
// folder creation. Paths are texts with '/' as separator; folder paths end
// with '/'. The folder and file names built on them are in PathConst.
//
// File-system failures are logged (under "[Files]") and reported as false.

#include <optional>
#include <string>

namespace ZendricCore {

class PathUtil {
public:
    PathUtil() = delete;

    // The packaged (read-only, shipped) data folder followed by '/'.
    static std::string PackagedDataPath();
    // The persistent (writable) data folder followed by '/'.
    static std::string PersistentDataPath();
    // Where local data is read from: the packaged data folder while the
    // packaged-data switch is on; else the persistent data folder in the
    // editor, on mobile platforms and on the Windows player; else nothing.
    static std::optional<std::string> LocalDataRoot();
    // "www/<platform name>/"; "www//" on a platform without a name.
    static std::string PlatformFolder();
    // LocalDataRoot (empty when there is none) followed by PlatformFolder.
    static std::string PlatformDataPath();

    // Creates the folder (and missing parents) if it does not exist.
    static bool EnsureDirectory(const std::string& path);
    // Deletes the folder with everything in it if it exists, then creates it empty.
    static bool RecreateDirectory(const std::string& path);
};

class DirectoryUtil {
public:
    DirectoryUtil() = delete;
    // Deletes every file and sub-folder in the folder; the folder itself stays.
    static bool Clear(const std::string& path);
};

}  // namespace ZendricCore

#pragma once
// One bundle file to download: its name under the platform folder as the
// server's file list gives it (already checked to stay inside the local
// bundle folder), the list's hash (SHA-256, 64 lower-case hex digits) and size
// in bytes, and the server and local bundle folders it goes between.

#include <cstdint>
#include <string>

namespace ZendricCore {

struct HotUpdateFileInfo {
    std::string name;
    std::string hash;
    int64_t size = 0;
    std::string serverFolder;
    std::string localFolder;

    bool operator==(const HotUpdateFileInfo&) const = default;
};

}  // namespace ZendricCore

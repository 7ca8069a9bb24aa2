#pragma once
// Extraction of zip archives into a folder, for the content shipped with the
// application.
//
// An archive is outside input, so every entry is checked before anything is
// written: names are read with "\" as "/" (archives made on Windows use it),
// and a name that is then absolute, climbs with "..", holds a drive letter or
// a NUL, an entry that is a symbolic link, an entry claiming more than
// the entry cap or entries claiming more than the total cap together make the
// whole extraction fail, logged under "[ZipUtil]", with nothing written. The
// reader holds every entry's data to the size it claims, and each target is
// resolved under the folder (engine::Files::Resolve), which also refuses a
// path leading out through a link already on the disk. Entries are copied in
// chunks of ChunkBytes. Entry names are taken as UTF-8, as stored. A failure part-way (a damaged entry, a wrong password,
// a full disk) leaves what was written so far inside the folder and reports
// false. Safe to call from a worker thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ZendricCore::ZipUtil {

inline constexpr size_t ChunkBytes = 2048;
inline constexpr uint64_t MaxEntryBytes = uint64_t{512} * 1024 * 1024;
inline constexpr uint64_t MaxTotalBytes = uint64_t{2} * 1024 * 1024 * 1024;

struct ExtractLimits {
    uint64_t maxEntryBytes = MaxEntryBytes;  // claimed uncompressed size of one entry
    uint64_t maxTotalBytes = MaxTotalBytes;  // of all entries together
};

// True when every entry of the archive is in the folder (created when
// missing). The password opens enciphered entries; empty: none.
bool Extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
             std::string_view password = {}, const ExtractLimits& limits = {});

// The checked form of an entry name: "\" turned into "/"; empty when the name
// must be refused (see above). Folder names keep their trailing "/".
std::string CheckedEntryName(std::string_view name);

}  // namespace ZendricCore::ZipUtil

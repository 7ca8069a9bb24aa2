#pragma once
// Packs a folder into a zip archive: one folder entry per folder, named after
// the root folder's last path component and the path below it ("www/",
// "www/Android/"), and one entry per file (".meta" files left out) with the
// file's whole content and the time it was packed. Files of MaxFileBytes and
// more fail the run. Nothing is written unless the whole folder was packed;
// failures are logged under "[ZipUtil]".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/ZipArchive.h"

namespace ZendricCore::ZipUtil {

class DirectoryZipper {
public:
    static constexpr uint64_t MaxFileBytes = uint64_t{2} * 1024 * 1024 * 1024;

    DirectoryZipper(std::filesystem::path rootFolder, std::filesystem::path archive);

    // True when the archive holds the whole folder.
    bool Run();

private:
    bool AddDirectory(const std::filesystem::path& folder);
    std::string EntryName(const std::filesystem::path& folder) const;

    std::filesystem::path rootFolder_;
    std::string rootName_;
    std::filesystem::path archive_;
    std::optional<engine::ZipWriter> writer_;
};

}  // namespace ZendricCore::ZipUtil

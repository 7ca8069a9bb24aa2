/*
 * Brings an output folder in line with a set of generated contents, one entry at a time in path
 * order. Each entry is compared with the file on disk, and only a difference leads to a write. The
 * first failure ends the run; files replaced before it stay replaced.
 */
#include "tools/ui-bindgen/GeneratedFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace ProjectTools::UIBindgen::GeneratedFiles {
namespace {

bool HoldsAlready(const std::filesystem::path& file, const std::string& content) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string present((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return present == content;
}

}  // namespace

bool WriteChanged(const std::filesystem::path& folder, const FileSet& files, std::string& error) {
    for (const auto& [relative, content] : files) {
        const auto file = folder / relative;
        if (HoldsAlready(file, content)) continue;
        std::error_code ec;
        // This result goes unread: without the folder the stream below cannot open, and the flush
        // check then reports the file.
        std::filesystem::create_directories(file.parent_path(), ec);
        // Written beside the file and renamed over it, so that a failed write
        // never leaves half a file that a later build would take as current.
        const auto partial = std::filesystem::path(file.string() + ".partial");
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out << content;
            if (!out.flush()) {
                error = file.string() + ": cannot be written";
                std::filesystem::remove(partial, ec);
                return false;
            }
        }
        std::filesystem::rename(partial, file, ec);
        if (ec) {
            // The message is taken before remove, which overwrites ec.
            error = file.string() + ": cannot be written (" + ec.message() + ")";
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    return true;
}

}  // namespace ProjectTools::UIBindgen::GeneratedFiles

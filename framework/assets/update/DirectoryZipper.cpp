/*
 * Walks a folder tree and writes it into one zip through a writer that exists only while Run is
 * working. Run checks the root, opens the writer, lets AddDirectory recurse from the root down,
 * and commits only if each step succeeded. Entry names are built from the root's own name, which
 * the constructor settles once.
 */
#include "framework/assets/update/DirectoryZipper.h"

#include <algorithm>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Memory.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore::ZipUtil {

namespace fs = std::filesystem;

// A trailing separator would leave the last component empty, so it is dropped: "out/www/" has no
// filename, becomes "out/www", and rootName_ is "www".
DirectoryZipper::DirectoryZipper(fs::path rootFolder, fs::path archive)
    : rootFolder_(std::move(rootFolder)), archive_(std::move(archive)) {
    rootFolder_ = rootFolder_.lexically_normal();
    if (!rootFolder_.has_filename()) rootFolder_ = rootFolder_.parent_path();
    rootName_ = rootFolder_.filename().generic_string();
}

// With the root "out/www", the folder "out/www/Android" gives "www/Android/"; the root itself is
// "." relative to itself and gives "www/".
std::string DirectoryZipper::EntryName(const fs::path& folder) const {
    const fs::path below = folder.lexically_relative(rootFolder_);
    std::string name = rootName_;
    if (!below.empty() && below != ".") name += "/" + below.generic_string();
    return name + "/";
}

bool DirectoryZipper::Run() {
    std::error_code ec;
    if (!fs::is_directory(rootFolder_, ec)) {
        LogUtil::LogError("[ZipUtil]No folder to pack: " + rootFolder_.generic_string());
        return false;
    }
    writer_ = engine::ZipWriter::Create(archive_);
    if (!writer_) return false;
    const bool ok = AddDirectory(rootFolder_) && writer_->Commit();
    writer_.reset();
    if (!ok) LogUtil::LogError("[ZipUtil]Failed to pack " + rootFolder_.generic_string());
    return ok;
}

// Adds the folder's own entry, then its files, then its subfolders by recursion; the first failure
// ends the whole walk. Needs writer_ to be set.
bool DirectoryZipper::AddDirectory(const fs::path& folder) {
    const std::string entry = EntryName(folder);
    if (!writer_->AddDirectory(entry)) return false;
    std::error_code ec;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& item : fs::directory_iterator(folder, ec)) {
        if (item.is_symlink(ec)) continue;  // a link is not packed: it could lead anywhere
        if (item.is_directory(ec)) {
            folders.push_back(item.path());
        } else if (item.is_regular_file(ec) && item.path().extension() != ".meta") {
            files.push_back(item.path());
        }
    }
    if (ec) {
        LogUtil::LogError("[ZipUtil]Cannot list " + folder.generic_string() + ": " + ec.message());
        return false;
    }
    // Directory iteration has no fixed order, so sorting keeps the entry order the same from run
    // to run.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    bool ok = true;
    for (const fs::path& file : files) {
        if (fs::file_size(file, ec) >= MaxFileBytes || ec) {
            LogUtil::LogError("[ZipUtil]Too large to pack: " + file.generic_string());
            ok = false;
            break;
        }
        std::optional<engine::Bytes> data = engine::Files::ReadBytes(file);
        if (!data || !writer_->AddFile(entry + file.filename().generic_string(), *data, std::time(nullptr))) {
            ok = false;
            break;
        }
    }
    for (const fs::path& sub : folders) {
        if (!ok) break;
        ok = AddDirectory(sub);
    }
    engine::Memory::CollectGarbage();
    engine::Memory::CollectGarbage();
    return ok;
}

}  // namespace ZendricCore::ZipUtil

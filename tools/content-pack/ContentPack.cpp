/*
 * Checks a folder of built bundles against its manifest, then lays out a content tree and its
 * archive from it. One sorted vector of relative names, made by FilesBelow, drives the check, the
 * file list, the copies and the archive, so all of them cover the same files in the same order.
 * Build finishes its checks and computes the list before it creates anything, fills a partial
 * folder next to the output, and renames that folder last. FileList runs the same bundle check but
 * only returns the list text.
 */
#include "tools/content-pack/ContentPack.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <vector>

#include "engine/io/AssetBundleManifest.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"
#include "framework/util/crypto/Sha256Util.h"

namespace ProjectTools::ContentPack {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kListName = "abfiles.txt";
constexpr std::string_view kVersionName = "version.txt";
constexpr std::string_view kArchiveName = "www.zip";
constexpr std::string_view kPackedFolder = "Pak";

// Returns false so that a bool function can set the error and leave in one statement. Functions
// that return an optional call it and then return nullopt themselves.
bool Fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Every regular file below `folder` by its relative name with "/"
// separators, sorted; nothing when the folder is missing or holds a link or
// anything else that is neither a file nor a folder.
std::optional<std::vector<std::string>> FilesBelow(const fs::path& folder, std::string& error) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is refused here even as the top
    // folder.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) {
        Fail(error, Quoted(folder) + " is no folder");
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        // Leaving at once keeps this error, because the loop's increment would overwrite ec with
        // its own result.
        if (ec) break;
        // Folders are walked but not recorded, so an empty sub-folder leaves no trace in the tree.
        if (fs::is_directory(status)) continue;
        if (!fs::is_regular_file(status)) {
            Fail(error, Quoted(it->path()) + " is neither a file nor a folder (links are refused)");
            return std::nullopt;
        }
        // For the folder "out/b", the file "out/b/ui/main.bytes" is recorded as "ui/main.bytes".
        names.push_back(it->path().lexically_relative(folder).generic_string());
    }
    if (ec) {
        Fail(error, Quoted(folder) + " cannot be listed: " + ec.message());
        return std::nullopt;
    }
    // The order is by character code, so upper-case letters come before lower-case ones: "Android"
    // precedes "a.bytes". The list and the archive entries take this order over.
    std::sort(names.begin(), names.end());
    return names;
}

// Lower-case letters, digits, '.', '_', '-' and '/' only: no "=" (the list's
// separator), no backslash, space or control character.
bool IsBundleName(std::string_view name) {
    if (!name.ends_with(".bytes") || name == ".bytes") return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '.' || ch == '_' || ch == '-' ||
               ch == '/';
    });
}

// Without separators or dots the name stays a single path component, both under www/ and in the
// archive. The test for empty is needed because all_of is true for an empty range.
bool IsPlatformName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    });
}

// Three dotted numbers of at most nine digits each.
bool IsVersion(std::string_view version) {
    int parts = 0;
    while (true) {
        const size_t dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        if (part.empty() || part.size() > 9 ||
            !std::all_of(part.begin(), part.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        version = version.substr(dot + 1);
    }
    return parts == 3;
}

// The manifest bundle lists exactly the other files, and each of them is a
// bundle that records its own file name.
bool CheckBundles(const fs::path& bundles, const std::vector<std::string>& names, std::string_view platform,
                  std::string& error) {
    const fs::path manifestFile = bundles / platform;
    if (std::find(names.begin(), names.end(), platform) == names.end())
        return Fail(error, Quoted(bundles) + " holds no manifest bundle '" + std::string(platform) + "'");
    const auto manifestBundle = engine::BundleFile::Open(manifestFile, 0);
    if (!manifestBundle) return Fail(error, Quoted(manifestFile) + " is no bundle");
    const auto index = manifestBundle->Find(engine::AssetBundleManifest::kAssetName);
    const auto json = index ? manifestBundle->ReadEntry(*index) : std::nullopt;
    const auto manifest =
        json ? engine::AssetBundleManifest::Parse(
                   std::string_view(reinterpret_cast<const char*>(json->data()), json->size()),
                   std::string(platform), manifestFile.string())
             : nullptr;
    if (!manifest) return Fail(error, Quoted(manifestFile) + " holds no valid manifest");

    // Works as a checklist: each file found strikes its name off, so what remains after the loop
    // is listed but absent. With a.bytes and b.bytes listed and only a.bytes in the folder,
    // b.bytes remains and is named in the error.
    std::set<std::string, std::less<>> listed;
    for (const std::string& bundle : manifest->GetAllAssetBundles()) listed.insert(bundle);
    for (const std::string& name : names) {
        // The manifest bundle is named after the platform, without the ".bytes" ending, and was
        // opened above, so the rules for the other bundles do not apply to it.
        if (name == platform) continue;
        const fs::path file = bundles / name;
        if (!IsBundleName(name))
            return Fail(error, Quoted(file) +
                                   ": a bundle name is lower-case, ends in \".bytes\" and holds only "
                                   "letters, digits, '.', '_', '-' and '/'");
        if (!listed.contains(name)) return Fail(error, Quoted(file) + " is not in the manifest bundle");
        listed.erase(name);
        const auto bundle = engine::BundleFile::Open(file, 0);
        if (!bundle) return Fail(error, Quoted(file) + " is no bundle");
        // The recorded name has to equal the whole relative path, sub-folders included, not just
        // the last component.
        if (bundle->name() != name)
            return Fail(error, Quoted(file) + " records the bundle name '" + bundle->name() + "'");
    }
    if (!listed.empty())
        return Fail(error, "the manifest bundle lists '" + *listed.begin() + "', which " + Quoted(bundles) +
                               " does not hold");
    return true;
}

// The manifest bundle gets a line too, because names includes it. A 120-byte a.bytes gives
// "a.bytes=<hash>=120".
std::optional<std::string> ListOf(const fs::path& bundles, const std::vector<std::string>& names,
                                  std::string& error) {
    std::string list;
    for (const std::string& name : names) {
        const fs::path file = bundles / name;
        const std::optional<std::string> hash = ZendricCore::Sha256Util::OfFile(file);
        std::error_code ec;
        const uintmax_t size = fs::file_size(file, ec);
        if (!hash || ec) {
            Fail(error, Quoted(file) + " cannot be read");
            return std::nullopt;
        }
        if (!list.empty()) list += '\n';
        list += name + "=" + *hash + "=" + std::to_string(size);
    }
    return list;
}

bool CopyFiles(const fs::path& from, const std::vector<std::string>& names, const fs::path& to,
               std::string& error) {
    for (const std::string& name : names) {
        const fs::path target = to / name;
        std::error_code ec;
        // Names may contain sub-folders, so the parent is made for each file; one that already
        // exists is no error.
        fs::create_directories(target.parent_path(), ec);
        if (!ec) fs::copy_file(from / name, target, fs::copy_options::overwrite_existing, ec);
        if (ec) return Fail(error, Quoted(target) + " cannot be written: " + ec.message());
    }
    return true;
}

// Reads the bundles from the input folder, one whole file at a time. The entries are the two
// folders, the files in sorted order and then the list. After a failure no further entry is added
// and Commit is not reached, since each step depends on ok.
bool WriteArchive(const fs::path& archive, const fs::path& bundles, const std::vector<std::string>& names,
                  std::string_view platform, const std::string& list, std::string& error) {
    std::optional<engine::ZipWriter> zip = engine::ZipWriter::Create(archive);
    if (!zip) return Fail(error, Quoted(archive) + " cannot be started");
    const std::string folder = "www/" + std::string(platform) + "/";
    bool ok = zip->AddDirectory("www/", kArchiveTime) && zip->AddDirectory(folder, kArchiveTime);
    for (const std::string& name : names) {
        if (!ok) break;
        const std::optional<engine::Bytes> data = engine::Files::ReadBytes(bundles / name);
        ok = data && zip->AddFile(folder + name, std::span<const uint8_t>(*data), kArchiveTime);
    }
    ok = ok && zip->AddFile(folder + std::string(kListName), list, kArchiveTime) && zip->Commit();
    return ok || Fail(error, Quoted(archive) + " cannot be written");
}

}  // namespace

std::optional<std::string> FileList(const fs::path& bundles, std::string_view platform, std::string& error) {
    const auto names = FilesBelow(bundles, error);
    if (!names || !CheckBundles(bundles, *names, platform, error)) return std::nullopt;
    return ListOf(bundles, *names, error);
}

// The version and the platform name are checked first because both go into what is written, and
// the platform name also becomes part of a path.
bool Build(const Inputs& inputs, const fs::path& output, std::string& error) {
    if (!IsVersion(inputs.version))
        return Fail(error, "the version '" + inputs.version + "' is not three dotted numbers such as 1.0.1");
    if (!IsPlatformName(inputs.platform))
        return Fail(error, "the platform name '" + inputs.platform + "' holds more than letters and digits");
    const auto names = FilesBelow(inputs.bundles, error);
    if (!names || !CheckBundles(inputs.bundles, *names, inputs.platform, error)) return false;
    const std::optional<std::string> list = ListOf(inputs.bundles, *names, error);
    if (!list) return false;
    // Stays unset when no packed folder is given. A given but empty folder yields an empty vector
    // and still gets an empty Pak/. Listing it here lets a link in it refuse the build before
    // anything is written.
    std::optional<std::vector<std::string>> packed;
    if (!inputs.packed.empty()) {
        packed = FilesBelow(inputs.packed, error);
        if (!packed) return false;
    }

    // "out/" names the folder "out" as well.
    fs::path target = output.lexically_normal();
    if (!target.has_filename()) target = target.parent_path();
    fs::path partial = target;
    // += extends the last name without adding a separator: "out" becomes "out.partial", beside the
    // target. With a trailing slash left on, it would become "out/.partial", inside the folder
    // that is to be replaced.
    partial += ".partial";
    const fs::path platformFolder = partial / "www" / inputs.platform;
    // Clears what an interrupted build may have left, since stale files would otherwise end up in
    // the finished tree.
    if (!engine::Files::RemoveTree(partial) || !engine::Files::CreateFolders(platformFolder))
        return Fail(error, Quoted(partial) + " cannot be made");
    if (!CopyFiles(inputs.bundles, *names, platformFolder, error)) return false;
    if (!engine::Files::WriteAtomic(platformFolder / kListName, *list) ||
        !engine::Files::WriteAtomic(partial / kVersionName, "v=" + inputs.version + "\n"))
        return Fail(error, Quoted(partial) + ": the list or the version cannot be written");
    if (!WriteArchive(partial / kArchiveName, inputs.bundles, *names, inputs.platform, *list, error))
        return false;
    if (packed) {
        const fs::path packedFolder = partial / kPackedFolder;
        if (!engine::Files::CreateFolders(packedFolder) ||
            !CopyFiles(inputs.packed, *packed, packedFolder, error))
            return error.empty() ? Fail(error, Quoted(packedFolder) + " cannot be made") : false;
    }

    std::error_code ec;
    // A folder cannot be renamed onto one that still has files in it, so the earlier tree goes
    // first. This comes after all writing, so a failure up to here leaves that tree in place.
    if (!engine::Files::RemoveTree(target)) return Fail(error, Quoted(target) + " cannot be replaced");
    fs::rename(partial, target, ec);
    if (ec) return Fail(error, Quoted(target) + " cannot be replaced: " + ec.message());
    return true;
}

}  // namespace ProjectTools::ContentPack

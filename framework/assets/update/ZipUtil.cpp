/*
 * Unpacks a zip archive in stages, so that names, sizes and targets are settled before any entry
 * is written. Extract opens the reader, PlanEntries vets the whole entry list, the targets are
 * resolved under the folder, and only then does WriteEntry stream the data out. The plan points
 * back into the reader, which therefore has to stay open until the last write. One flag, ok,
 * carries the result through the later stages and stops them at the first failure.
 */
#include "framework/assets/update/ZipUtil.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Memory.h"
#include "engine/io/ZipArchive.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore::ZipUtil {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "[ZipUtil]";

// A colon anywhere counts, not just one after a leading letter, so "notes:1.txt" is refused as
// well as "C:/x".
bool HasDriveLetter(std::string_view name) { return name.find(':') != std::string_view::npos; }

// Compares whole parts between slashes, so "a/../b" is caught while "a..b" and "..." pass. For a
// name ending in "/" the last round starts at name.size(), where substr is still valid and gives
// an empty part.
bool ClimbsOut(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (part == "..") return true;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return false;
}

void LogRefused(const std::string& archive, std::string_view entry, std::string_view why) {
    LogUtil::LogError(std::string(kTag) + "Refused " + archive + ": entry \"" + std::string(entry) + "\" " +
                      std::string(why));
}

void CollectTwice() {
    engine::Memory::CollectGarbage();
    engine::Memory::CollectGarbage();
}

struct PlannedEntry {
    // Points into the reader's entry list, so a plan must not outlive its reader.
    const engine::ZipEntryInfo* info = nullptr;
    std::string name;  // checked, with "/" separators
};

// Every entry checked before anything is written; nothing when one is refused.
std::optional<std::vector<PlannedEntry>> PlanEntries(const engine::ZipReader& reader, const std::string& archive,
                                                        const ExtractLimits& limits) {
    std::vector<PlannedEntry> plan;
    uint64_t total = 0;
    for (const engine::ZipEntryInfo& entry : reader.entries()) {
        // An entry without a name is skipped and does not make the archive fail.
        if (entry.name.empty()) continue;
        std::string name = CheckedEntryName(entry.name);
        if (name.empty()) {
            LogRefused(archive, entry.name, "leaves the folder (absolute, \"..\", a drive or a NUL)");
            return std::nullopt;
        }
        if (entry.symlink) {
            LogRefused(archive, entry.name, "is a symbolic link");
            return std::nullopt;
        }
        if (entry.size > limits.maxEntryBytes) {
            LogRefused(archive, entry.name, "claims " + std::to_string(entry.size) + " bytes, over the cap of " +
                                                std::to_string(limits.maxEntryBytes));
            return std::nullopt;
        }
        // The entry cap was checked just above, so with the default limits the sum can pass the
        // total cap by at most 512 MiB before it is refused, and it cannot wrap around.
        total += entry.size;
        if (total > limits.maxTotalBytes) {
            LogRefused(archive, entry.name, "brings the archive over the cap of " + std::to_string(limits.maxTotalBytes) +
                                                " bytes");
            return std::nullopt;
        }
        plan.push_back({&entry, std::move(name)});
    }
    return plan;
}

bool WriteEntry(const engine::ZipReader& reader, const PlannedEntry& entry, const fs::path& target,
                std::string_view password) {
    std::error_code ec;
    if (!engine::Files::CreateFolders(target.parent_path())) return false;
    // A link at the target is replaced rather than written through.
    if (fs::is_symlink(fs::symlink_status(target, ec))) fs::remove(target, ec);
    // An existing file is emptied first, so when two entries name the same file the later one
    // wins.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        LogUtil::LogError(std::string(kTag) + "Cannot write " + target.generic_string());
        return false;
    }
    const bool read = reader.ReadEntry(
        *entry.info,
        [&out](std::span<const uint8_t> chunk) {
            out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
            return static_cast<bool>(out);
        },
        ChunkBytes, password);
    // Closing flushes the buffered bytes, and a failed flush shows only in the stream state. If
    // the state were tested before the close, a disk that fills up on the last bytes would go
    // unnoticed.
    out.close();
    if (!read || !out) {
        LogUtil::LogError(std::string(kTag) + "Failed to extract entry \"" + entry.name + "\" to " +
                          target.generic_string());
        return false;
    }
    return true;
}

}  // namespace

std::string CheckedEntryName(std::string_view name) {
    std::string checked(name);
    // Separators are unified first because the checks below look only for "/": "maps\..\x" becomes
    // "maps/../x" and is then refused for its "..".
    std::replace(checked.begin(), checked.end(), '\\', '/');
    if (checked.empty() || checked.front() == '/') return {};
    if (checked.find('\0') != std::string::npos) return {};
    if (HasDriveLetter(checked) || ClimbsOut(checked)) return {};
    return checked;
}

bool Extract(const fs::path& archive, const fs::path& folder, std::string_view password,
             const ExtractLimits& limits) {
    const std::string archiveName = archive.generic_string();
    if (!engine::Files::IsFile(archive)) {
        LogUtil::LogError(std::string(kTag) + "Archive missing: " + archiveName);
        return false;
    }
    // Declared outside the inner block so that the reader, the plan and the targets are gone
    // before CollectTwice runs, while the result survives.
    bool ok = false;
    {
        std::optional<engine::ZipReader> reader = engine::ZipReader::Open(archive);
        if (!reader) {
            LogUtil::LogError(std::string(kTag) + "Cannot open " + archiveName);
        } else if (std::optional<std::vector<PlannedEntry>> plan = PlanEntries(*reader, archiveName, limits)) {
            // An archive with nothing to unpack still creates the folder and reports true.
            ok = engine::Files::CreateFolders(folder);
            if (!ok) LogUtil::LogError(std::string(kTag) + "Cannot create " + folder.generic_string());
            // Every target is resolved before the first write, so a link on
            // the disk that leads out stops the extraction with nothing written.
            std::vector<fs::path> targets;
            for (const PlannedEntry& entry : *plan) {
                if (!ok) break;
                // The slash is trimmed only for resolving: "maps/" resolves as "maps", while
                // entry.name keeps the slash that marks a folder in the write loop. Since a
                // checked name never starts with "/", something is left after trimming.
                std::string relative = entry.name;
                while (!relative.empty() && relative.back() == '/') relative.pop_back();
                targets.push_back(engine::Files::Resolve(folder, relative, kTag));
                if (targets.back().empty()) {
                    LogRefused(archiveName, entry.name, "leads out of " + folder.generic_string());
                    ok = false;
                }
            }
            // While ok holds, targets has exactly one path per planned entry, so the same index
            // fits both lists.
            for (size_t i = 0; ok && i < plan->size(); ++i) {
                const PlannedEntry& entry = (*plan)[i];
                ok = entry.name.back() == '/' ? engine::Files::CreateFolders(targets[i])
                                              : WriteEntry(*reader, entry, targets[i], password);
            }
        }
    }
    CollectTwice();
    return ok;
}

}  // namespace ZendricCore::ZipUtil

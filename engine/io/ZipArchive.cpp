/*
 * Wraps libzip's C handles in a reader and a writer whose Handle structs discard an archive that
 * is still open. The reader collects every entry's claims once, in Open, and later streaming holds
 * each entry to its claimed size. The writer queues folders and copied byte blocks inside libzip,
 * and nothing reaches the disk until Commit closes the archive. Commit gives the handle up, so all
 * adding must come before it. libzip's error codes become log lines here, and callers see only
 * false or nothing.
 */
#include "engine/io/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

void LogZip(const std::string& what, const std::filesystem::path& path, const std::string& why) {
    EngineLog::Error("[Zip] " + what + " '" + path.string() + "': " + why);
}

// Returns a copy, because libzip's text belongs to the error object and is gone once that object
// is finalized.
std::string ErrorText(zip_error_t* error) {
    const char* text = zip_error_strerror(error);
    return text ? text : "unknown error";
}

std::string ArchiveError(zip_t* archive) { return archive ? ErrorText(zip_get_error(archive)) : "no archive"; }

// Unix file kind stored in the high half of the external attributes.
constexpr uint32_t kUnixKindMask = 0170000;
// Octal file kinds, compared after the attributes are shifted down 16 bits. A link stored as
// 0120777 masks to 0120000; a plain file stored as 0100644 masks to 0100000.
constexpr uint32_t kUnixLink = 0120000;
constexpr uint32_t kUnixFile = 0100000;

}  // namespace

struct ZipReader::Handle {
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive) zip_discard(archive);
    }
};

// Discarding drops every queued entry unwritten, which is how a writer destroyed without Commit
// leaves no file. Commit nulls the pointer first, so an archive is released only once.
struct ZipWriter::Handle {
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive) zip_discard(archive);
    }
};

// ---- reader ----

ZipReader::ZipReader(std::unique_ptr<Handle> handle, std::filesystem::path path)
    : handle_(std::move(handle)), path_(std::move(path)) {}
// Defaulted here rather than in the header because destroying the unique_ptr needs the complete
// Handle type.
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

std::optional<ZipReader> ZipReader::Open(const std::filesystem::path& archive) {
    int code = 0;
    // ZIP_CHECKCONS adds stricter consistency checks, so an archive whose headers disagree is
    // refused here instead of at a later read.
    zip_t* opened = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!opened) {
        // A failed open leaves no archive to ask, so the message is built from the bare code.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        LogZip("cannot open", archive, ErrorText(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    auto handle = std::make_unique<Handle>();
    handle->archive = opened;
    ZipReader reader(std::move(handle), archive);
    const zip_int64_t count = zip_get_num_entries(opened, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // One unreadable entry refuses the whole archive; a caller never gets a partial list.
        if (zip_stat_index(opened, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME)) {
            LogZip("cannot read an entry of", archive, ArchiveError(opened));
            return std::nullopt;
        }
        ZipEntryInfo info;
        info.index = static_cast<uint64_t>(i);
        info.name = st.name;
        // A size libzip doesn't know counts as 0, so ReadEntry then rejects the entry at its first
        // byte.
        info.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        info.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        info.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        info.directory = !info.name.empty() && info.name.back() == '/';
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // The high half holds a Unix mode only when the entry was made on a Unix system. For other
        // systems symlink stays false.
        if (zip_file_get_external_attributes(opened, info.index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            info.symlink = ((attributes >> 16) & kUnixKindMask) == kUnixLink;
        }
        reader.entries_.push_back(std::move(info));
    }
    return reader;
}

// Chunks reach the sink before the entry is known to be good: damage or a short entry may show
// only at the end. On false, the caller must drop what its sink already took.
bool ZipReader::ReadEntry(const ZipEntryInfo& entry, const ChunkSink& sink, size_t chunkBytes,
                          std::string_view password) const {
    const std::string shown = path_.string() + ":" + entry.name;
    // An empty buffer would make the first read return 0, which looks like the end of the data.
    if (chunkBytes == 0) chunkBytes = 2048;
    // libzip wants a null-terminated password, which a string_view doesn't promise.
    const std::string secret(password);
    zip_file_t* file = secret.empty()
                           ? zip_fopen_index(handle_->archive, entry.index, 0)
                           : zip_fopen_index_encrypted(handle_->archive, entry.index, 0, secret.c_str());
    if (!file) {
        LogZip("cannot open entry", shown, ArchiveError(handle_->archive));
        return false;
    }
    std::vector<uint8_t> buffer(chunkBytes);
    uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
        if (got < 0) {
            LogZip("cannot read entry", shown, ErrorText(zip_file_get_error(file)));
            ok = false;
            break;
        }
        if (got == 0) break;
        total += static_cast<uint64_t>(got);
        // Checked before the sink runs, so the sink never gets more than entry.size bytes. With
        // 3000 claimed, 5000 present and 2048-byte chunks, the second read brings the total to
        // 4096 and stops; the sink saw 2048.
        if (total > entry.size) {
            LogZip("entry holds more than it claims", shown, std::to_string(entry.size) + " bytes claimed");
            ok = false;
            break;
        }
        if (!sink(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(got)))) {
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    // Skipped after an earlier failure, where a short total is expected and would only add a
    // misleading second log line.
    if (ok && total != entry.size) {
        LogZip("entry holds less than it claims", shown,
               std::to_string(total) + " of " + std::to_string(entry.size) + " bytes");
        ok = false;
    }
    return ok;
}

std::optional<Bytes> ZipReader::ReadEntryBytes(const ZipEntryInfo& entry, uint64_t maxBytes) const {
    // Tested before the reserve below, so a huge claimed size can't cause a huge allocation. A
    // size equal to maxBytes is accepted.
    if (entry.size > maxBytes) {
        LogZip("entry is too large in", path_, entry.name + " holds " + std::to_string(entry.size) + " bytes");
        return std::nullopt;
    }
    Bytes out;
    out.reserve(static_cast<size_t>(entry.size));
    // No password is passed, so enciphered entries fail here. ReadEntry's size check keeps the
    // result within the reserved space.
    const bool ok = ReadEntry(entry, [&](std::span<const uint8_t> chunk) {
        out.insert(out.end(), chunk.begin(), chunk.end());
        return true;
    }, 64 * 1024);
    if (!ok) return std::nullopt;
    return out;
}

// ---- writer ----

ZipWriter::ZipWriter(std::unique_ptr<Handle> handle, std::filesystem::path path)
    : handle_(std::move(handle)), path_(std::move(path)) {}
ZipWriter::ZipWriter(ZipWriter&&) noexcept = default;
ZipWriter& ZipWriter::operator=(ZipWriter&&) noexcept = default;
ZipWriter::~ZipWriter() = default;

std::optional<ZipWriter> ZipWriter::Create(const std::filesystem::path& archive) {
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the target exists; the old file stays in
    // place until Commit.
    zip_t* opened = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!opened) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        LogZip("cannot create", archive, ErrorText(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    auto handle = std::make_unique<Handle>();
    handle->archive = opened;
    return ZipWriter(std::move(handle), archive);
}

bool ZipWriter::AddDirectory(std::string_view name) {
    return AddFolder(name).has_value();
}

bool ZipWriter::AddDirectory(std::string_view name, std::time_t modified) {
    const std::optional<uint64_t> at = AddFolder(name);
    if (!at) return false;
    // The stamp is set by entry index, which is why AddFolder returns the index rather than a
    // bool.
    zip_file_set_mtime(handle_->archive, *at, modified, 0);
    return true;
}

std::optional<uint64_t> ZipWriter::AddFolder(std::string_view name) {
    if (!handle_ || !handle_->archive) return std::nullopt;
    std::string folder(name);
    // "data" becomes "data/", while "data/" stays as it is.
    if (folder.empty() || folder.back() != '/') folder += '/';
    // Without an overwrite flag, adding a folder name that is already present fails.
    const zip_int64_t at = zip_dir_add(handle_->archive, folder.c_str(), ZIP_FL_ENC_UTF_8);
    if (at < 0) {
        LogZip("cannot add folder " + folder + " to", path_, ArchiveError(handle_->archive));
        return std::nullopt;
    }
    return static_cast<uint64_t>(at);
}

bool ZipWriter::AddSource(std::string_view name, std::span<const uint8_t> data, std::time_t modified,
                          uint32_t unixMode) {
    if (!handle_ || !handle_->archive) return false;
    const std::string entry(name);
    // libzip frees the copy with the source once the archive is written.
    void* copy = nullptr;
    // Empty data skips malloc, whose null result for size 0 could be mistaken for lack of memory.
    if (!data.empty()) {
        copy = std::malloc(data.size());
        if (!copy) return false;
        std::memcpy(copy, data.data(), data.size());
    }
    // The final 1 hands the copy to the source, which releases it with free; hence malloc above.
    zip_source_t* source = zip_source_buffer(handle_->archive, copy, data.size(), 1);
    if (!source) {
        std::free(copy);
        LogZip("cannot add " + entry + " to", path_, ArchiveError(handle_->archive));
        return false;
    }
    // Adding a name again replaces the earlier entry. On success the archive owns the source.
    const zip_int64_t index = zip_file_add(handle_->archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // The source still belongs to this method after a failed add. Freeing it frees the copy
        // too, so a separate free would be a double release.
        zip_source_free(source);
        LogZip("cannot add " + entry + " to", path_, ArchiveError(handle_->archive));
        return false;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    zip_file_set_mtime(handle_->archive, at, modified, 0);
    // Mirrors the shift in ZipReader::Open: 0100644 is 0x81A4 and is stored as 0x81A40000.
    zip_file_set_external_attributes(handle_->archive, at, 0, ZIP_OPSYS_UNIX, unixMode << 16);
    return true;
}

bool ZipWriter::AddFile(std::string_view name, std::span<const uint8_t> data, std::time_t modified) {
    return AddSource(name, data, modified, kUnixFile | 0644);
}

bool ZipWriter::AddFile(std::string_view name, std::string_view data, std::time_t modified) {
    return AddFile(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()),
                   modified);
}

bool ZipWriter::AddSymlink(std::string_view name, std::string_view target) {
    return AddSource(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(target.data()), target.size()),
                     0, kUnixLink | 0777);
}

bool ZipWriter::Commit() {
    if (!handle_ || !handle_->archive) return false;
    // Taken out first because a successful zip_close frees the archive, and ~Handle would
    // otherwise discard it again. After Commit, even a failed one, further adds and commits return
    // false.
    zip_t* archive = std::exchange(handle_->archive, nullptr);
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive allocated, so its error must be read before the
        // discard.
        LogZip("cannot write", path_, ArchiveError(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace engine

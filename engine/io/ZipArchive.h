#pragma once
// Zip archives through libzip: a reader that lists the entries of an archive
// and streams one entry's data in chunks, and a writer that builds a new
// archive from folders and byte blocks.
//
// The reader reports every entry as the archive names it, together with what
// a careful extractor needs to decide about it before writing anything: the
// uncompressed size the archive claims, whether it is a folder (a name ending
// in "/"), a symbolic link (Unix file kind in the external attributes) or
// enciphered. Checking names and sizes is the caller's business; the reader
// itself never writes to the disk. Streaming stops with an error as soon as
// an entry yields more bytes than it claimed, so a lying header cannot make a
// caller write past the size it accepted.
//
// The writer writes nothing until Commit, which lets libzip build the archive
// beside the target and move it into place; a writer dropped without Commit
// leaves no file. Failures are logged under "[Zip]" and reported as false or
// nothing; nothing throws.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"

namespace engine {

struct ZipEntryInfo {
    uint64_t index = 0;
    std::string name;        // as stored in the archive
    uint64_t size = 0;       // uncompressed size the archive claims
    uint64_t compressedSize = 0;
    bool directory = false;  // the name ends in "/"
    bool symlink = false;    // Unix file kind "symbolic link"
    bool encrypted = false;
};

class ZipReader {
public:
    // Called with each chunk of an entry's data, in order; return false to stop.
    using ChunkSink = std::function<bool(std::span<const uint8_t> chunk)>;

    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    // Nothing (logged) when the file is missing or is not a zip archive.
    static std::optional<ZipReader> Open(const std::filesystem::path& archive);

    const std::vector<ZipEntryInfo>& entries() const { return entries_; }

    // Streams the entry's data through `sink` in chunks of at most
    // `chunkBytes`. The password is used for enciphered entries (empty: none).
    // False (logged) when the entry cannot be read, the data is damaged, the
    // password is wrong, the entry yields more or fewer bytes than it claims,
    // or the sink stops.
    bool ReadEntry(const ZipEntryInfo& entry, const ChunkSink& sink, size_t chunkBytes = 2048,
                   std::string_view password = {}) const;
    // The whole entry in memory; nothing when it is larger than `maxBytes` or cannot be read.
    std::optional<Bytes> ReadEntryBytes(const ZipEntryInfo& entry, uint64_t maxBytes) const;

    struct Handle;

private:
    explicit ZipReader(std::unique_ptr<Handle> handle, std::filesystem::path path);

    std::unique_ptr<Handle> handle_;
    std::filesystem::path path_;
    std::vector<ZipEntryInfo> entries_;
};

class ZipWriter {
public:
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    ZipWriter(ZipWriter&&) noexcept;
    ZipWriter& operator=(ZipWriter&&) noexcept;
    // Without Commit the archive is discarded.
    ~ZipWriter();

    // A new archive that will replace `archive` at Commit; nothing (logged) when it cannot be started.
    static std::optional<ZipWriter> Create(const std::filesystem::path& archive);

    // A folder entry; the name gets its trailing "/" when it has none. Without
    // a time stamp it is stamped with the time the archive is written.
    bool AddDirectory(std::string_view name);
    bool AddDirectory(std::string_view name, std::time_t modified);
    // A file entry holding `data` (copied), stamped with `modified`, compressed with deflate.
    bool AddFile(std::string_view name, std::span<const uint8_t> data, std::time_t modified);
    bool AddFile(std::string_view name, std::string_view data, std::time_t modified);
    // A symbolic-link entry (Unix attributes) whose data is the target, for
    // tests of extractors that must refuse links.
    bool AddSymlink(std::string_view name, std::string_view target);
    // Writes the archive and moves it into place; true when it is there.
    bool Commit();

    struct Handle;

private:
    explicit ZipWriter(std::unique_ptr<Handle> handle, std::filesystem::path path);
    bool AddSource(std::string_view name, std::span<const uint8_t> data, std::time_t modified, uint32_t unixMode);
    // The index of the new folder entry.
    std::optional<uint64_t> AddFolder(std::string_view name);

    std::unique_ptr<Handle> handle_;
    std::filesystem::path path_;
};

}  // namespace engine

#pragma once
// The reader of the bundle file format (docs/asset-bundles.md): opens a file at
// a byte offset, checks the header and the entry table against the file's
// size and the format's caps, and reads one entry's bytes on demand. Every
// refusal is logged as an engine error naming the file and what is wrong;
// nothing is read outside the bundle's entries.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"

namespace engine {

class BundleFile {
public:
    // What an entry loads as. The numbers are those of the file format.
    enum class EntryKind : std::uint8_t {
        ObjectTemplate = 1,  // the JSON of an object template
        Text = 2,            // UTF-8 text, loaded as a text asset
        TypedAsset = 3,      // the JSON of a typed asset file
        RawBytes = 4,        // any bytes, loaded as a text asset holding them
        Manifest = 5,        // the JSON of a bundle manifest
        Image = 6,           // PNG or JPEG bytes, decoded to a texture
    };

    struct Entry {
        std::string name;
        EntryKind kind;
        std::uint64_t offset;  // from the start of the bundle
        std::uint64_t size;
    };

    // The format's magic, version and caps.
    static constexpr std::string_view kMagic = "QXBUNDLE";
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::uint32_t kMaxNameBytes = 1024;
    static constexpr std::uint32_t kMaxEntries = 65536;
    static constexpr std::uint64_t kMaxEntryBytes = 256ull * 1024 * 1024;

    // Null, logged, when the file is missing or holds no valid bundle at the offset.
    static std::unique_ptr<BundleFile> Open(const std::filesystem::path& file, std::uint64_t offset);

    const std::filesystem::path& file() const { return file_; }
    std::uint64_t offset() const { return offset_; }
    const std::string& name() const { return name_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The index of the entry of that name, if there is one.
    std::optional<std::size_t> Find(std::string_view entryName) const;
    // The bytes of one entry; nothing, logged, when the file no longer holds them.
    std::optional<Bytes> ReadEntry(std::size_t index) const;
    // The entry named for log lines: "'<entry>' of bundle file '<file>'".
    std::string Describe(std::size_t index) const;

private:
    BundleFile() = default;

    std::filesystem::path file_;
    std::uint64_t offset_ = 0;
    std::string name_;
    std::vector<Entry> entries_;
};

}  // namespace engine

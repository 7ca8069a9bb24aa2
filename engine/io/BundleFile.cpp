/*
 * Checks a bundle's header and entry table once on opening, keeps only the table in memory, and
 * opens the file anew for each entry that is read. Open walks the table through a TableReader,
 * which counts bytes from the bundle's start, so no read runs past the bytes that are left. Entry
 * offsets count from that same start, and ReadEntry adds the bundle's own offset to reach a file
 * position. ReadEntry relies on the bounds Open has proved and holds them against the file's
 * present size.
 */
#include "engine/io/BundleFile.h"

#include <fstream>
#include <set>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "[AssetBundle] ";

// Bytes of a file read in order from a start, never past a limit.
class TableReader {
public:
    // The stream must already stand at the first byte to read, since the reader never seeks. It is
    // held by reference and has to outlive the reader.
    TableReader(std::ifstream& in, std::uint64_t limit) : in_(in), limit_(limit) {}

    std::uint64_t position() const { return position_; }

    // position_ never exceeds limit_, so the subtraction cannot wrap, whereas position_ + count
    // could for a huge count. The position moves on only after a full read.
    bool Read(void* out, std::uint64_t count) {
        if (count > limit_ - position_) return false;
        in_.read(static_cast<char*>(out), static_cast<std::streamsize>(count));
        if (!in_) return false;
        position_ += count;
        return true;
    }
    // Builds the value from the last byte down, so the result does not depend on the machine's
    // byte order. The bytes 2C 01 00 00 give 0, 0, 1 and then 1 * 256 + 44 = 300.
    template <typename Unsigned>
    bool ReadLittleEndian(Unsigned& value) {
        std::uint8_t bytes[sizeof(Unsigned)];
        if (!Read(bytes, sizeof bytes)) return false;
        value = 0;
        for (std::size_t i = sizeof bytes; i-- > 0;) value = static_cast<Unsigned>((value << 8) | bytes[i]);
        return true;
    }
    // A name: its byte count, then its bytes; `error` says what is wrong.
    bool ReadName(std::string& name, std::string_view what, std::string& error) {
        std::uint32_t length = 0;
        if (!ReadLittleEndian(length)) return Truncated(error, what);
        if (length == 0) return Fail(error, std::string(what) + " is empty");
        // The cap comes before the allocation, so a damaged length field cannot ask for gigabytes.
        if (length > BundleFile::kMaxNameBytes) {
            return Fail(error, std::string(what) + " has " + std::to_string(length) + " bytes, more than " +
                                   std::to_string(BundleFile::kMaxNameBytes));
        }
        name.assign(length, '\0');
        if (!Read(name.data(), length)) return Truncated(error, what);
        if (name.find('\0') != std::string::npos) return Fail(error, std::string(what) + " holds a NUL byte");
        return true;
    }

    static bool Truncated(std::string& error, std::string_view what) {
        return Fail(error, "it ends inside " + std::string(what));
    }
    // Returns false so that a caller can set the error and leave in one statement.
    static bool Fail(std::string& error, std::string message) {
        error = std::move(message);
        return false;
    }

private:
    std::ifstream& in_;
    std::uint64_t limit_;
    std::uint64_t position_ = 0;
};

// Works as a range check because the kinds are numbered without gaps: 1 to 6 pass, 0 and 7 do not.
// A kind added after Image needs the upper bound moved too.
bool KnownKind(std::uint8_t kind) {
    return kind >= static_cast<std::uint8_t>(BundleFile::EntryKind::ObjectTemplate) &&
           kind <= static_cast<std::uint8_t>(BundleFile::EntryKind::Image);
}

// The size of a regular file, or nothing (with `error` set).
std::optional<std::uint64_t> RegularFileSize(const fs::path& file, std::string& error) {
    // The error_code overloads report failures without throwing. A status that cannot be read
    // counts as a missing file.
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        error = "the file is missing";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        error = "it is not a regular file";
        return std::nullopt;
    }
    const std::uint64_t size = fs::file_size(file, ec);
    if (ec) {
        error = "its size cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    return size;
}

}  // namespace

std::unique_ptr<BundleFile> BundleFile::Open(const fs::path& file, std::uint64_t offset) {
    const std::string where = "'" + file.string() + "' at offset " + std::to_string(offset);
    std::string error;
    // Captures `error` by reference and logs what it holds at the time of the call, so each
    // failing step must set it first.
    const auto refuse = [&]() -> std::unique_ptr<BundleFile> {
        EngineLog::Error(std::string(kTag) + "cannot open bundle file " + where + ": " + error);
        return nullptr;
    };

    const auto fileSize = RegularFileSize(file, error);
    if (!fileSize) return refuse();
    // An offset equal to the file size passes here; it leaves zero bytes for the bundle, and the
    // magic check then refuses it.
    if (offset > *fileSize) {
        error = "the offset lies past the end of the file (" + std::to_string(*fileSize) + " bytes)";
        return refuse();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "it cannot be read";
        return refuse();
    }
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) {
        error = "it cannot be read from the offset";
        return refuse();
    }
    // The bundle has no length field of its own: everything from the offset to the end of the file
    // counts as its room.
    const std::uint64_t bundleSize = *fileSize - offset;
    TableReader reader(in, bundleSize);

    std::string magic(kMagic.size(), '\0');
    if (!reader.Read(magic.data(), magic.size()) || magic != kMagic) {
        error = "no bundle begins there (bad magic)";
        return refuse();
    }
    std::uint32_t version = 0;
    if (!reader.ReadLittleEndian(version)) {
        TableReader::Truncated(error, "the format version");
        return refuse();
    }
    if (version != kFormatVersion) {
        error = "format version " + std::to_string(version) + " is not the supported " +
                std::to_string(kFormatVersion);
        return refuse();
    }

    // The constructor is private, which rules out std::make_unique.
    auto bundle = std::unique_ptr<BundleFile>(new BundleFile);
    bundle->file_ = file;
    bundle->offset_ = offset;
    if (!reader.ReadName(bundle->name_, "the bundle name", error)) return refuse();

    std::uint32_t count = 0;
    if (!reader.ReadLittleEndian(count)) {
        TableReader::Truncated(error, "the entry count");
        return refuse();
    }
    if (count > kMaxEntries) {
        error = std::to_string(count) + " entries are more than " + std::to_string(kMaxEntries);
        return refuse();
    }
    // Refusing duplicates makes a name stand for one entry, so Find can stop at the first match.
    std::set<std::string, std::less<>> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string what = "entry " + std::to_string(i + 1) + " of the table";
        Entry entry;
        std::uint8_t kind = 0;
        if (!reader.ReadName(entry.name, "the name of " + what, error)) return refuse();
        // The fixed part of an entry follows its name: one byte of kind, then eight each of offset
        // and size, 17 in all. The order of the reads is the layout of the format.
        if (!reader.ReadLittleEndian(kind) || !reader.ReadLittleEndian(entry.offset) ||
            !reader.ReadLittleEndian(entry.size)) {
            TableReader::Truncated(error, what);
            return refuse();
        }
        if (!KnownKind(kind)) {
            error = "entry '" + entry.name + "' has the unknown kind " + std::to_string(kind);
            return refuse();
        }
        entry.kind = static_cast<EntryKind>(kind);
        if (entry.size > kMaxEntryBytes) {
            error = "entry '" + entry.name + "' has " + std::to_string(entry.size) + " bytes, more than " +
                    std::to_string(kMaxEntryBytes);
            return refuse();
        }
        if (!names.insert(entry.name).second) {
            error = "the name '" + entry.name + "' is in the table twice";
            return refuse();
        }
        bundle->entries_.push_back(std::move(entry));
    }
    // Data lies after the table and inside the file.
    const std::uint64_t tableEnd = reader.position();
    for (const Entry& entry : bundle->entries_) {
        // The offset is compared first so that the subtraction cannot wrap. In a bundle of 100
        // bytes, an entry at 90 may have 10 bytes but not 11.
        if (entry.offset < tableEnd || entry.offset > bundleSize || entry.size > bundleSize - entry.offset) {
            error = "entry '" + entry.name + "' (" + std::to_string(entry.size) + " bytes at " +
                    std::to_string(entry.offset) + ") lies outside the bundle's data (bytes " +
                    std::to_string(tableEnd) + " to " + std::to_string(bundleSize) + ")";
            return refuse();
        }
    }
    return bundle;
}

std::optional<std::size_t> BundleFile::Find(std::string_view entryName) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == entryName) return i;
    }
    return std::nullopt;
}

std::string BundleFile::Describe(std::size_t index) const {
    return "'" + entries_.at(index).name + "' of bundle file '" + file_.string() + "'";
}

// An entry of size zero gives an empty Bytes, which differs from the nullopt of a failure. An
// index out of range throws from at().
std::optional<Bytes> BundleFile::ReadEntry(std::size_t index) const {
    const Entry& entry = entries_.at(index);
    std::string error;
    // The sum cannot overflow, because Open accepted the entry only with offset and size together
    // inside the bundle. Testing offset_ first keeps the subtraction from wrapping.
    const auto fileSize = RegularFileSize(file_, error);
    // The file may have been replaced since it was opened; never read past its end.
    if (fileSize && (offset_ > *fileSize || entry.offset + entry.size > *fileSize - offset_))
        error = "the file is shorter than when it was opened";
    Bytes bytes;
    if (error.empty()) {
        std::ifstream in(file_, std::ios::binary);
        bytes.resize(entry.size);
        in.seekg(static_cast<std::streamoff>(offset_ + entry.offset));
        if (in) in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open, a failed seek and a short read all leave the stream in a failed state, so
        // this one test covers the three.
        if (!in) error = "it cannot be read";
    }
    if (!error.empty()) {
        EngineLog::Error(std::string(kTag) + "cannot read asset " + Describe(index) + ": " + error);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine

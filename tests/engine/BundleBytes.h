#pragma once
// Bundle files written byte by byte as docs/asset-bundles.md lays them out, so
// that the reader is checked against the documented format rather than
// against the project's own writer, and so that tests can break any field.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qxtest {

class BundleBytes {
public:
    struct Entry {
        std::string name;
        std::uint8_t kind;
        std::string data;
    };

    // The kinds' numbers in the file.
    static constexpr std::uint8_t kTemplate = 1, kText = 2, kTypedAsset = 3, kRawBytes = 4, kManifest = 5,
                                  kImage = 6;

    // A well-formed bundle: the data of the entries follows the table in their order.
    static std::string Bundle(const std::string& name, const std::vector<Entry>& entries) {
        std::string table;
        AddName(table, name);
        AddLittleEndian(table, static_cast<std::uint32_t>(entries.size()));
        std::size_t tableSize = 8 + 4 + table.size();
        for (const auto& entry : entries) tableSize += 4 + entry.name.size() + 1 + 8 + 8;
        std::uint64_t offset = tableSize;
        for (const auto& entry : entries) {
            AddName(table, entry.name);
            table.push_back(static_cast<char>(entry.kind));
            AddLittleEndian(table, offset);
            AddLittleEndian(table, static_cast<std::uint64_t>(entry.data.size()));
            offset += entry.data.size();
        }
        std::string out = Header();
        out += table;
        for (const auto& entry : entries) out += entry.data;
        return out;
    }

    // The magic and the format version.
    static std::string Header(std::uint32_t version = 1) {
        std::string out = "QXBUNDLE";
        AddLittleEndian(out, version);
        return out;
    }
    static void AddName(std::string& out, const std::string& name) {
        AddLittleEndian(out, static_cast<std::uint32_t>(name.size()));
        out += name;
    }
    template <typename Unsigned>
    static void AddLittleEndian(std::string& out, Unsigned value) {
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

}  // namespace qxtest

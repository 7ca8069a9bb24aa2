#pragma once
// Reads a UTF-8 file of "key=value=value..." lines into a table of texts.
//
// Each line is trimmed of the white space around it and kept, in file order,
// empty lines included. The trimmed line is split at every "=": the first
// piece is the key, the rest (possibly none) its values; the pieces are not
// trimmed, so "a = b" has the key "a " and the value " b". A key may stand on
// one line only; the empty key too, so a second empty line fails the load.
//
// A failed load (missing or unreadable file, repeated key) is logged as an
// error under "[StringTableReader]" and returned; the reader keeps the lines
// and keys read up to the failing line.

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/tables/TextFileResult.h"

namespace ZendricCore {

class StringTableReader {
public:
    StringTableReader() = default;
    // Loads the file at once; LoadResult() tells how it went.
    explicit StringTableReader(const std::filesystem::path& path);

    // Replaces the content by the file's.
    TextFileResult Load(const std::filesystem::path& path);
    const TextFileResult& LoadResult() const { return loadResult_; }

    // The values of the key; nothing when the key is missing.
    const std::vector<std::string>* Get(std::string_view key) const;
    // The stored lines in file order.
    std::span<const std::string> Lines() const { return lines_; }
    // Empties the lines and the table.
    void Dispose();

private:
    std::vector<std::string> lines_;
    std::map<std::string, std::vector<std::string>, std::less<>> table_;
    TextFileResult loadResult_ = TextFileResult::Success();
};

}  // namespace ZendricCore

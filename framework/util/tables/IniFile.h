#pragma once
// Reads, edits and writes INI-style text: sections, "key=value" entries and
// comment lines.
//
// Reading (Parse):
// - The text is split at every line feed and each line trimmed; empty lines
//   are skipped.
// - A line starting with "//", "#" or ";" is a comment line. It becomes the
//   current comment, and the current comment is not reset after use: every
//   entry after it carries it until the next comment line (lines that follow
//   each other form one comment, joined by line feeds).
// - "[name]" starts or continues the section of that name (the text between
//   the brackets, not trimmed; "[]" is the unnamed section).
// - Any other line must hold "=": the key is the trimmed text before the
//   first "=", the value the trimmed text after it. A key that comes again in
//   its section keeps one entry and takes the later value. There is no
//   quoting or escaping: "#" and ";" inside a value belong to it.
// - A line without "=" stops the reading with "initialize is error : " and
//   the line's 1-based number followed by " 行填写错误, 注释使用 # ; //  数据格式为
//   key=value, 不支持回车"; what was read before it stays.
//
// Writing (ToText): the unnamed section first without a header, then the named
// sections ordered by name, byte by byte (the same on every device), each as
// "[name]" followed by its entries in the order they were first set. An
// entry's comment is written on the line before it unless a reader would
// carry it there anyway (the comment written last is the same). Comment lines
// before a section header are written before it, and comment lines at the end
// of the text stay at the end, so no comment is lost. Lines end with "\n".
// A text read from a file writes back the same sections, entries and comments.
//
// Files are UTF-8; a byte order mark at the start is skipped. Keys and section
// names are compared exactly (case-sensitive, byte by byte).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/util/tables/IniSection.h"
#include "framework/util/tables/TextFileResult.h"

namespace ZendricCore {

class IniFile {
public:
    // The largest file Load reads: 2 GiB less one byte.
    static constexpr std::uintmax_t MaxFileSize = 0x7FFFFFFF;

    IniFile() = default;

    // Replaces the whole content by the text's.
    TextFileResult Parse(std::string_view text);
    // Parse of UTF-8 bytes.
    TextFileResult ParseBytes(std::span<const std::uint8_t> bytes);
    // Parse of the file. A missing file is created empty and reads as an
    // empty file; a file above MaxFileSize is refused. File failures are
    // logged under "[IniFile]".
    TextFileResult Load(const std::filesystem::path& path);
    // Writes ToText to the file in one step (a temporary file renamed over
    // it), so the file holds either its old or its new text, never a part.
    // Failures are logged under "[IniFile]" and returned.
    TextFileResult Save(const std::filesystem::path& path) const;

    const std::map<std::string, IniSection, std::less<>>& Sections() const { return sections_; }
    // The unnamed section, or nothing.
    const IniSection* GetSection() const { return GetSection(""); }
    const IniSection* GetSection(std::string_view name) const;

    // The entry's value; nothing when the section or the key is missing. The
    // empty section name is the unnamed section.
    std::optional<std::string> GetValue(std::string_view key) const { return GetValue("", key); }
    std::optional<std::string> GetValue(std::string_view section, std::string_view key) const;
    const IniEntry* GetEntry(std::string_view key) const { return GetEntry("", key); }
    const IniEntry* GetEntry(std::string_view section, std::string_view key) const;
    bool HasKey(std::string_view key) const { return HasKey("", key); }
    bool HasKey(std::string_view section, std::string_view key) const { return GetEntry(section, key) != nullptr; }

    // Create the section and the entry when missing, then set the value and
    // the comment, each only when given; the three-text form keeps the
    // entry's comment. False, with nothing changed, when a text could not be
    // written back as read (a section name with a line feed; see IniSection).
    bool SetValue(std::string_view key, std::optional<std::string_view> value) { return SetValue("", key, value); }
    bool SetValue(std::string_view section, std::string_view key, std::optional<std::string_view> value) {
        return SetValue(section, key, value, std::nullopt);
    }
    bool SetValue(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                  std::optional<std::string_view> comment);

    // Remove when present, else nothing.
    void RemoveKey(std::string_view key) { RemoveKey("", key); }
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection() { RemoveSection(""); }
    void RemoveSection(std::string_view name);
    // Removes every section and the closing comment.
    void Clear();

    // The comment lines after the last entry or header of the text read.
    const std::string& TrailingComment() const { return trailingComment_; }

    std::string ToText() const;

private:
    IniSection& SectionFor(std::string_view name);

    std::map<std::string, IniSection, std::less<>> sections_;
    std::string trailingComment_;
};

}  // namespace ZendricCore

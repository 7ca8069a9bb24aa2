/*
 * Holds INI text as a map of sections and converts it both ways. Load and ParseBytes strip a byte
 * order mark and hand over to Parse, which empties the object and fills it line by line through
 * SectionFor; Save writes what ToText builds. Parse and ToText mirror each other in how a comment
 * carries on from entry to entry, so a change to one needs the matching change in the other. Edits
 * go through SetValue and the Remove methods and reach the disk only with Save.
 */
#include "framework/util/tables/IniFile.h"

#include <system_error>

#include "engine/io/Files.h"
#include "framework/core/LogUtil.h"
#include "framework/util/tables/TextLines.h"
#include "framework/util/text/StringFormat.h"
#include "framework/util/text/StringUtil.h"

namespace ZendricCore {

namespace {

constexpr std::string_view kParseError = "initialize is error : ";
constexpr std::string_view kLineError = " 行填写错误, 注释使用 # ; //  数据格式为 key=value, 不支持回车";

// Expects a trimmed line. A single "/" is no marker, so "/a=1" is an entry.
bool IsCommentLine(std::string_view line) {
    return line.starts_with("//") || line.starts_with('#') || line.starts_with(';');
}

// Logs the failure and returns the same text to the caller. Parse errors do not pass through here,
// so they are returned without being logged.
TextFileResult FileFailure(std::string_view operation, const std::filesystem::path& path, std::string_view why) {
    std::string error = StringFormat("[IniFile]{0} {1}: {2}", operation, path.string(), why);
    LogUtil::LogError(error);
    return TextFileResult::Failure(std::move(error));
}

void WriteLine(std::string& out, std::string_view line) {
    out.append(line);
    out.push_back('\n');
}

}  // namespace

IniSection& IniFile::SectionFor(std::string_view name) {
    // The map's std::less<> lets find take the view directly; a string is built only for a new
    // section. Map nodes do not move, so the returned reference survives later insertions.
    auto it = sections_.find(name);
    if (it == sections_.end()) it = sections_.emplace(std::string(name), IniSection(std::string(name))).first;
    return it->second;
}

TextFileResult IniFile::Parse(std::string_view text) {
    // Runs before reading, so the text must not be a view into this object's own strings.
    Clear();
    std::string sectionName;  // the unnamed section until a header comes
    std::string currentComment;
    std::string pendingComment;  // comment lines not yet followed by an entry or a header
    size_t lineNumber = 0;
    size_t start = 0;
    // The bound includes text.size() so that the piece after a final line feed counts as an
    // (empty) line; the last piece sets start to size + 1, which ends the loop.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string_view line =
            StringUtil::Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before empty lines are skipped, so an error names the line's place in the whole
        // text.
        ++lineNumber;
        if (line.empty()) continue;
        if (IsCommentLine(line)) {
            // A block grows until an entry or header clears pendingComment; empty lines do not end
            // it. currentComment is only ever replaced, so for "# a", "x=1", "y=2" both entries
            // get "# a".
            if (!pendingComment.empty()) pendingComment += '\n';
            pendingComment += line;
            currentComment = pendingComment;
            continue;
        }
        // Tested before "=", so "[a=b]" is a header. A line matching both ends has at least two
        // characters, so size() - 2 cannot wrap around.
        if (line.starts_with('[') && line.ends_with(']')) {
            sectionName = line.substr(1, line.size() - 2);
            SectionFor(sectionName).AddHeaderComment(pendingComment);
            pendingComment.clear();
            continue;
        }
        const size_t split = line.find('=');
        if (split == std::string_view::npos) {
            // Keeps the comment lines read just before the bad line, which belong to no entry yet,
            // so ToText still writes them.
            trailingComment_ = pendingComment;
            // The qualified name is needed because the member ToText would hide the free function
            // here.
            return TextFileResult::Failure(StringUtil::Concat(kParseError, ZendricCore::ToText(lineNumber), kLineError));
        }
        SectionFor(sectionName)
            .Set(StringUtil::Trim(line.substr(0, split)), StringUtil::Trim(line.substr(split + 1)), currentComment);
        pendingComment.clear();
    }
    trailingComment_ = pendingComment;
    return TextFileResult::Success();
}

TextFileResult IniFile::ParseBytes(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The mark is dropped here because Parse does not look for one.
    return Parse(TextLines::WithoutByteOrderMark(text));
}

TextFileResult IniFile::Load(const std::filesystem::path& path) {
    // Comes first, so a failed Load leaves the object empty rather than holding the previous
    // content.
    Clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // exists also returns false when the check itself fails. Without this test such a path
        // would count as missing and be written over with an empty file.
        if (error) return FileFailure("Load", path, error.message());
        if (!engine::Files::WriteAtomic(path, std::string_view())) return FileFailure("Load", path, "cannot create it");
        return TextFileResult::Success();
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return FileFailure("Load", path, error.message());
    if (size > MaxFileSize) return FileFailure("Load", path, "refused: larger than 2 GiB");
    const auto text = engine::Files::ReadText(path);
    if (!text) return FileFailure("Load", path, "cannot read it");
    return Parse(TextLines::WithoutByteOrderMark(*text));
}

TextFileResult IniFile::Save(const std::filesystem::path& path) const {
    if (!engine::Files::WriteAtomic(path, ToText())) return FileFailure("Save", path, "cannot write it");
    return TextFileResult::Success();
}

// The pointer refers into the map and is valid until that section is removed or the content is
// cleared or read anew.
const IniSection* IniFile::GetSection(std::string_view name) const {
    const auto it = sections_.find(name);
    return it == sections_.end() ? nullptr : &it->second;
}

std::optional<std::string> IniFile::GetValue(std::string_view section, std::string_view key) const {
    const IniEntry* entry = GetEntry(section, key);
    if (!entry) return std::nullopt;
    // Returns a copy. A key with an empty value gives an empty string, which differs from the
    // nothing of a missing key.
    return entry->Value;
}

const IniEntry* IniFile::GetEntry(std::string_view section, std::string_view key) const {
    const IniSection* s = GetSection(section);
    return s ? s->Get(key) : nullptr;
}

bool IniFile::SetValue(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                       std::optional<std::string_view> comment) {
    // A line feed would split the "[name]" header over two lines when read back.
    if (section.find('\n') != std::string_view::npos) return false;
    const bool existed = sections_.find(section) != sections_.end();
    if (SectionFor(section).Set(key, value, comment)) return true;
    // SectionFor has already created the section when Set refuses, so a new one is taken out again
    // to leave nothing changed.
    if (!existed) sections_.erase(sections_.find(section));
    return false;
}

void IniFile::RemoveKey(std::string_view section, std::string_view key) {
    const auto it = sections_.find(section);
    // The section stays even when its last key goes, so ToText still writes its header.
    if (it != sections_.end()) it->second.Remove(key);
}

void IniFile::RemoveSection(std::string_view name) {
    const auto it = sections_.find(name);
    // Erasing the end iterator is undefined, hence the test.
    if (it != sections_.end()) sections_.erase(it);
}

void IniFile::Clear() {
    sections_.clear();
    trailingComment_.clear();
}

std::string IniFile::ToText() const {
    std::string out;
    // The comment a reader carries at this point of the text.
    std::string_view carried;
    auto writeComment = [&](std::string_view comment) {
        if (comment.empty() || comment == carried) return;
        WriteLine(out, comment);
        carried = comment;
    };
    // The map orders names byte by byte, so the unnamed section ("") comes first.
    for (const auto& [name, section] : sections_) {
        // Written even when equal to carried, because Parse gives a header only the comment lines
        // directly pending before it, not the carried comment.
        if (!section.HeaderComment().empty()) {
            WriteLine(out, section.HeaderComment());
            carried = section.HeaderComment();
        }
        if (!name.empty()) WriteLine(out, StringFormat("[{0}]", name));
        for (const auto& [key, entry] : section.Entries()) {
            writeComment(entry.Comment);
            WriteLine(out, StringFormat("{0}={1}", key, entry.Value));
        }
    }
    if (!trailingComment_.empty()) WriteLine(out, trailingComment_);
    return out;
}

}  // namespace ZendricCore

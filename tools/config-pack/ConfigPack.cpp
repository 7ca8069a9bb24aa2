/*
 * Turns a folder of JSON tables into one enciphered text and writes it to a file. Control runs
 * inward from WritePackedFile to PackFolder to BuildRoot, which lists the sources and reads each
 * in turn. The first failure at any level fills the shared error string and ends the pack. Nothing
 * is written until the whole text is in memory.
 */
#include "tools/config-pack/ConfigPack.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/json/JsonValue.h"

namespace ProjectTools::ConfigPack {

namespace {

namespace fs = std::filesystem;
using ZendricCore::JsonKindName;
using ZendricCore::JsonValue;

// The sources of the folder, sorted by file name.
std::optional<std::vector<fs::path>> ListSources(const fs::path& folder, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> sources;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) sources.push_back(it->path());
    }
    if (ec) {
        error = folder.string() + ": cannot list the folder: " + ec.message();
        return std::nullopt;
    }
    // Directory iteration has no fixed order, so without this sort the same folder could give a
    // different member order in the root.
    std::sort(sources.begin(), sources.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return sources;
}

// Binary mode keeps the bytes as stored. An empty file gives an empty string rather than nothing,
// so it is the JSON parser that judges it.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// The rows of one source; nothing, with the error naming the file, when it is
// not an array of objects.
std::optional<JsonValue> ReadRows(const fs::path& file, std::string& error) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::string parseError;
    std::optional<JsonValue> rows = JsonValue::Parse(*text, &parseError);
    if (!rows) {
        error = file.string() + ": not JSON: " + parseError;
        return std::nullopt;
    }
    if (!rows->IsArray()) {
        error = file.string() + ": expected an array of row objects, got " + JsonKindName(rows->kind());
        return std::nullopt;
    }
    // Rows are counted from 0 in the error: [{}, 5] is refused for row 1. An empty array passes
    // and gives a table without rows.
    for (size_t i = 0; i < rows->size(); ++i) {
        const auto row = (*rows)[i];
        if (!row.IsObject()) {
            error = file.string() + ": row " + std::to_string(i) + " is " + JsonKindName(row.kind()) +
                    ", not an object";
            return std::nullopt;
        }
    }
    return rows;
}

}  // namespace

// The file name without its extension becomes the member name, so Item.json fills "Item". A folder
// without sources is no error and gives a root without members.
std::optional<std::string> BuildRoot(const fs::path& sourceFolder, std::string& error) {
    const std::optional<std::vector<fs::path>> sources = ListSources(sourceFolder, error);
    if (!sources) return std::nullopt;
    JsonValue root = JsonValue::Object();
    for (const fs::path& file : *sources) {
        std::optional<JsonValue> rows = ReadRows(file, error);
        if (!rows) return std::nullopt;
        root.slot().Add(file.stem().string()).SetValue(std::move(*rows));
    }
    return root.Dump();
}

// The command-line tool sets the application key and IV through AppStrings before it gets here.
std::optional<std::string> PackFolder(const fs::path& sourceFolder, std::string& error) {
    const std::optional<std::string> json = BuildRoot(sourceFolder, error);
    if (!json) return std::nullopt;
    std::optional<std::string> packed = ZendricCore::JsonEncryptUtil::EncryptText({}, *json, {});
    if (!packed) error = sourceFolder.string() + ": the cipher refused the configuration root";
    return packed;
}

bool WritePackedFile(const fs::path& sourceFolder, const fs::path& output, std::string& error) {
    const std::optional<std::string> packed = PackFolder(sourceFolder, error);
    if (!packed) return false;
    std::error_code ec;
    if (output.has_parent_path()) fs::create_directories(output.parent_path(), ec);
    // The temporary file lies in the output's own folder, so the rename below stays within one
    // file system.
    const fs::path temp = output.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << *packed;
        // Flushing here brings out a write error while the earlier output is still untouched. The
        // enclosing block then closes the stream before the rename.
        if (!out.flush()) {
            error = temp.string() + ": cannot be written";
            return false;
        }
    }
    fs::rename(temp, output, ec);
    if (ec) {
        fs::remove(temp, ec);
        error = output.string() + ": cannot be replaced";
        return false;
    }
    return true;
}

}  // namespace ProjectTools::ConfigPack

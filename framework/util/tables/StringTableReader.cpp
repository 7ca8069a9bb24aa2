#include "framework/util/tables/StringTableReader.h"

#include "engine/io/Files.h"
#include "framework/core/LogUtil.h"
#include "framework/util/tables/TextLines.h"
#include "framework/util/text/StringFormat.h"
#include "framework/util/text/StringUtil.h"

namespace ZendricCore {

namespace {

TextFileResult Fail(const std::filesystem::path& path, std::string_view why) {
    std::string error = StringFormat("[StringTableReader]Load {0}: {1}", path.string(), why);
    LogUtil::LogError(error);
    return TextFileResult::Failure(std::move(error));
}

}  // namespace

StringTableReader::StringTableReader(const std::filesystem::path& path) { Load(path); }

TextFileResult StringTableReader::Load(const std::filesystem::path& path) {
    Dispose();
    const auto text = engine::Files::ReadText(path);
    if (!text) {
        loadResult_ = Fail(path, engine::Files::Exists(path) ? "the file cannot be read" : "no such file");
        return loadResult_;
    }
    size_t lineNumber = 0;
    for (const std::string_view rawLine : TextLines::ReaderLines(TextLines::WithoutByteOrderMark(*text))) {
        ++lineNumber;
        const std::string_view line = StringUtil::Trim(rawLine);
        lines_.emplace_back(line);
        const size_t split = line.find('=');
        const std::string_view key = line.substr(0, split);
        std::vector<std::string> values;
        for (size_t start = split; start != std::string_view::npos;) {
            const size_t next = line.find('=', start + 1);
            values.emplace_back(line.substr(start + 1, next == std::string_view::npos ? std::string_view::npos
                                                                                        : next - start - 1));
            start = next;
        }
        if (!table_.emplace(std::string(key), std::move(values)).second) {
            loadResult_ = Fail(path, StringFormat("the key \"{0}\" of line {1} comes twice", key, lineNumber));
            return loadResult_;
        }
    }
    loadResult_ = TextFileResult::Success();
    return loadResult_;
}

const std::vector<std::string>* StringTableReader::Get(std::string_view key) const {
    const auto it = table_.find(key);
    return it == table_.end() ? nullptr : &it->second;
}

void StringTableReader::Dispose() {
    lines_.clear();
    lines_.shrink_to_fit();
    table_.clear();
}

}  // namespace ZendricCore

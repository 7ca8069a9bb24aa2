#include "tools/game-server/ContentAnswer.h"

#include <fstream>
#include <optional>
#include <system_error>

#include "engine/io/Files.h"

namespace ProjectTools {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResolveTag = "[GameServer]";
// Enough for any real path; a longer one is shown cut, with its length.
constexpr size_t kShownPathChars = 200;

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::string Shown(std::string_view path) {
    std::string shown;
    for (const char ch : path.substr(0, kShownPathChars)) {
        const auto byte = static_cast<unsigned char>(ch);
        shown += byte < 0x20 || byte == 0x7f ? '?' : ch;
    }
    if (path.size() > kShownPathChars) shown += "... (" + std::to_string(path.size()) + " bytes)";
    return shown;
}

// The whole file, or nothing when it is no regular file or is larger than the cap.
std::optional<std::string> ReadCapped(const fs::path& file, uint64_t maxBytes, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    if (size > maxBytes) {
        why = "the file has " + std::to_string(size) + " bytes, more than the cap of " +
              std::to_string(maxBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data(static_cast<size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (static_cast<uintmax_t>(in.gcount()) != size) return std::nullopt;
    // A file that grew since its size was taken is served as it was then.
    return data;
}

ContentAnswer Status(int status, std::string body, std::string shownPath, std::string refusal = {}) {
    ContentAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.bytesSent = answer.body.size();
    answer.shownPath = std::move(shownPath);
    answer.refusal = std::move(refusal);
    return answer;
}

}  // namespace

bool ContentAnswer::IsContentTarget(std::string_view target) {
    return target.substr(0, target.find('?')).starts_with(kPathPrefix);
}

ContentAnswer AnswerContent(std::string_view target, const fs::path& contentFolder,
                            const ContentSwitches& switches, uint64_t maxFileBytes) {
    if (!ContentAnswer::IsContentTarget(target)) return Status(404, "not found", {});
    const std::string_view raw = target.substr(0, target.find('?')).substr(ContentAnswer::kPathPrefix.size());
    const std::optional<std::string> decoded = PercentDecoded(raw);
    if (!decoded) return Status(404, "not found", Shown(raw), "a broken percent escape");
    const std::string shown = Shown(*decoded);
    if (decoded->find('\\') != std::string::npos) return Status(404, "not found", shown, "a backslash");
    if (!engine::Files::StaysInside(*decoded))
        return Status(404, "not found", shown, "no relative name inside the tree");

    const fs::path tree = contentFolder / (switches.tree == ContentTree::Newer ? "newer" : "current");
    const fs::path file = engine::Files::Resolve(tree, *decoded, kResolveTag);
    if (file.empty()) return Status(404, "not found", shown, "it leads out of the tree");
    const std::string path = fs::path(*decoded).lexically_normal().generic_string();

    if (switches.Hits(ContentFault::ErrorStatus, path)) return Status(500, "server error", shown);
    if (switches.Hits(ContentFault::MissingFile, path)) return Status(404, "not found", shown);
    std::string tooLarge;
    std::optional<std::string> data = ReadCapped(file, maxFileBytes, tooLarge);
    if (!data) return Status(404, "not found", shown, tooLarge);

    ContentAnswer answer = Status(200, std::move(*data), shown);
    if (switches.Hits(ContentFault::WrongHash, path)) {
        // An empty file has no byte to change; it gets one, which no list hashes as empty.
        if (answer.body.empty()) {
            answer.body = "\xff";
        } else {
            answer.body[answer.body.size() / 2] ^= static_cast<char>(0xff);
        }
        answer.bytesSent = answer.body.size();
    }
    if (switches.Hits(ContentFault::TruncatedBody, path)) answer.bytesSent = answer.body.size() / 2;
    if (switches.Hits(ContentFault::SlowBody, path)) answer.pace = ContentAnswer::Pace::InPieces;
    return answer;
}

}  // namespace ProjectTools

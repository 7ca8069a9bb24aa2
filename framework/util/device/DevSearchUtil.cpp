#include "framework/util/device/DevSearchUtil.h"

#include "engine/scene/Host.h"
#include "framework/util/device/DebugUtil.h"

namespace ZendricCore::DevSearchUtil {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void OpenUrl(std::string url) {
    if (engine::Host* host = engine::Host::TryCurrent()) host->OpenURL(std::move(url));
}

}  // namespace

std::string EscapeQuery(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

void OpenJsonText(const std::string& json) {
    DebugUtil::CopyToClipboard(json);
    OpenUrl(JsonViewerUrl);
}

void SearchError(const std::exception& error) { SearchErrorMessage(error.what()); }

void SearchErrorMessage(std::string_view message) {
    const std::string query = EscapeQuery(message);
    for (const auto& address : ErrorSearchUrls) OpenUrl(address + query);
}

}  // namespace ZendricCore::DevSearchUtil

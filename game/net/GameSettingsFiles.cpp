#include "game/net/GameSettingsFiles.h"

#include <cctype>
#include <optional>

#include "framework/core/AppSetting.h"
#include "framework/util/crypto/Md5Util.h"

namespace ProjectApp::GameSettingsFiles {

using ZendricCore::AppSetting;

namespace {

constexpr size_t kMaxNameLength = 128;
constexpr size_t kDigestLength = 32;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (const char ch : name) {
        const bool allowed =
            std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '_' || ch == '-';
        if (!allowed) return false;
    }
    return true;
}

bool IsContentDigest(std::string_view hash) {
    if (hash.size() != kDigestLength) return false;
    for (const char ch : hash) {
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    }
    return true;
}

bool MatchesDigest(std::string_view content, std::string_view hash) {
    if (!IsContentDigest(hash)) return false;
    const std::optional<std::string> digest = ZendricCore::Md5Util::GetMD5(content);
    return digest && SameIgnoringCase(*digest, hash);
}

void PointLoaderAt(const std::string& name, const std::string& key) {
    AppSetting::ClientConfigServerVersion = name;
    AppSetting::ClientConfigName = name;
    AppSetting::ClientConfigKey = key;
}

void PointLoaderAtBuiltIn() {
    AppSetting::ClientConfigServerVersion.clear();
    AppSetting::ClientConfigName.clear();
    AppSetting::ClientConfigKey.clear();
}

}  // namespace ProjectApp::GameSettingsFiles

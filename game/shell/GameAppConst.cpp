/*
 * Settles the deployment settings once and hands them out by reference. The first accessor call
 * builds one shared Settings through Load, which starts from the built-in defaults and replaces a
 * field only when its environment variable passes the check for that field. Reload assigns a fresh
 * Load into the same object, so a variable that has since been unset falls back to its default,
 * and references obtained earlier then show the new values.
 */
#include "game/shell/GameAppConst.h"

#include <cstdlib>
#include <optional>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

namespace {

constexpr const char* kDefaultKey = "Qx7fR2mL9pT4vW1z";
constexpr const char* kDefaultIv = "b8N3kJ6hD0sY5gC2";
constexpr const char* kDefaultDomain = "game.quorlantix.example";

struct Settings {
    std::string key = kDefaultKey;
    std::string iv = kDefaultIv;
    std::string domain = kDefaultDomain;
    std::vector<std::string> urls;
    std::string contentUrl;
};

// An unset variable and an empty one both give nullopt, so callers never see an empty string; the
// back() call on the content address relies on that.
std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

// The length is counted in bytes. Fifteen letters and a space pass, while a tab or any byte of a
// multi-byte UTF-8 character fails.
bool IsCipherText(const std::string& s) {
    if (s.size() != 16) return false;
    for (unsigned char c : s) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return true;
}

Settings Load() {
    Settings s;
    for (const char* host : {"ws1", "ws2", "ws3"}) {
        // These addresses use the built-in domain; QX_SERVER_DOMAIN changes ServerDomain() alone.
        s.urls.push_back(std::string("wss://") + host + "." + kDefaultDomain + "/quorlantix/");
    }
    // The values themselves are never logged: only whether they were taken.
    if (auto key = Env("QX_AES_KEY")) {
        if (IsCipherText(*key)) {
            s.key = *key;
        } else {
            ZendricCore::LogUtil::LogError("[GameAppConst]QX_AES_KEY must be 16 printable ASCII characters; the built-in key is used");
        }
    }
    if (auto iv = Env("QX_AES_IV")) {
        if (IsCipherText(*iv)) {
            s.iv = *iv;
        } else {
            ZendricCore::LogUtil::LogError("[GameAppConst]QX_AES_IV must be 16 printable ASCII characters; the built-in IV is used");
        }
    }
    if (auto domain = Env("QX_SERVER_DOMAIN")) s.domain = *domain;
    if (auto content = Env("QX_CONTENT_URL")) {
        // Content is code-like: it is taken over a verified secure road only.
        if (content->starts_with("https://") && content->back() == '/') {
            s.contentUrl = *content;
        } else {
            ZendricCore::LogUtil::LogError(
                "[GameAppConst]QX_CONTENT_URL must be an https:// address ending in \"/\"; content updates stay off");
        }
    }
    if (auto urls = Env("QX_SERVER_URLS")) {
        std::vector<std::string> list;
        size_t start = 0;
        // The bound includes size() so that a trailing comma ends on an empty last piece, which
        // substr allows at that position. "a,,b" gives pieces at 0, 2 and 3: "a", an empty one
        // that is dropped, and "b". Spaces are not trimmed.
        while (start <= urls->size()) {
            const size_t comma = urls->find(',', start);
            std::string part = urls->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!part.empty()) list.push_back(part);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // A value of commas alone yields no entries and leaves the default list in place.
        if (!list.empty()) s.urls = std::move(list);
    }
    return s;
}

Settings& Current() {
    static Settings s = Load();
    return s;
}

}  // namespace

const std::string& GameAppConst::AesKey() { return Current().key; }
const std::string& GameAppConst::AesIv() { return Current().iv; }
const std::vector<std::string>& GameAppConst::ServerUrls() { return Current().urls; }
const std::string& GameAppConst::ServerDomain() { return Current().domain; }
const std::string& GameAppConst::ContentUrl() { return Current().contentUrl; }
void GameAppConst::Reload() { Current() = Load(); }

}  // namespace ProjectApp

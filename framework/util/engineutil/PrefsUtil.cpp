#include "framework/util/engineutil/PrefsUtil.h"

#include <array>
#include <cctype>

#include "engine/scene/Host.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/LogUtil.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

namespace {

// The store of the running host; null (logged) when none runs, so that a
// read gives its default and a write is dropped instead of stopping the process.
engine::KeyValueStore* Store(const char* operation) {
    engine::Host* host = engine::Host::TryCurrent();
    if (!host) {
        LogUtil::LogErrorFormat("[PrefsUtil {0}]No engine host is running", operation);
        return nullptr;
    }
    return &host->store();
}

bool ContainsIgnoreCase(std::string_view text, std::string_view needle) {
    if (needle.size() > text.size()) return false;
    for (size_t i = 0; i + needle.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() &&
               std::tolower(static_cast<unsigned char>(text[i + k])) == static_cast<unsigned char>(needle[k])) {
            ++k;
        }
        if (k == needle.size()) return true;
    }
    return false;
}

// Characters of a UTF-8 text (bytes that do not continue a character).
size_t CharCount(std::string_view text) {
    size_t n = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

template <typename V>
void LogValue(const char* format, const std::string& key, const V& value) {
    if (!LogUtil::IsEnableLog()) return;
    LogUtil::LogFormat(format, key, PrefsUtil::LogText(key, ToText(value)));
}

}  // namespace

bool PrefsUtil::IsSensitiveKey(std::string_view key) {
    // Lower case; matched anywhere in the key, whatever its case. Broad on
    // purpose: a harmless value masked costs less than a secret in a log file.
    static constexpr std::array<std::string_view, 14> kNeedles = {
        "uid",    "token",   "password", "secret",  "email", "mail", "phone",
        "mobile", "paypal",  "account",  "cache",   "session", "idfa", "aid",
    };
    for (const std::string_view needle : kNeedles) {
        if (ContainsIgnoreCase(key, needle)) return true;
    }
    return false;
}

std::string PrefsUtil::LogText(std::string_view key, std::string_view value) {
    if (!IsSensitiveKey(key)) return std::string(value);
    return StringFormat("*** ({0} chars)", CharCount(value));
}

void PrefsUtil::WriteInt(const std::string& key, int32_t value) {
    if (auto* store = Store("WriteInt")) store->SetInt(key, value);
    LogValue("[PrefsUtil WriteInt]Key: {0}\n{1}", key, value);
}

void PrefsUtil::WriteFloat(const std::string& key, float value) {
    if (auto* store = Store("WriteFloat")) store->SetFloat(key, value);
    LogValue("[PrefsUtil WriteFloat]Key: {0}\n{1}", key, value);
}

void PrefsUtil::WriteBool(const std::string& key, bool value) {
    if (auto* store = Store("WriteBool")) store->SetInt(key, value ? 1 : 2);
    LogValue("[PrefsUtil WriteBool]Key: {0}\n{1}", key, value);
}

void PrefsUtil::WriteString(const std::string& key, const std::string& value) {
    if (auto* store = Store("WriteString")) store->SetString(key, value);
    LogValue("[PrefsUtil WriteString]Key: {0}\n{1}", key, value);
}

void PrefsUtil::StoreJson(const std::string& key, const std::string& json) {
    if (auto* store = Store("WriteObject")) store->SetString(key, json);
    LogValue("[PrefsUtil WriteObject]Key: {0}\n{1}", key, json);
}

int32_t PrefsUtil::ReadInt(const std::string& key, int32_t defaultValue) {
    auto* store = Store("ReadInt");
    const int32_t value = store ? store->GetInt(key, defaultValue) : defaultValue;
    LogValue("[PrefsUtil ReadInt]Key: {0}\n{1}", key, value);
    return value;
}

float PrefsUtil::ReadFloat(const std::string& key, float defaultValue) {
    auto* store = Store("ReadFloat");
    const float value = store ? store->GetFloat(key, defaultValue) : defaultValue;
    LogValue("[PrefsUtil ReadFloat]Key: {0}\n{1}", key, value);
    return value;
}

bool PrefsUtil::ReadBool(const std::string& key, bool defaultValue) {
    auto* store = Store("ReadBool");
    if (!store || !store->HasKey(key)) return defaultValue;
    const bool value = store->GetInt(key, 0) == 1;
    LogValue("[PrefsUtil ReadBool]Key: {0}\n{1}", key, value);
    return value;
}

std::string PrefsUtil::ReadString(const std::string& key) {
    auto* store = Store("ReadString");
    std::string value = store ? store->GetString(key) : std::string();
    LogValue("[PrefsUtil ReadString]Key: {0}\n{1}", key, value);
    return value;
}

std::optional<std::string> PrefsUtil::LoadJson(const std::string& key) {
    auto* store = Store("ReadObject");
    if (!store) return std::nullopt;
    if (!store->HasKey(key)) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Not Has Key", key);
        return std::nullopt;
    }
    std::string text = store->GetString(key);
    if (text.empty()) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Data Is Null", key);
        return std::nullopt;
    }
    LogValue("[PrefsUtil ReadObject]Key: {0}\n{1}", key, text);
    return text;
}

void PrefsUtil::LogParseError(const std::string& key, const std::string& error) {
    LogUtil::LogErrorFormat("[PrefsUtil ReadObject]Key: {0}, Parse Error: {1}", key, error);
}

bool PrefsUtil::HasKey(const std::string& key) {
    auto* store = Store("HasKey");
    return store && store->HasKey(key);
}

void PrefsUtil::DeleteKey(const std::string& key) {
    if (auto* store = Store("DeleteKey")) store->DeleteKey(key);
}

void PrefsUtil::DeleteAll() {
    if (auto* store = Store("DeleteAll")) store->DeleteAll();
}

}  // namespace ZendricCore

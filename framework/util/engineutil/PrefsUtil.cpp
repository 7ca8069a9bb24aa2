/*
 * Reads and writes typed values in the running host's key-value store and logs them with secret or
 * personal parts masked. The operations get the store through Store and carry on without it when
 * it is null. Values to be logged go through LogValue, which masks the key with LogKey and the
 * value with LogText. LogText combines three tests: sensitive words in the key, an account id in
 * the key, and the look of the value itself. Objects travel as JSON texts: the header's templates
 * convert them, and StoreJson and LoadJson move the text.
 */
#include "framework/util/engineutil/PrefsUtil.h"

#include <array>
#include <cctype>
#include <vector>

#include "engine/scene/Host.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/LoginSession.h"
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

// Only the text is lowered, so the needle must already be in lower case. An empty needle matches
// every text.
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
        // Continuation bytes have the bit form 10xxxxxx, so the mask leaves exactly 0x80 for them.
        // A two-byte letter such as "é" therefore counts once, by its lead byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// The '_'-separated words of a key.
std::vector<std::string_view> KeyWords(std::string_view key) {
    // Empty words are kept, which lets LogKey rebuild the key exactly: "A__b" gives "A", "" and
    // "b", and an empty key gives one empty word. The words are views into the key and must not
    // outlive its text.
    std::vector<std::string_view> words;
    size_t start = 0;
    while (true) {
        const size_t end = key.find('_', start);
        words.push_back(key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return words;
        start = end + 1;
    }
}

// Whether a key word is an account id: the logged-in account's uid, or the
// last word of a model's save key ("M_<model>_<uid>"), which carries the uid
// of whichever account saved it.
bool IsAccountWord(std::string_view key, const std::vector<std::string_view>& words, size_t index) {
    // A key such as "M_Bag_" ends in an empty word, which holds no id to mask.
    if (words[index].empty()) return false;
    if (const LoginAccount* account = LoginSession::Account();
        account && !account->uid.empty() && words[index] == account->uid) {
        return true;
    }
    // This rule needs no login. "M_Bag_42" has three words, so the one at index 2, "42", counts as
    // an id; "M_Bag" has only two, so "Bag" stays readable.
    return key.starts_with("M_") && words.size() >= 3 && index == words.size() - 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// An e-mail address somewhere in the text: a word, '@', a domain with a dot.
bool HoldsEmail(std::string_view text) {
    for (size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        // The test for position 0 must come first, as it keeps text[at - 1] inside the text.
        if (at == 0 || !(IsAlpha(text[at - 1]) || IsDigit(text[at - 1]))) continue;
        const size_t end = text.find_first_of(" \t\",;<>", at);
        const std::string_view domain = text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        const size_t dot = domain.find('.');
        if (dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size()) return true;
    }
    return false;
}

// A telephone number: 7 to 15 digits with only '+', spaces, dashes, dots and
// brackets between them.
bool IsPhoneNumber(std::string_view text) {
    size_t digits = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c != '+' && c != ' ' && c != '-' && c != '.' && c != '(' && c != ')') {
            return false;
        }
    }
    // At least one separator is required, so that a plain integer is not taken for a telephone
    // number: "555-1234" matches with seven digits and a dash, "1234567" does not.
    return digits >= 7 && digits <= 15 && text.find_first_of(" -.()+") != std::string_view::npos;
}

// An opaque credential: one long word of letters, digits and token signs that
// mixes letters and digits.
bool IsTokenLike(std::string_view text) {
    if (text.size() < 20) return false;
    bool letter = false, digit = false;
    for (const char c : text) {
        if (IsAlpha(c)) {
            letter = true;
        } else if (IsDigit(c)) {
            digit = true;
        } else if (c != '-' && c != '_' && c != '.' && c != '=' && c != '+' && c != '/') {
            return false;
        }
    }
    // Both kinds are needed, so a long identifier made of letters alone, or a long run of digits,
    // is not treated as a credential.
    return letter && digit;
}

// A JSON text with a member whose name marks a secret or personal value.
bool HoldsSensitiveMember(std::string_view text) {
    if (text.empty() || (text.front() != '{' && text.front() != '[')) return false;
    // Walks the quoted strings one pair of quotes at a time. A string followed by ':' is taken as
    // a member name: in {"uid":"7"} that is "uid", while "7" is followed by '}' and skipped.
    // Nesting is not tracked, so names inside inner objects are tested as well.
    for (size_t open = text.find('"'); open != std::string_view::npos;) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos) return false;
        const size_t next = text.find_first_not_of(" \t\r\n", close + 1);
        if (next != std::string_view::npos && text[next] == ':' &&
            PrefsUtil::IsSensitiveKey(text.substr(open + 1, close - open - 1))) {
            return true;
        }
        open = text.find('"', close + 1);
    }
    return false;
}

template <typename V>
void LogValue(const char* format, const std::string& key, const V& value) {
    // Tested first so that a disabled log costs neither the text conversion nor the scans of key
    // and value.
    if (!LogUtil::IsEnableLog()) return;
    // The value becomes text before masking, so numbers and booleans pass through the same tests
    // as strings.
    LogUtil::LogFormat(format, PrefsUtil::LogKey(key), PrefsUtil::LogText(key, ToText(value)));
}

}  // namespace

bool PrefsUtil::IsSensitiveKey(std::string_view key) {
    // Lower case; matched anywhere in the key, whatever its case. Broad on
    // purpose: a harmless value masked costs less than a secret in a log file.
    // "friends" holds other players' uids without naming them so.
    static constexpr std::array<std::string_view, 15> kNeedles = {
        "uid",    "token",   "password", "secret",  "email", "mail", "phone",
        "mobile", "paypal",  "account",  "cache",   "session", "idfa", "aid", "friends",
    };
    for (const std::string_view needle : kNeedles) {
        // The match ignores word borders, so a key such as "Intro_GuideStep" is sensitive too:
        // "Guide" contains "uid".
        if (ContainsIgnoreCase(key, needle)) return true;
    }
    return false;
}

// Uses the same word test as LogKey, so whenever an id is masked in a logged key, LogText masks
// the value as well. Keep the two on one test.
bool PrefsUtil::HoldsAccountId(std::string_view key) {
    const std::vector<std::string_view> words = KeyWords(key);
    for (size_t i = 0; i < words.size(); ++i) {
        if (IsAccountWord(key, words, i)) return true;
    }
    return false;
}

bool PrefsUtil::IsPersonalValue(std::string_view value) {
    return HoldsEmail(value) || IsPhoneNumber(value) || IsTokenLike(value) || HoldsSensitiveMember(value);
}

std::string PrefsUtil::LogKey(std::string_view key) {
    const std::vector<std::string_view> words = KeyWords(key);
    std::string out;
    out.reserve(key.size());
    for (size_t i = 0; i < words.size(); ++i) {
        // Putting the separators back keeps the key's layout: "M_Bag_42" is logged as "M_Bag_***".
        if (i > 0) out += '_';
        out += IsAccountWord(key, words, i) ? std::string_view("***") : words[i];
    }
    return out;
}

std::string PrefsUtil::LogText(std::string_view key, std::string_view value) {
    // One positive test is enough to mask. The length stays visible, so an empty value under a
    // sensitive key is logged as "*** (0 chars)".
    if (!IsSensitiveKey(key) && !HoldsAccountId(key) && !IsPersonalValue(value)) return std::string(value);
    return StringFormat("*** ({0} chars)", CharCount(value));
}

// Without a host, Store logs its error and nothing is stored, yet the value line still follows.
// That line shows what the caller asked for and does not prove that it was stored; the other
// writes work the same way.
void PrefsUtil::WriteInt(const std::string& key, int32_t value) {
    if (auto* store = Store("WriteInt")) store->SetInt(key, value);
    LogValue("[PrefsUtil WriteInt]Key: {0}\n{1}", key, value);
}

void PrefsUtil::WriteFloat(const std::string& key, float value) {
    if (auto* store = Store("WriteFloat")) store->SetFloat(key, value);
    LogValue("[PrefsUtil WriteFloat]Key: {0}\n{1}", key, value);
}

void PrefsUtil::WriteBool(const std::string& key, bool value) {
    // False is written as 2, so a stored 0 does not come from here. ReadBool must keep to the same
    // coding.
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
    // The value logged and returned may be the default, and the log line does not tell the two
    // apart.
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
    // The key is looked up separately because the 0 passed to GetInt below would turn a missing
    // key into false even when the caller's default is true.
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

// First half of ReadObject, which parses only when a text comes back. With no host, the error line
// from Store is the only one.
std::optional<std::string> PrefsUtil::LoadJson(const std::string& key) {
    auto* store = Store("ReadObject");
    if (!store) return std::nullopt;
    if (!store->HasKey(key)) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Not Has Key", LogKey(key));
        return std::nullopt;
    }
    std::string text = store->GetString(key);
    // Stopping here keeps an empty text away from the parser, so it is logged as missing data and
    // not as a parse error.
    if (text.empty()) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Data Is Null", LogKey(key));
        return std::nullopt;
    }
    LogValue("[PrefsUtil ReadObject]Key: {0}\n{1}", key, text);
    return text;
}

// ReadObject calls this only when parsing gave no object and left an error text; a result that is
// empty without an error is not reported.
void PrefsUtil::LogParseError(const std::string& key, const std::string& error) {
    LogUtil::LogErrorFormat("[PrefsUtil ReadObject]Key: {0}, Parse Error: {1}", LogKey(key), error);
}

bool PrefsUtil::HasKey(const std::string& key) {
    auto* store = Store("HasKey");
    // Without a host the answer is false, the same as for a missing key.
    return store && store->HasKey(key);
}

void PrefsUtil::DeleteKey(const std::string& key) {
    if (auto* store = Store("DeleteKey")) store->DeleteKey(key);
}

void PrefsUtil::DeleteAll() {
    if (auto* store = Store("DeleteAll")) store->DeleteAll();
}

}  // namespace ZendricCore

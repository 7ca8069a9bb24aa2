#pragma once
// The one road to the engine's persistent key-value store. Adds booleans (1
// true, 2 false) and whole objects (compact JSON texts) to the store's
// integers, floats and texts, gives every read a default, and writes an info
// line for every typed read and write. Values that are, or may be, secret or
// personal are logged as "*** (N chars)" instead of in the clear: those under
// keys that name such data or hold an account id, and texts that look like an
// e-mail address, a telephone number, a credential or a JSON record with such
// a member. An account id in a key is logged as "***".
//
// Keys are "<OwningClass>_<field>" by convention; nothing is prefixed here.
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/json/JsonUtil.h"

namespace ZendricCore {

class PrefsUtil {
public:
    static void WriteInt(const std::string& key, int32_t value);
    static void WriteFloat(const std::string& key, float value);
    // Stored as the integer 1 for true and 2 for false.
    static void WriteBool(const std::string& key, bool value);
    static void WriteString(const std::string& key, const std::string& value);
    // Stores the object's compact JSON; an empty pointer or optional stores "null".
    template <typename T>
    static void WriteObject(const std::string& key, const T& obj) {
        StoreJson(key, JsonUtil::ToJson(obj));
    }

    static int32_t ReadInt(const std::string& key, int32_t defaultValue = 0);
    static float ReadFloat(const std::string& key, float defaultValue = 0);
    // True exactly when the stored integer is 1; a missing key gives the
    // default without a log line.
    static bool ReadBool(const std::string& key, bool defaultValue = false);
    // The empty text when the key is missing.
    static std::string ReadString(const std::string& key);
    // Nothing when the key is missing, holds the empty text or null, or holds
    // text that is not the JSON of a T (logged as an error).
    template <typename T>
    static std::optional<T> ReadObject(const std::string& key) {
        const std::optional<std::string> text = LoadJson(key);
        if (!text) return std::nullopt;
        std::string error;
        std::optional<T> result = JsonUtil::FromJson<T>(*text, &error);
        if (!result && !error.empty()) LogParseError(key, error);
        return result;
    }

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Whether the key names a secret or personal value (uid, token, password,
    // e-mail, phone, account, login cache, session, advertising id ...).
    static bool IsSensitiveKey(std::string_view key);
    // Whether the key holds an account id: the logged-in account's uid as one
    // of its '_'-separated words, or the uid word of a model's save key
    // ("M_<model>_<uid>").
    static bool HoldsAccountId(std::string_view key);
    // Whether a text looks secret or personal whatever its key: an e-mail
    // address, a telephone number, a long credential-like word, or a JSON
    // record with a member IsSensitiveKey names.
    static bool IsPersonalValue(std::string_view value);
    // The key as it appears in the log: account ids replaced by "***".
    static std::string LogKey(std::string_view key);
    // The value as it appears in the log: itself, or "*** (N chars)" when the
    // key is sensitive or holds an account id, or the value looks personal.
    static std::string LogText(std::string_view key, std::string_view value);

private:
    static void StoreJson(const std::string& key, const std::string& json);
    // The stored text of an object, logged; nothing (logged) when missing or empty.
    static std::optional<std::string> LoadJson(const std::string& key);
    static void LogParseError(const std::string& key, const std::string& error);
};

}  // namespace ZendricCore

#pragma once
// Weak references to shared objects, and deep copies of records through their
// JSON form.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/util/json/JsonUtil.h"

namespace ZendricCore {

class WeakRefUtil {
public:
    // A reference that does not keep the object alive.
    template <typename T>
    static std::weak_ptr<T> MakeWeak(const std::shared_ptr<T>& obj) {
        return obj;
    }
    static std::pair<int32_t, int32_t> MakePair(int32_t a, int32_t b) { return {a, b}; }

    // A deep copy of a record graph, written into a document in memory and read back as To
    // (a record type of JsonRecord.h). Null for null, and (logged) when the copy fails.
    template <typename To, typename From>
    static std::shared_ptr<To> DeepClone(const std::shared_ptr<From>& obj) {
        if (!obj) return nullptr;
        const JsonValue doc = JsonUtil::ToJObject(*obj);
        std::string error;
        std::optional<To> copy = JsonUtil::FromJObject<To>(doc, &error);
        if (!copy) {
            if (!error.empty()) LogDeepCloneError(error);
            return nullptr;
        }
        return std::make_shared<To>(std::move(*copy));
    }
    template <typename T>
    static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& obj) {
        return DeepClone<T, T>(obj);
    }

private:
    static void LogDeepCloneError(const std::string& error);
};

}  // namespace ZendricCore

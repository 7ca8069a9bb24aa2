#pragma once
// The one place where objects become JSON text and back: compact text without
// whitespace, members in declaration order, enumerations as numbers, date-times
// as "yyyy-MM-dd HH:mm:ss", texts as UTF-8. Every JSON the client stores or
// sends goes through here. See JsonRecord.h for how a record lists its members.
//
// Reading reports failures instead of throwing: FromJson gives nothing and, when
// asked, the reason; callers log it under their own tag.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/json/JsonRecord.h"
#include "framework/util/json/JsonValue.h"
#include "framework/util/json/ObjectSerializer.h"

namespace ZendricCore {

class JsonUtil {
public:
    // Compact JSON of the object ("null" for an empty pointer or optional).
    template <typename T>
    static std::string ToJson(const T& obj) {
        return ToJObject(obj).Dump(false);
    }
    // The same JSON, indented by two spaces.
    template <typename T>
    static std::string ToJsonIndented(const T& obj) {
        return ToJObject(obj).Dump(true);
    }
    // The text of the connection's send-error lines: the same as ToJson.
    template <typename T>
    static std::string ToRawJson(const T& obj) {
        return ToJson(obj);
    }

    // Reads a text into a new T. Nothing for the text null (the error is then
    // empty) and for text that is not JSON or does not fit T (the error says why).
    template <typename T>
    static std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
        std::optional<JsonValue> doc = JsonValue::Parse(text, error);
        if (!doc) return std::nullopt;
        return FromJObject<T>(*doc, error);
    }
    // The same from a node already parsed.
    template <typename T>
    static std::optional<T> FromJObject(JsonView node, std::string* error = nullptr) {
        if (error) error->clear();
        if (node.IsNull()) return std::nullopt;
        T out{};
        JsonReadContext ctx;
        if (!JsonTraits<T>::Read(node, out, ctx)) {
            if (error) *error = ctx.Message();
            return std::nullopt;
        }
        return out;
    }

    // Parses a text that holds a JSON object; nothing (with the reason) for
    // text that is not JSON or not an object.
    static std::optional<JsonValue> ParseJObject(std::string_view text, std::string* error = nullptr);
    // The object as a document tree.
    template <typename T>
    static JsonValue ToJObject(const T& obj) {
        JsonValue doc;
        JsonWriteContext ctx;
        JsonTraits<T>::Write(doc.slot(), obj, ctx);
        return doc;
    }

    // Logged objects of type T (LogUtil::LogObject) print as their JSON.
    template <typename T>
    static void RegisterForLogging() {
        ObjectSerializer::Register<T>(std::function<std::string(const T&)>([](const T& v) { return ToJson(v); }));
    }
};

class JsonObjectConverter {
public:
    // A new To whose members carry the values of the members of `from` with
    // the same JSON names; nothing (with the reason) when they do not fit.
    template <typename To, typename From>
    static std::optional<To> Convert(const From& from, std::string* error = nullptr) {
        return JsonUtil::FromJObject<To>(JsonUtil::ToJObject(from), error);
    }
};

}  // namespace ZendricCore

#pragma once
// The dynamically typed payload of the message buses. It may be empty. A
// listener that reads it as the wrong type gets a logged error and nothing,
// never undefined behaviour.

#include <any>
#include <string_view>
#include <typeinfo>

namespace ZendricCore {

using Payload = std::any;

namespace detail {
void LogPayloadMismatch(std::string_view reader, const std::type_info& stored, const std::type_info& wanted);
}

// The payload as T, or null (with a logged error naming the reader) when it holds something else.
// An empty payload gives null without an error.
template <typename T>
const T* PayloadAs(const Payload& payload, std::string_view reader = "Payload") {
    if (!payload.has_value()) return nullptr;
    if (const T* p = std::any_cast<T>(&payload)) return p;
    detail::LogPayloadMismatch(reader, payload.type(), typeid(T));
    return nullptr;
}

// The payload as T, or the fallback.
template <typename T>
T PayloadOr(const Payload& payload, T fallback, std::string_view reader = "Payload") {
    const T* p = PayloadAs<T>(payload, reader);
    return p ? *p : fallback;
}

}  // namespace ZendricCore

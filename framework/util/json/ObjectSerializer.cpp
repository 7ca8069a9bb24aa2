/*
 * Turns a std::any into text according to the exact type it holds. A registered writer is looked
 * up first and so wins over the built-in handling of texts, numbers and booleans; a type with
 * neither gives its type name in angle brackets. Registration and lookup share one table under one
 * mutex.
 */
#include "framework/util/json/ObjectSerializer.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace ZendricCore {

namespace {
std::mutex g_mutex;
// A function-local static, so a Register call made during static initialization of another source
// file already finds a constructed map.
std::unordered_map<std::type_index, ObjectSerializer::Writer>& Writers() {
    static std::unordered_map<std::type_index, ObjectSerializer::Writer> writers;
    return writers;
}

template <typename T>
bool TryDump(const std::any& v, std::string& out) {
    // any_cast matches the exact type without conversions: a stored short is not found as int.
    if (const T* p = std::any_cast<T>(&v)) {
        out = nlohmann::json(*p).dump();
        return true;
    }
    return false;
}
}  // namespace

void ObjectSerializer::Register(std::type_index type, Writer writer) {
    std::lock_guard lock(g_mutex);
    Writers()[type] = std::move(writer);
}

std::string ObjectSerializer::ToText(const std::any& value) {
    if (!value.has_value()) return "null";
    Writer writer;
    {
        // The writer is copied out and the lock released before it runs, since a writer may call
        // ToText for a nested value and the mutex is not recursive.
        std::lock_guard lock(g_mutex);
        auto it = Writers().find(std::type_index(value.type()));
        if (it != Writers().end()) writer = it->second;
    }
    if (writer) return writer(value);
    std::string out;
    if (const char* const* s = std::any_cast<const char*>(&value)) return nlohmann::json(*s ? *s : "").dump();
    if (TryDump<std::string>(value, out) || TryDump<bool>(value, out) || TryDump<int>(value, out) ||
        TryDump<unsigned>(value, out) || TryDump<long>(value, out) || TryDump<long long>(value, out) ||
        TryDump<unsigned long>(value, out) || TryDump<float>(value, out) || TryDump<double>(value, out)) {
        return out;
    }
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(value.type().name(), nullptr, nullptr, &status),
                                                std::free);
    return std::string("<") + (status == 0 && name ? name.get() : value.type().name()) + ">";
}

}  // namespace ZendricCore

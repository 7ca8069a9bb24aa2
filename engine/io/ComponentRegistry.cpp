/*
 * Turns JSON objects into typed field lookups and keeps the table of named factories that builds
 * components from them. FromJson parses a text once into shared, constant data; each getter looks
 * its field up there, checks the JSON type and falls back when it does not fit. Create finds a
 * table entry, runs its factory and then hands the new component and the FieldReader to its
 * setter. The table is one unlocked static shared by all the registry's functions.
 */
#include "engine/io/ComponentRegistry.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/LimitedJson.h"
#include "engine/presets/EventSystem.h"
#include "engine/presets/LogViewer.h"
#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

// Defined here so that the header needs only a forward declaration and its users do not pull in
// the JSON library.
struct FieldData {
    json object;
};

// ---- FieldReader ----

namespace {

const char* KindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return "a number";
        // Covers signed and unsigned integers, which the library stores as separate types.
        default:
            return "an integer";
    }
}

// The parser stores non-negative integers as unsigned, so they need a check of their own before
// the conversion. 9223372036854775807 fits; one more would turn negative and is refused here.
bool FitsInt64(const json& v) {
    return v.is_number_integer() &&
           (!v.is_number_unsigned() ||
            v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
}

}  // namespace

FieldReader FieldReader::FromJson(std::string_view jsonObject, std::string context) {
    FieldReader reader;
    // Set before parsing, so that the failure message can name the source and the reader returned
    // without fields still carries it.
    reader.context_ = std::move(context);
    LimitedJson parsed = ParseLimitedJson(jsonObject, kMaxDepth);
    if (!parsed.value || !parsed.value->is_object()) {
        const std::string where = reader.context_.empty() ? std::string("fields") : reader.context_;
        EngineLog::Error("[ComponentRegistry] " + where +
                         (parsed.tooDeep
                              ? ": fields nested deeper than " + std::to_string(kMaxDepth) + " levels"
                              : std::string(": not a JSON object")) +
                         "; no fields are set");
        return reader;
    }
    // Copies of the reader share this one tree, which is safe to share because it is const. The
    // text {} also gets a tree, only an empty one.
    reader.data_ = std::make_shared<const FieldData>(FieldData{std::move(*parsed.value)});
    return reader;
}

namespace {

// The field, or null when missing; a mismatch of type is logged by the caller.
const json* Lookup(const std::shared_ptr<const FieldData>& data, std::string_view name) {
    // A reader without data behaves as if each field were missing. The pointer returned leads into
    // the shared tree and is valid only while a reader keeps that alive.
    if (!data) return nullptr;
    auto it = data->object.find(name);
    return it == data->object.end() ? nullptr : &*it;
}

void Mismatch(const std::string& context, std::string_view name, const char* expected, const json& got) {
    EngineLog::Error("[ComponentRegistry] " + (context.empty() ? std::string("fields") : context) +
                     ": field '" + std::string(name) + "' should be " + expected + " but is " + KindOf(got) +
                     "; the default is used");
}

}  // namespace

// Looks at presence alone: a field set to null counts as there, though the typed getters report it
// as a mismatch.
bool FieldReader::Has(std::string_view name) const {
    return Lookup(data_, name) != nullptr;
}

// The names come sorted, not in the order of the text, because the library's default object is a
// std::map.
std::vector<std::string> FieldReader::Names() const {
    std::vector<std::string> out;
    if (data_) {
        for (const auto& [key, value] : data_->object.items()) out.push_back(key);
    }
    return out;
}

bool FieldReader::GetBool(std::string_view name, bool fallback) const {
    const json* v = Lookup(data_, name);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    Mismatch(context_, name, "a boolean", *v);
    return fallback;
}

int FieldReader::GetInt(std::string_view name, int fallback) const {
    const json* v = Lookup(data_, name);
    if (!v) return fallback;
    // Narrows in two steps: 3000000000 fits 64 bits but not an int, so it is a mismatch and not
    // cut down. 3.0 is stored as a float and is refused as well.
    if (FitsInt64(*v)) {
        const auto n = v->get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    Mismatch(context_, name, "a 32-bit integer", *v);
    return fallback;
}

std::int64_t FieldReader::GetInt64(std::string_view name, std::int64_t fallback) const {
    const json* v = Lookup(data_, name);
    if (!v) return fallback;
    if (FitsInt64(*v)) return v->get<std::int64_t>();
    Mismatch(context_, name, "a 64-bit integer", *v);
    return fallback;
}

float FieldReader::GetFloat(std::string_view name, float fallback) const {
    const json* v = Lookup(data_, name);
    if (!v) return fallback;
    // Takes integers as well as fractions. Precision is that of a float, so 16777217 becomes
    // 16777216.
    if (v->is_number()) return v->get<float>();
    Mismatch(context_, name, "a number", *v);
    return fallback;
}

std::string FieldReader::GetString(std::string_view name, std::string fallback) const {
    const json* v = Lookup(data_, name);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    Mismatch(context_, name, "a string", *v);
    return fallback;
}

Vec3 FieldReader::GetVec3(std::string_view name, Vec3 fallback) const {
    const json* v = Lookup(data_, name);
    if (!v) return fallback;
    // The size test has to precede the indexing, since [] on a const array does no bounds check.
    // The vector is taken whole or not at all: [1, 2] gives the entire fallback.
    if (v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() &&
        (*v)[2].is_number()) {
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    }
    Mismatch(context_, name, "a vector [x, y, z]", *v);
    return fallback;
}

std::string FieldReader::GetJson(std::string_view name) const {
    const json* v = Lookup(data_, name);
    // A string comes back with its quotes and a null as the text null, so only a missing field
    // gives an empty result.
    return v ? v->dump() : std::string();
}

// ---- ComponentRegistry ----

namespace {

struct Entry {
    ComponentRegistry::Factory factory;
    ComponentRegistry::Setter setter;
};

// The empty setter means that Create ignores any fields given for these types.
template <typename T>
Entry Builtin() {
    return {[] { return std::unique_ptr<Component>(std::make_unique<T>()); }, {}};
}

std::map<std::string, Entry, std::less<>>& Table() {
    // Built on first use, so a registration made during static initialization in another source
    // file finds the table ready. std::less<> allows lookup by string_view without making a
    // string.
    static std::map<std::string, Entry, std::less<>> table{
        {"EventSystem", Builtin<EventSystem>()},
        {"StandaloneInputModule", Builtin<StandaloneInputModule>()},
        {"LogViewer", {[] { return std::unique_ptr<Component>(std::make_unique<LogViewer>()); },
                       [](Component& c, const FieldReader& f) {
                           // The cast holds because the factory of this same entry made the
                           // component.
                           auto& v = static_cast<LogViewer&>(c);
                           // The present count is the fallback, so a missing or mistyped field
                           // leaves it as it was.
                           v.SetCircleCount(f.GetInt("circleCount", v.circleCount()));
                       }}},
    };
    return table;
}

}  // namespace

void ComponentRegistry::Add(std::string name, Factory factory, Setter setter) {
    if (name.empty() || !factory) {
        EngineLog::Error("[ComponentRegistry] a component type needs a name and a factory; '" + name +
                         "' is not registered");
        return;
    }
    auto& table = Table();
    auto it = table.find(name);
    if (it != table.end()) {
        EngineLog::Warning("[ComponentRegistry] component type '" + name +
                           "' registered again; the new one replaces it");
        // Replaces factory and setter together; the old setter does not survive when the new
        // registration brings none. This applies to the built-in types too.
        it->second = {std::move(factory), std::move(setter)};
        return;
    }
    table.emplace(std::move(name), Entry{std::move(factory), std::move(setter)});
}

// A built-in type removed here stays gone until it is added again, as the table's initial content
// is made only once.
bool ComponentRegistry::Remove(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return false;
    table.erase(it);
    return true;
}

bool ComponentRegistry::Has(std::string_view name) {
    return Table().contains(name);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, const FieldReader& fields) {
    const std::string where = fields.context().empty() ? std::string() : " (" + fields.context() + ")";
    auto it = Table().find(name);
    if (it == Table().end()) {
        EngineLog::Error("[ComponentRegistry] unknown component type '" + std::string(name) + "'" + where);
        return nullptr;
    }
    // Copies, so that a factory or setter that registers types cannot invalidate them.
    const Entry entry = it->second;
    // Declared outside the lambda so that the outcome can be judged after Guard returns.
    std::unique_ptr<Component> component;
    const bool ok = Host::Guard("[ComponentRegistry] creating '" + std::string(name) + "'" + where, [&] {
        component = entry.factory();
        if (component && entry.setter) entry.setter(*component, fields);
    });
    // When the guarded call fails, a component the factory had already made is destroyed here, so
    // a half-configured one never reaches the caller. A factory that returns null without failing
    // skips the setter and gets its own log line.
    if (!ok || !component) {
        if (ok)
            EngineLog::Error("[ComponentRegistry] the factory of '" + std::string(name) + "' made nothing" +
                             where);
        return nullptr;
    }
    return component;
}

}  // namespace engine

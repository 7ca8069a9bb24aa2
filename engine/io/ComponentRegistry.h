#pragma once
// Component types by name, so that data (object templates) can create them.
//
// A type is registered under a name with a factory and, optionally, a setter
// that applies the fields given for it in the data:
//
//     ComponentRegistry::Register<Label>("Label", [](Label& l, const FieldReader& f) {
//         l.text = f.GetString("text");
//         l.size = f.GetInt("size", 24);
//     });
//
// The engine's own types ("EventSystem", "StandaloneInputModule") are
// registered from the start. Registration and creation happen on the main
// thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct FieldData;  // the parsed fields; defined where they are parsed

// Read access to the fields of one component, by name. A missing field gives
// the fallback; a field of another type gives the fallback and a logged error
// naming the field and where it came from.
class FieldReader {
public:
    FieldReader() = default;  // no fields

    // The deepest nesting of arrays and objects the fields may have; the
    // fields object itself is the first level.
    static constexpr int kMaxDepth = 128;

    // The fields of a JSON object text, e.g. {"text": "hi", "size": 3}.
    // `context` names the source in log lines. Text that is not a JSON object,
    // or is nested deeper than kMaxDepth, gives no fields and a logged error.
    static FieldReader FromJson(std::string_view jsonObject, std::string context = {});

    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    std::int64_t GetInt64(std::string_view name, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    std::string GetString(std::string_view name, std::string fallback = {}) const;
    // An array of three numbers [x, y, z].
    Vec3 GetVec3(std::string_view name, Vec3 fallback = {}) const;
    // The field's value as JSON text, for nested data a type parses itself; empty when missing.
    std::string GetJson(std::string_view name) const;

    const std::string& context() const { return context_; }
    void SetContext(std::string context) { context_ = std::move(context); }

private:
    std::shared_ptr<const FieldData> data_;  // shared: copies of a template's fields are cheap
    std::string context_;
};

class ComponentRegistry {
public:
    ComponentRegistry() = delete;

    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<void(Component&, const FieldReader&)>;

    // Registers a default-constructible component type. A name registered
    // again is replaced, with a warning.
    template <typename T>
    static void Register(std::string name, std::function<void(T&, const FieldReader&)> setter = {}) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        Setter erased;
        if (setter) {
            erased = [setter = std::move(setter)](Component& c, const FieldReader& f) {
                setter(static_cast<T&>(c), f);
            };
        }
        Add(
            std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
            std::move(erased));
    }
    static void Add(std::string name, Factory factory, Setter setter = {});
    static bool Remove(std::string_view name);
    static bool Has(std::string_view name);

    // A new component of the named type with the fields applied, not yet on
    // any object. Nothing, with a logged error naming the type and the fields'
    // context, when the type is unknown or its factory or setter fails.
    static std::unique_ptr<Component> Create(std::string_view name, const FieldReader& fields = {});
};

}  // namespace engine

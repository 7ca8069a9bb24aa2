#pragma once
// Turns logged values into text: texts, numbers and booleans as JSON values,
// and any type that registers a text form (record types register their JSON).

#include <any>
#include <functional>
#include <string>
#include <typeindex>

namespace ZendricCore {

class ObjectSerializer {
public:
    using Writer = std::function<std::string(const std::any&)>;

    static std::string ToText(const std::any& value);
    static void Register(std::type_index type, Writer writer);

    template <typename T>
    static void Register(std::function<std::string(const T&)> writer) {
        Register(std::type_index(typeid(T)),
                 [writer = std::move(writer)](const std::any& a) { return writer(std::any_cast<const T&>(a)); });
    }
};

}  // namespace ZendricCore

#pragma once
// Lists the types of a named code module that carry a given marker.
//
// C++ keeps no list of a module's types at run time, so a code module makes
// itself known when it loads: RegisterModule with its name and each of its
// types together with the markers declared on that type itself (a marker of a
// base type is not the derived type's). Registering a name again replaces its
// list. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ZendricCore::AssemblyUtil {

struct ModuleType {
    std::type_index type;
    std::vector<std::type_index> markers;
};

template <typename T, typename... Markers>
ModuleType TypeWithMarkers() {
    return ModuleType{typeid(T), {std::type_index(typeid(Markers))...}};
}

void RegisterModule(std::string moduleName, std::vector<ModuleType> types);

// The module's types that carry the marker, in registration order; nothing
// (not an empty list) when the module is not loaded or no type carries it.
std::optional<std::vector<std::type_index>> FindTypesWithAttribute(std::string_view moduleName,
                                                                   std::type_index markerType);
template <typename Marker>
std::optional<std::vector<std::type_index>> FindTypesWithAttribute(std::string_view moduleName) {
    return FindTypesWithAttribute(moduleName, typeid(Marker));
}

}  // namespace ZendricCore::AssemblyUtil

#include "framework/util/device/AssemblyUtil.h"

#include <algorithm>
#include <map>

namespace ZendricCore::AssemblyUtil {

namespace {
std::map<std::string, std::vector<ModuleType>, std::less<>>& Modules() {
    static std::map<std::string, std::vector<ModuleType>, std::less<>> modules;
    return modules;
}
}  // namespace

void RegisterModule(std::string moduleName, std::vector<ModuleType> types) {
    Modules().insert_or_assign(std::move(moduleName), std::move(types));
}

std::optional<std::vector<std::type_index>> FindTypesWithAttribute(std::string_view moduleName,
                                                                   std::type_index markerType) {
    const auto& modules = Modules();
    const auto it = modules.find(moduleName);
    if (it == modules.end()) return std::nullopt;
    std::vector<std::type_index> found;
    for (const auto& t : it->second) {
        if (std::find(t.markers.begin(), t.markers.end(), markerType) != t.markers.end()) found.push_back(t.type);
    }
    if (found.empty()) return std::nullopt;
    return found;
}

}  // namespace ZendricCore::AssemblyUtil

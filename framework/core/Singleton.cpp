#include "framework/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "framework/core/AppRoots.h"

namespace ZendricCore {
namespace detail {

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
// Instances retired while no host runs are kept to the end of the process.
std::vector<std::shared_ptr<void>>& Orphans() {
    static std::vector<std::shared_ptr<void>> orphans;
    return orphans;
}
}  // namespace

void Retire(std::shared_ptr<void> object) {
    if (!object) return;
    if (auto* host = engine::Host::TryCurrent()) {
        host->ReleaseAtEndOfFrame(std::move(object));
    } else {
        Orphans().push_back(std::move(object));
    }
}

std::string PlainClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && out ? out.get() : type.name();
    // Drop template arguments, then namespaces.
    if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

void PlaceSingletonObject(engine::SceneObject* object, const char* rootName) {
    engine::SceneObject* root = AppRoots::Get(AppRoots::EngineSingletonName);
    if (!root) return;  // no singleton root yet: the object stays at the top level
    if (!rootName) {
        object->SetParent(root, false);
        return;
    }
    engine::SceneObject* group = root->FindChild(rootName);
    if (!group) {
        group = object->host().CreateObject(rootName);
        const std::string name = rootName;
        if (name == AppRoots::MonoManagerName || name == AppRoots::DispatcherName || name == AppRoots::LoaderName) {
            AppRoots::Set(name, group);
        }
        group->SetParent(root, false);
    }
    object->SetParent(group, false);
}

void RegisterSlotReset(void (*reset)()) { Resets().push_back(reset); }

}  // namespace detail

void ResetAllSingletons() {
    // A reset may reach a slot used for the first time just then (a destructor
    // asking whether a service exists), which registers one more reset: walk
    // by index, so the list may grow meanwhile and the new slot is reset too.
    std::vector<void (*)()>& resets = detail::Resets();
    for (size_t i = 0; i < resets.size(); ++i) resets[i]();
    detail::Orphans().clear();
}

}  // namespace ZendricCore

#include "framework/core/AppRoots.h"

#include <map>

#include "framework/core/Singleton.h"

namespace ZendricCore {

namespace {
std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>>& Table() {
    static std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> table;
    static const bool registered = (detail::RegisterSlotReset([] { Table().clear(); }), true);
    (void)registered;
    return table;
}
}  // namespace

void AppRoots::Set(std::string_view name, engine::SceneObject* object) {
    auto& t = Table();
    if (object) {
        t[std::string(name)] = object->ref();
    } else if (auto it = t.find(name); it != t.end()) {
        t.erase(it);
    }
}

engine::SceneObject* AppRoots::Get(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second.get();
}

void AppRoots::Clear() { Table().clear(); }

void DontDestroyUtil::SetDontDestroy(engine::SceneObject* object) {
    if (object && object->alive()) object->MarkSurviveSceneLoad();
}

void DontDestroyUtil::SetDontDestroy(engine::Component* component) {
    if (component && component->alive()) SetDontDestroy(component->owner());
}

}  // namespace ZendricCore

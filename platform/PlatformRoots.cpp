/*
 * Creates and destroys the platform holders' scene objects, keeping the framework's root table in
 * step.
 */
#include "platform/PlatformRoots.h"

#include <string>

#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"

namespace ZendricPlugin::PlatformRoots {

using ZendricCore::AppRoots;

engine::SceneObject* Create(std::string_view name, RootTable table) {
    engine::SceneObject* root = engine::Host::Current().CreateObject(std::string(name));
    if (table == RootTable::Record) AppRoots::Set(name, root);
    if (engine::SceneObject* frame = AppRoots::Get(AppRoots::ZendricFrameName)) root->SetParent(frame, false);
    return root;
}

void Destroy(engine::Ref<engine::SceneObject>& root) {
    if (engine::SceneObject* object = root.get()) {
        // Compares the object, not just the name, so an unrecorded object or a later one of the
        // same name does not erase another's entry. It comes before Destroy because it still reads
        // the object's name.
        if (AppRoots::Get(object->name()) == object) AppRoots::Set(object->name(), nullptr);
        if (engine::Host* host = engine::Host::TryCurrent()) host->Destroy(object);
    }
    root.reset();
}

}  // namespace ZendricPlugin::PlatformRoots

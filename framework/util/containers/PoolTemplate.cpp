/*
 * Copies from the parsed template if there is one, otherwise from the scene object.
 */
#include "framework/util/containers/PoolTemplate.h"

#include "engine/scene/Host.h"

namespace ZendricCore {

PoolTemplate::PoolTemplate(engine::SceneObject* object) {
    if (!object || !object->alive()) return;
    object_ = object->ref();
    if (engine::SceneObject* p = object->parent()) parent_ = p->ref();
}

PoolTemplate::PoolTemplate(std::shared_ptr<const engine::ObjectTemplate> parsed) : parsed_(std::move(parsed)) {}

std::string PoolTemplate::name() const {
    if (parsed_) return parsed_->name();
    if (object_) return object_->name();
    return "(none)";
}

engine::SceneObject* PoolTemplate::Instantiate() const {
    if (parsed_) return parsed_->Instantiate(nullptr);
    // The source is looked up at each copy, so one destroyed since construction gives null instead
    // of a stale pointer.
    if (engine::SceneObject* source = object_.get()) return source->host().Instantiate(*source, nullptr);
    return nullptr;
}

}  // namespace ZendricCore

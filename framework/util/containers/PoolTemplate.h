#pragma once
// The template that an engine object pool copies: a scene object at hand, or a
// parsed object template from the resources.
//
// A scene object template is held weakly: once it is destroyed there is
// nothing left to copy. Its parent when the template was taken is recorded;
// pools place copies under it when they have no parent of their own for
// objects in use. A parsed template has no place in the scene, so no parent.

#include <memory>
#include <string>

#include "engine/io/Resources.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class PoolTemplate {
public:
    PoolTemplate() = default;
    explicit PoolTemplate(engine::SceneObject* object);
    explicit PoolTemplate(std::shared_ptr<const engine::ObjectTemplate> parsed);

    // Nothing to copy: no template was given, it could not be loaded, or its object was destroyed.
    bool empty() const { return !parsed_ && !object_; }
    engine::SceneObject* parent() const { return parent_.get(); }
    // The template's name, for log lines.
    std::string name() const;

    // A new copy at the scene root; null when empty.
    engine::SceneObject* Instantiate() const;

private:
    engine::Ref<engine::SceneObject> object_;
    engine::Ref<engine::SceneObject> parent_;
    std::shared_ptr<const engine::ObjectTemplate> parsed_;
};

}  // namespace ZendricCore

#pragma once
// The creation every generated binding class's CreateInstance goes through:
// the toolkit's object of a package component, as its binding class.
//
// Nothing when the toolkit gives nothing (the package is not loaded or has
// no such component; the toolkit logs that). When the toolkit gives an object
// of another class (the package's binder has not run, so the component was
// built as a plain toolkit object), the mismatch is logged with the
// "[UIBinding]" tag, the object is disposed, as nobody would own it, and the
// answer is nothing: a logged error takes the place of a type error.

#include <string_view>

#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiPackage.h"

namespace ProjectApp::BindingInstance {

// Logs that `object`, made for the component, is not of the component's binding class, and disposes it.
void DiscardWrongClass(engine::GuiObject& object, std::string_view packageName,
                       std::string_view componentName);

template <typename T>
T* Create(std::string_view packageName, std::string_view componentName) {
    engine::GuiObject* object = engine::GuiPackage::CreateObject(packageName, componentName);
    if (!object) return nullptr;
    if (auto* typed = dynamic_cast<T*>(object)) return typed;
    DiscardWrongClass(*object, packageName, componentName);
    return nullptr;
}

}  // namespace ProjectApp::BindingInstance

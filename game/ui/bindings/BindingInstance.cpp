/*
 * Logs and disposes an object that the toolkit built as another class than its binding.
 */
#include "game/ui/bindings/BindingInstance.h"

#include <string>

#include "framework/core/LogUtil.h"

namespace ProjectApp::BindingInstance {

void DiscardWrongClass(engine::GuiObject& object, std::string_view packageName,
                       std::string_view componentName) {
    ZendricCore::LogUtil::LogError("[UIBinding]" + std::string(packageName) + "." +
                                   std::string(componentName) + ": the toolkit made the component as a " +
                                   object.kindName() + ", not as its binding class (has " +
                                   std::string(packageName) + "Binder run?)");
    // Comes after the log line, which still reads kindName() from the object. The caller must not
    // use the object afterwards; Create returns null.
    object.Dispose();
}

}  // namespace ProjectApp::BindingInstance

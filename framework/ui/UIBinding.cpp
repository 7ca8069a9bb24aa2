/*
 * Takes a component's children, controllers and transitions by index, turning an index outside the
 * list into a null result and a recorded mismatch instead of a toolkit call.
 */
#include "framework/ui/UIBinding.h"

#include "framework/core/LogUtil.h"

namespace ZendricCore {

void UIBinding::ReportMismatch(std::string_view owner, const std::string& what) {
    const std::string line = std::string(owner) + ": " + what;
    LogUtil::LogError("[UIBinding]" + line);
    // Later mismatches are logged too, but only the first is kept, since isBound needs no more
    // than a non-empty text.
    if (bindingError_.empty()) bindingError_ = line;
}

engine::GuiObject* UIBinding::ChildAt(engine::GuiComponent& self, std::string_view owner, int index) {
    // With 3 children the valid indices are 0 to 2; index 3 is reported and gives null, which
    // BindChild turns into an empty handle.
    if (index < 0 || index >= self.numChildren()) {
        ReportMismatch(owner, "child " + std::to_string(index) + " is beyond its " +
                                  std::to_string(self.numChildren()) + " children");
        return nullptr;
    }
    return self.GetChildAt(index);
}

engine::GuiController* UIBinding::BindController(engine::GuiComponent& self, std::string_view owner, int index) {
    if (index < 0 || index >= self.numControllers()) {
        ReportMismatch(owner, "controller " + std::to_string(index) + " is beyond its " +
                                  std::to_string(self.numControllers()) + " controllers");
        return nullptr;
    }
    return self.GetControllerAt(index);
}

engine::GuiTransition* UIBinding::BindTransition(engine::GuiComponent& self, std::string_view owner, int index) {
    if (index < 0 || index >= self.numTransitions()) {
        ReportMismatch(owner, "transition " + std::to_string(index) + " is beyond its " +
                                  std::to_string(self.numTransitions()) + " transitions");
        return nullptr;
    }
    return self.GetTransitionAt(index);
}

}  // namespace ZendricCore

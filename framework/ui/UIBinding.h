#pragma once
// What every generated binding class adds to the toolkit class it extends.
//
// A binding class mirrors one package component: its construct hook takes the
// component's controllers, children and transitions by index into typed
// members. When the package data does not match (an index beyond the
// component's lists, or a child of another kind than the member's), the hook
// records the first mismatch, logs it once with the "[UIBinding]" tag and
// leaves that member empty; the screen manager refuses to open a screen whose
// view reports a mismatch, so no screen runs on half-bound members.
//
// Children are held as weak handles (they belong to the component and read as
// empty once disposed); controllers and transitions live exactly as long as
// their component, so plain pointers to them are safe for as long as the
// binding object itself.

#include <string>
#include <string_view>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiObject.h"
#include "engine/scene/Ref.h"

namespace ZendricCore {

class UIBinding {
public:
    virtual ~UIBinding() = default;

    // Whether every bound member found what the package data should hold.
    bool isBound() const { return bindingError_.empty(); }
    // The first mismatch, empty when there was none.
    const std::string& bindingError() const { return bindingError_; }

protected:
    // `self` is the binding object as its toolkit class; `owner` names the
    // binding class in logs ("C504_raffle.com_raffle").
    engine::GuiController* BindController(engine::GuiComponent& self, std::string_view owner, int index);
    engine::GuiTransition* BindTransition(engine::GuiComponent& self, std::string_view owner, int index);
    template <typename T>
    engine::Ref<T> BindChild(engine::GuiComponent& self, std::string_view owner, int index, std::string_view kind) {
        engine::GuiObject* child = ChildAt(self, owner, index);
        if (!child) return {};
        if (auto* typed = dynamic_cast<T*>(child)) return typed->template refAs<T>();
        ReportMismatch(owner, "child " + std::to_string(index) + " is a " + child->kindName() + ", not a " +
                                  std::string(kind));
        return {};
    }

    void ReportMismatch(std::string_view owner, const std::string& what);

private:
    engine::GuiObject* ChildAt(engine::GuiComponent& self, std::string_view owner, int index);

    std::string bindingError_;
};

}  // namespace ZendricCore

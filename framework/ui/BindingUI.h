#pragma once
// A screen written for one binding class of its package component. The screen
// manager opens it only on a view of that class whose members all bound
// (see UIBinding), so the screen's hooks may rely on the typed members; the
// view is read through binding(), which is null before the view exists and
// once it is disposed.

#include "engine/gui/GuiObject.h"
#include "framework/ui/BaseUI.h"

namespace ZendricCore {

template <typename TView>
class BindingUI : public BaseUI {
public:
    TView* binding() const { return dynamic_cast<TView*>(view.get()); }

    bool AcceptsView(const engine::GuiComponent& candidate) const override {
        return dynamic_cast<const TView*>(&candidate) != nullptr;
    }
};

}  // namespace ZendricCore

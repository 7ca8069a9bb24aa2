#pragma once
// The tip screen on its package binding (C505_tips.com_tips): once the view
// exists it takes the text field and the transition of the nested tip
// content into TipsUI. The screen manager opens it only on a com_tips view.

#include "game/ui/bindings/C505_tips.h"
#include "game/ui/windows/TipsUI.h"

namespace ProjectApp {

class TipsUISkin : public TipsUI {
public:
    C505_tips::com_tips* binding() const { return dynamic_cast<C505_tips::com_tips*>(view.get()); }
    bool AcceptsView(const engine::GuiComponent& candidate) const override {
        return dynamic_cast<const C505_tips::com_tips*>(&candidate) != nullptr;
    }

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp

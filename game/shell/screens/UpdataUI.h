#pragma once
// The application update prompt ("UpdataUI", CS603_gameWindows/com_gameUpdate
// on the System layer, with the background mask and the open tween). It shows
// the package's own texts for both prompts and does not read its open data.
// Its one click handler serves the update button (UpdataUICtrl::OpenStore) and
// the close button (UpdataUICtrl::CloseUI); it is registered when the view is
// created and again before every opening, and the toolkit keeps one
// registration per handler, so a click acts once. Main thread only.

#include <any>

#include "engine/gui/GuiEvents.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS603_gameWindows.h"

namespace ProjectApp {

class UpdataUI : public ZendricCore::BindingUI<CS603_gameWindows::com_gameUpdate> {
public:
    static constexpr const char* tag = "UpdataUI";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override { BindButtons(); }
    void OnSetData(const std::any&) override { BindButtons(); }

private:
    void BindButtons();
    void OnClickButton(engine::GuiEvent& event);
};

}  // namespace ProjectApp

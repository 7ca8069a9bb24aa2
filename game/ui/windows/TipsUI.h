#pragma once
// The toast: a short text above every other screen (Highest layer, no mask,
// no tweens, no input block) that plays its appear-and-fade transition once
// and then asks its controller to close it. The screen is written against a
// text field and a transition only; its skin (TipsUISkin) fills both from
// the package binding when the view exists, and the controller makes the skin.
//
// Open data that is not a string shows an empty tip. Without a text field the
// tip shows nothing and stays until it is closed; without a transition it
// shows the text and stays until it is closed.

#include <any>
#include <optional>
#include <string>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "framework/ui/BaseUI.h"

namespace ProjectApp {

class TipsUI : public ZendricCore::BaseUI {
public:
    static constexpr const char* ScreenName = "TipsUI";

    void ShowTip(const std::optional<std::string>& text);
    // What UICtrlMsg::UpdateTip hands over; a showing tip keeps its text.
    void UpdateTip(const std::any&) {}

protected:
    // Made only as its skin, the one class that knows the package component.
    TipsUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnOpen(const std::any& data) override;

    // Filled by the skin once the view exists, never changed afterwards.
    engine::GuiTextField* tipText = nullptr;
    engine::GuiTransition* tipTransition = nullptr;
};

}  // namespace ProjectApp

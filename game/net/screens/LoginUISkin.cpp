/*
 * Builds the link screen's title and buttons in code and hands the buttons to the base class,
 * which attaches the handlers.
 */
#include "game/net/screens/LoginUISkin.h"

#include "engine/gui/GuiStage.h"

namespace ProjectApp {

namespace {

constexpr float kButtonWidth = 400;
constexpr float kButtonHeight = 100;
constexpr float kTitleTop = 420;
// The title spans 420 to 480, which leaves 40 above this button.
constexpr float kFirstButtonTop = 520;
constexpr float kButtonGap = 40;

engine::GuiButton* AddButton(engine::GuiComponent& view, const char* name, const char* title, float top) {
    auto* button = engine::GuiStage::Instance().Create<engine::GuiButton>();
    button->SetName(name);
    button->SetTitle(title);
    button->SetSize(kButtonWidth, kButtonHeight);
    // Centred: in a view 1080 wide, x is (1080 - 400) / 2 = 340.
    button->SetXY((view.width() - kButtonWidth) / 2, top);
    view.AddChild(button);
    return button;
}

}  // namespace

void LoginUISkin::OnCreate() {
    engine::GuiComponent* v = view.get();
    // Without a view both buttons stay null, and BindButtons skips them.
    if (!v) return;
    auto* title = engine::GuiStage::Instance().Create<engine::GuiTextField>();
    title->SetName("txt_title");
    title->SetText("Link your account");
    title->SetSize(kButtonWidth, 60);
    title->SetXY((v->width() - kButtonWidth) / 2, kTitleTop);
    v->AddChild(title);
    facebookButton = AddButton(*v, "btn_facebook", "Facebook", kFirstButtonTop);
    // The top is 520 + 100 + 40 = 660.
    googleButton = AddButton(*v, "btn_google", "Google", kFirstButtonTop + kButtonHeight + kButtonGap);
}

}  // namespace ProjectApp

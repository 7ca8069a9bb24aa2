#pragma once
// The application update prompt ("UpdataUI", CS603_gameWindows/com_gameUpdate
// on the System layer, with the background mask and the open tween). Its text
// says what is offered, from the kept request's `Update` record (OfferText):
// the optional prompt asks whether to update now, the forced one says the new
// version must be installed to go on playing; the change text follows when
// the record has one. Its one click handler serves the update button (UpdataUICtrl::OpenStore) and
// the close button (UpdataUICtrl::CloseUI); it is registered when the view is
// created and again before every opening, and the toolkit keeps one
// registration per handler, so a click acts once. Main thread only.

#include <any>
#include <string>

#include "engine/gui/GuiEvents.h"
#include "framework/ui/BindingUI.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/ui/bindings/CS603_gameWindows.h"

namespace ProjectApp {

class UpdataUI : public ZendricCore::BindingUI<CS603_gameWindows::com_gameUpdate> {
public:
    static constexpr const char* tag = "UpdataUI";

    // "Version 1.2.0 is out. Update now?" or "Version 2.0.0 must be installed
    // to go on playing.", then the change text on a line of its own.
    static std::string OfferText(const Protocol::Update& update);
    // Writes the offer of this record into the prompt.
    void ShowOffer(const Protocol::Update& update);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override { BindButtons(); }
    void OnSetData(const std::any&) override;

private:
    void BindButtons();
    void OnClickButton(engine::GuiEvent& event);
};

}  // namespace ProjectApp

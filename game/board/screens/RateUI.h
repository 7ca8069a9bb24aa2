#pragma once
// The rate-us screen ("RateUI", G116_rate/com_rateUs on the Top layer, over a
// mask, with both tweens, blocking board input): a row of stars, offered once
// per installation. Opening it records that it was asked (the local "isRate"
// flag), so closing it without a tap counts too.
//
// A tap on a star lights the stars up to it and answers at once: four stars
// or more open the application's store page, one to three thank the player
// with a toast; either closes the screen. A star that is not among the list's
// children asks for feedback and keeps the screen open. The number of stars
// is the number of children the package gives the list. Made and owned by
// RateUICtrl. Main thread only.

#include <any>

#include "engine/gui/GuiObject.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/G116_rate.h"

namespace ProjectApp {

class RateUI : public ZendricCore::BindingUI<G116_rate::com_rateUs> {
public:
    static constexpr int UnlitPage = 0;
    static constexpr int LitPage = 1;
    // The least number of stars that sends the player to the store.
    static constexpr int StoreStars = 4;

    void OnClickClose();
    // Every star unlit, each with its click handler.
    void InitStars();
    void SelectStar(const engine::GuiObject* star);
    // The 1-based place of the star among the list's children; 0 when not among them.
    int GetStarNumber(const engine::GuiObject* star) const;
    void Submit(int stars);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;

private:
    void RequestCloseFromCtrl() const;
};

}  // namespace ProjectApp

/*
 * Turns a tap on a star into a rating and its outcome. Setting the data resets the row and binds
 * the stars; a tap then runs through SelectStar, which lights the row, and Submit, which picks the
 * store page or a toast. Closing goes through the controller, so that its holder lets go of the
 * screen too.
 */
#include "game/board/screens/RateUI.h"

#include "game/board/screens/RateUICtrl.h"
#include "game/board/screens/ScreenText.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "platform/Channel.h"

namespace ProjectApp {

using ZendricCore::UIInfo;
using ZendricCore::UILayer;

void RateUI::SetUIInfo(UIInfo& info) {
    info.packageName = "G116_rate";
    info.componentName = "com_rateUs";
    info.layer = UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void RateUI::OnCreate() {
    if (auto* v = binding()) v->btn_close->onClick().Add(engine::GuiHandler(this, &RateUI::OnClickClose));
}

void RateUI::OnSetData(const std::any&) {
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) local->SetIsRate(true);
    InitStars();
}

void RateUI::OnClickClose() { RequestCloseFromCtrl(); }

// The cast is unchecked: the screen has to be opened by a RateUICtrl.
void RateUI::RequestCloseFromCtrl() const { static_cast<RateUICtrl&>(*uiCtrl).CloseUI({}); }

void RateUI::InitStars() {
    auto* v = binding();
    if (!v) return;
    engine::GuiList& list = *v->list_stars;
    for (int i = 0; i < list.numChildren(); ++i) {
        auto* star = dynamic_cast<G116_rate::btn_star*>(list.GetChildAt(i));
        if (!star) continue;
        star->ctrl_lit->SetSelectedIndex(UnlitPage);
        // One handler per star and screen, so a second InitStars does not stack them.
        star->onClick().Set(engine::GuiHandler::Bind(this, reinterpret_cast<uintptr_t>(star),
                                                     [this, star] { SelectStar(star); }));
    }
}

// Relies on GetChildIndex giving -1 for an object outside the list, which the + 1 turns into 0.
int RateUI::GetStarNumber(const engine::GuiObject* star) const {
    auto* v = binding();
    if (!v || !star) return 0;
    return v->list_stars->GetChildIndex(star) + 1;
}

// The third star has index 2, so stars is 3 and indexes 0 to 2 are lit. With 0 stars no index
// passes the test and the row goes dark.
void RateUI::SelectStar(const engine::GuiObject* star) {
    auto* v = binding();
    if (!v) return;
    const int stars = GetStarNumber(star);
    engine::GuiList& list = *v->list_stars;
    for (int i = 0; i < list.numChildren(); ++i) {
        if (auto* each = dynamic_cast<G116_rate::btn_star*>(list.GetChildAt(i)))
            each->ctrl_lit->SetSelectedIndex(i <= stars - 1 ? LitPage : UnlitPage);
    }
    // Comes last because it may close the screen.
    Submit(stars);
}

void RateUI::Submit(int stars) {
    if (stars <= 0) {
        ScreenText::ToastKey("Please give us feedback.");
        return;
    }
    if (stars >= StoreStars) {
        if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current()) channel->openAppInGooglePlay();
    } else {
        ScreenText::ToastKey("Thank for your feedback.");
    }
    RequestCloseFromCtrl();
}

}  // namespace ProjectApp

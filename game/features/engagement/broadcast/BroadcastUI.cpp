/*
 * Runs the banner as a chain: the show transition's end starts the first text, OnUpdate moves the
 * scrolling fields, and the last field to leave starts the hide transition, whose end closes the
 * banner. Texts are pulled from BroadcastModel when a field can take one, so nothing has to notify
 * a showing banner of a new record. Two lists are kept: activeFields_ says which fields are in use
 * and which started last, while scrollers_ is what OnUpdate walks.
 */
#include "game/features/engagement/broadcast/BroadcastUI.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/scene/Host.h"
#include "framework/module/ModuleMgr.h"
#include "game/features/engagement/broadcast/BroadcastModel.h"
#include "game/features/engagement/broadcast/BroadcastUICtrl.h"

namespace ProjectApp {

void BroadcastUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS607_broadcast";
    info.componentName = "com_broadcast";
    info.layer = ZendricCore::UILayer::Highest;
    info.isUpdate = true;
}

std::shared_ptr<BroadcastModel> BroadcastUI::model() const {
    return ZendricCore::ModuleMgr::Instance().GetModel<BroadcastModel>(BroadcastModel::kModelName);
}

void BroadcastUI::OnOpen(const std::any&) {
    for (const auto* field : {&firstText, &secondText})
        if (*field) (*field)->SetXY(kStartX, kTextY);
    PlayShow();
}

void BroadcastUI::PlayShow() {
    if (!showTransition || IsHiding()) return;
    std::weak_ptr<BaseUI> self = weak_from_this();
    showTransition->SetBatchingEveryFrame(true);
    showTransition->Play([self] {
        // The transition's end may come after the banner is gone or closed, so the callback holds
        // a weak pointer and starts no text in either case.
        if (auto banner = std::static_pointer_cast<BroadcastUI>(self.lock()); banner && !banner->isClose)
            banner->StartNextText();
    });
}

void BroadcastUI::PlayHide() {
    if (!hideTransition) return;
    auto* ctrl = static_cast<BroadcastUICtrl*>(uiCtrl);
    std::weak_ptr<BaseUI> self = weak_from_this();
    hideTransition->SetBatchingEveryFrame(true);
    hideTransition->Play([ctrl, self] {
        // The raw controller pointer is used only after the banner proves to be alive and not
        // closed; the controller owns the banner.
        if (auto banner = self.lock(); banner && !banner->isClose) ctrl->CloseUI({});
    });
}

bool BroadcastUI::IsActive(const engine::Ref<engine::GuiTextField>& field) const {
    return std::any_of(activeFields_.begin(), activeFields_.end(),
                       [&](const engine::Ref<engine::GuiTextField>& active) { return active.get() == field.get(); });
}

void BroadcastUI::StartNextText() {
    if (firstText && !IsActive(firstText))
        StartText(firstText);
    else if (secondText && !IsActive(secondText))
        StartText(secondText);
}

void BroadcastUI::StartText(const engine::Ref<engine::GuiTextField>& field) {
    // The field must be free and is not positioned here: OnOpen, or the end of its previous run in
    // ScrollText, has put it back at kStartX. With an empty queue the field stays free and nothing
    // is added.
    const std::shared_ptr<BroadcastModel> queue = model();
    if (!queue) return;
    std::optional<std::string> text = queue->TakeNextText();
    if (!text) return;
    field->SetText(std::move(*text));
    // Set after the text, since the measured width depends on it; ScrollText uses this width both
    // for the gap and to tell when the text has left.
    field->SetWidth(field->textWidth());
    activeFields_.push_back(field);
    scrollers_.push_back(field);
}

bool BroadcastUI::ScrollText(const engine::Ref<engine::GuiTextField>& field, float seconds) {
    if (!field) return false;
    const float x = field->x() - BroadcastModel::scrollSpeed * seconds;
    field->SetXY(x, kTextY);
    const float width = field->width();
    // Only the field started last may bring in the next text, so one text has at most one
    // successor. A 300 wide text reaches the limit at x = 640 - 300 - 250 = 90. While the queue is
    // empty the condition stays true on later frames, so a record that arrives late is still
    // picked up before this text leaves at x = -300.
    if (!activeFields_.empty() && activeFields_.back().get() == field.get() &&
        x <= kStartX - width - BroadcastModel::textGap)
        StartNextText();
    if (x > -width) return true;
    // The field is released only after the try to start a successor above; a successor therefore
    // uses the other field and keeps the list non-empty, which holds back the hide transition.
    std::erase_if(activeFields_,
                  [&](const engine::Ref<engine::GuiTextField>& active) { return active.get() == field.get(); });
    field->SetXY(kStartX, kTextY);
    if (activeFields_.empty()) PlayHide();
    return false;
}

void BroadcastUI::OnUpdate() {
    engine::Host* host = engine::Host::TryCurrent();
    if (!host) return;
    const float seconds = host->time().deltaTime;
    // Walked from the last to the first: a scroller that starts the next
    // text adds one at the end, which moves from the next frame on.
    for (size_t i = scrollers_.size(); i-- > 0;) {
        // Checked again because the work done in an earlier pass could have shortened the list.
        if (i >= scrollers_.size()) continue;
        // Copied rather than referenced: ScrollText can append to scrollers_ through StartText,
        // and the growth may move its elements. Index i still names this field afterwards, because
        // additions go to the end.
        const engine::Ref<engine::GuiTextField> field = scrollers_[i];
        if (!ScrollText(field, seconds)) scrollers_.erase(scrollers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace ProjectApp

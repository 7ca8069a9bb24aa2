#pragma once
// The wake-up screen ("C502_wakeUp" / "com_wakeUp", Top layer, mask): the
// invite-wakeup summary of the last player information (invited friends,
// friends not active, total and pending commission, each a decimal integer;
// 0 without a summary), the friends' commission ranking in a virtual list of
// WakeUpCommissionItem rows, and the wake-up, rules, invite and close
// buttons. Made and owned by WakeUpUICtrl; its members are filled by its
// skin (WakeUpUISkin), and every hook leaves a member that is not filled
// alone.
//
// The wake-up button is live exactly while a friend is not active or
// commission is pending. The invite button asks for the invite-friends
// screen, which this client does not have, so it is drawn unavailable. The
// rank controller shows page 1 while the ranking has entries, else 0; an
// empty or missing ranking leaves the list's item count as it was.
// Main thread only.

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/features/engagement/wakeup/WakeUpCommissionItem.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/ui/ListRows.h"
#include "game/ui/bindings/C502_wakeUp.h"

namespace ProjectApp {

class WakeUpUI : public ZendricCore::BindingUI<C502_wakeUp::com_wakeUp> {
public:
    static constexpr const char* ScreenName = "WakeUpUI";
    static constexpr int kEmptyPage = 0;
    static constexpr int kRankedPage = 1;

    // Redraws the four counts and the wake-up button from the player information.
    void RefreshSummary();
    // Shows the ranking (none: the last one kept is shown).
    void RefreshCommissionList(const std::optional<std::vector<Protocol::WakeUpCommission>>& ranking);
    // The row made for a list item; null when none was made.
    WakeUpCommissionItem* RowOf(engine::GuiObject* item) const { return rows_.Find(item); }

    engine::Ref<engine::GuiTextField> inactiveFriendsText;
    engine::Ref<engine::GuiTextField> friendsText;
    engine::Ref<engine::GuiTextField> pendingCommissionText;
    engine::Ref<engine::GuiTextField> totalCommissionText;
    engine::GuiController* rankController = nullptr;
    engine::Ref<engine::GuiButton> closeButton;
    engine::Ref<engine::GuiButton> wakeUpButton;
    engine::Ref<engine::GuiButton> inviteButton;
    engine::Ref<engine::GuiButton> helpButton;
    engine::Ref<engine::GuiList> commissionList;

protected:
    // Made only as its skin, the one class that knows the package component.
    WakeUpUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnDestroyUI() override;

private:
    void RenderCommissionRow(int index, engine::GuiObject* item);

    ListRows<WakeUpCommissionItem> rows_;
    std::vector<Protocol::WakeUpCommission> ranking_;
};

}  // namespace ProjectApp

/*
 * Fills a virtual list with the invited friends that PayPalTrialModel holds. OnOpen installs the
 * row factory and the renderer first and sets the item count last, because the list then asks for
 * its visible rows through RenderRow. Each render looks the model up again and reads the friend by
 * index, so the screen keeps no friend list of its own.
 */
#include "game/features/cashout/trial/PayPalTrialFriendsUI.h"

#include "framework/module/ModuleMgr.h"
#include "game/features/cashout/trial/PayPalTrialFriendsUICtrl.h"
#include "game/features/cashout/trial/PayPalTrialModel.h"

namespace ProjectApp {

void PayPalTrialFriendsUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS610_paypalTrial";
    info.componentName = "com_paypalTrialFriends";
    info.layer = ZendricCore::UILayer::Normal;
    info.isOpenAnim = true;
    info.isMask = true;
}

std::shared_ptr<PayPalTrialModel> PayPalTrialFriendsUI::model() const {
    return ZendricCore::ModuleMgr::Instance().GetModel<PayPalTrialModel>(PayPalTrialModel::kModelName);
}

void PayPalTrialFriendsUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->txt4->SetText(kTitle);
    v->btn_close->SetTitle("CLOSE");
    auto* owner = static_cast<PayPalTrialFriendsUICtrl*>(uiCtrl);
    v->btn_close->onClick().Add([owner] { owner->OnClickClose(); });
}

void PayPalTrialFriendsUI::OnOpen(const std::any&) {
    InitList();
    Refresh();
}

void PayPalTrialFriendsUI::OnDestroyUI() {
    rows_.Drop();
}

std::unique_ptr<PayPalTrialFriendRow> PayPalTrialFriendsUI::CreateRow(engine::GuiObject* item) {
    return BaseListRow<CS610_paypalTrial::com_friendItem>::New<PayPalTrialFriendRow>(item);
}

void PayPalTrialFriendsUI::InitList() {
    auto* v = binding();
    if (!v) return;
    rows_.MakeWith(&PayPalTrialFriendsUI::CreateRow);
    v->list_friends->SetVirtual();
    // The list keeps the renderer, so a strong pointer in it would keep the screen alive; the weak
    // one lets late render calls end quietly.
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->list_friends->SetItemRenderer([self](int index, engine::GuiObject* item) {
        if (auto screen = std::static_pointer_cast<PayPalTrialFriendsUI>(self.lock()))
            screen->RenderRow(index, item);
    });
}

void PayPalTrialFriendsUI::Refresh() {
    auto* v = binding();
    const std::shared_ptr<PayPalTrialModel> trial = model();
    // An absent friend list leaves the item count alone, while an empty one sets it to 0.
    if (!v || !trial || !trial->Friends) return;
    v->list_friends->SetNumItems(static_cast<int>(trial->Friends->size()));
}

void PayPalTrialFriendsUI::RenderRow(int index, engine::GuiObject* item) {
    const std::shared_ptr<PayPalTrialModel> trial = model();
    // A reply can replace the friends with a shorter list after the count was set: with 3 friends
    // left, a render of index 3 must stop here.
    if (!trial || !trial->Friends || index < 0 || index >= static_cast<int>(trial->Friends->size())) return;
    if (PayPalTrialFriendRow* row = rows_.Get(item))
        row->SetData((*trial->Friends)[static_cast<size_t>(index)]);
}

}  // namespace ProjectApp

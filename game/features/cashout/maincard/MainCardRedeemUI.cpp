#include "game/features/cashout/maincard/MainCardRedeemUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/core/AppRunFlags.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/ui/UIMgr.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/LanguageVOSKey.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/maincard/MainCardRedeemUICtrl.h"
#include "game/features/cashout/maincard/MainCardRules.h"
#include "game/net/KVUrlConst.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "platform/AdtCtrl.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::UIInfo;

namespace {

constexpr int kEnglishPage = 0;
constexpr int kOtherLanguagePage = 1;

void Tip(const std::string& text) {
    GameFlowHelper::ShowTip(text);
}

}  // namespace

void MainCardRedeemUI::SetUIInfo(UIInfo& info) {
    info.packageName = "KV512_MainCardRedeem";
    info.componentName = "com_mainCardRedeem";
    info.layer = ZendricCore::UILayer::Tips;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isUpdate = true;
}

void MainCardRedeemUI::OnCreate() {
    rows_.MakeWith([this](engine::GuiObject* item) {
        return MainCardRedeemRow::New<MainCardRedeemRow>(
            item, [this](int cardIndex) { TryRedeem(cardIndex); },
            [this](int cardIndex) { OpenDetails(cardIndex); });
    });
    tabs_.MakeWith([this](engine::GuiObject* item) {
        return MainCardTabRow::New<MainCardTabRow>(item, [this](int kind) { ChooseKind(kind); });
    });
    auto* v = binding();
    if (!v) return;
    // A button of the package that the screen gives no job.
    v->btn7->SetVisible(false);
    v->btn_close->onClick().Add([this] {
        // The close drops this screen: nothing of it is read afterwards.
        ZendricCore::UIMgr* screens = uiMgr;
        RequestClose();
        if (screens && screens->IsExistUI(GuideScreenName)) {
            ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseGuide, ZendricCore::Payload{});
        }
    });
    v->btn_privacy->onClick().Add([] {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenMainCardPrivacy,
                                                           ZendricCore::Payload{});
    });
    // Where the icon ad stands while this screen is open.
    const engine::Vec2 adPlace = UIPositionHelper::GetRootPosition(v->graph9.get());
    ZendricPlugin::AdtCtrl::SetPlace(ZendricPlugin::AdtCtrl::Place::MainCardRedeem,
                                     static_cast<int32_t>(std::nearbyint(adPlace.x)),
                                     static_cast<int32_t>(std::nearbyint(adPlace.y)));
}

void MainCardRedeemUI::OnSetData(const std::any& data) {
    const int* scroll = std::any_cast<int>(&data);
    const bool scrollToEnd = scroll && *scroll != 0;
    auto* v = binding();
    if (!v) return;
    v->ctrl_language->SetSelectedIndex(KVUrlConst::IsUseEn() ? kEnglishPage : kOtherLanguagePage);
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (local && local->LastRedeemIndex() == -1) {
        local->SetLastRedeemIndex(MainCardRules::DefaultRedeemIndex(KVUrlConst::GetSort()));
    }
    BuildCardList();
    if (scrollToEnd && v->list_cards->numChildren() > 0)
        v->list_cards->ScrollToView(v->list_cards->numChildren() - 1);
}

void MainCardRedeemUI::OnDestroyUI() {
    rows_.Drop();
    tabs_.Drop();
}

void MainCardRedeemUI::BuildCardList() {
    auto* v = binding();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!v || !local) return;
    v->list_cards->RemoveChildrenToPool();
    const std::vector<MainCardData>& cards = local->MainRedeemDataList();
    const int lastRedeemIndex = local->LastRedeemIndex();
    bool first = true;
    for (int cardIndex : MainCardRules::VisibleCards(cards)) {
        const PpCardVOModel::VOPtr row = MainCardRules::RowOf(cardIndex);
        if (!row) continue;
        engine::GuiObject* item = v->list_cards->AddItemFromPool();
        if (!item) continue;
        MainCardRedeemRow* shown = rows_.Get(item);
        if (!shown) continue;
        const MainCardData& card = cards[static_cast<size_t>(cardIndex)];
        shown->Show(card, *row, lastRedeemIndex);
        if (card.redeemState == KVCtrl::kStateQueued) ReportFirstQueued();
        if (first && shown->group()) {
            RewardFlyTargets::Current().guideFirstCardPoint =
                UIPositionHelper::GetRootPosition(shown->group()->btn_redeem.get());
        }
        first = false;
    }
    BuildTabs();
    OnUpdate();
}

void MainCardRedeemUI::BuildTabs() {
    auto* v = binding();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!v || !local) return;
    v->list_cardTypeTabs->RemoveChildrenToPool();
    const std::vector<int> sort = KVUrlConst::GetSort();
    const int chosen = local->LastRedeemIndex();
    int lastSelectedRow = -1;
    for (size_t position = 1; position < sort.size(); position += 2) {
        engine::GuiObject* item = v->list_cardTypeTabs->AddItemFromPool();
        if (!item) continue;
        MainCardTabRow* tabs = tabs_.Get(item);
        if (!tabs) continue;
        tabs->Show(sort[position - 1], sort[position]);
        if (tabs->Select(chosen)) lastSelectedRow = static_cast<int>(position / 2);
    }
    const int rows = v->list_cardTypeTabs->numChildren();
    if (rows > 0) v->list_cardTypeTabs->ScrollToView(std::clamp(lastSelectedRow, 0, rows - 1));
}

void MainCardRedeemUI::OnUpdate() {
    for (MainCardRedeemRow* row : ShownRows()) {
        const MainCardData* card = MainCardRules::StoredCard(row->cardIndex());
        const PpCardVOModel::VOPtr vo = card ? MainCardRules::RowOf(card->cardIndex) : nullptr;
        if (card && vo && card->redeemState != KVCtrl::kStateExpired) row->Refresh(*card, *vo);
    }
}

std::vector<MainCardRedeemRow*> MainCardRedeemUI::ShownRows() const {
    std::vector<MainCardRedeemRow*> shown;
    auto* v = binding();
    if (!v) return shown;
    for (int i = 0; i < v->list_cards->numChildren(); ++i) {
        if (MainCardRedeemRow* row = rows_.Find(v->list_cards->GetChildAt(i))) shown.push_back(row);
    }
    return shown;
}

std::vector<MainCardTabRow*> MainCardRedeemUI::ShownTabs() const {
    std::vector<MainCardTabRow*> shown;
    auto* v = binding();
    if (!v) return shown;
    for (int i = 0; i < v->list_cardTypeTabs->numChildren(); ++i) {
        if (MainCardTabRow* tabs = tabs_.Find(v->list_cardTypeTabs->GetChildAt(i))) shown.push_back(tabs);
    }
    return shown;
}

void MainCardRedeemUI::LockAndScrollToEnd() {
    auto* v = binding();
    if (!v) return;
    v->list_cards->SetTouchable(false);
    if (v->list_cards->numChildren() > 0) v->list_cards->ScrollToView(v->list_cards->numChildren() - 1);
}

void MainCardRedeemUI::TryRedeem(int cardIndex) {
    const MainCardData* card = MainCardRules::StoredCard(cardIndex);
    const PpCardVOModel::VOPtr row = MainCardRules::RowOf(cardIndex);
    if (!card || !row) return;
    if (card->taskState == PpCardVO::TaskNone) {
        if (!MainCardRules::RequirementMet(*card, *row)) {
            Tip(MainCardRules::LanguageText(kLevelShortKey));
            return;
        }
    } else if (!MainCardRules::CostCovered(*card, *row)) {
        Tip(MainCardRules::LanguageText(LanguageVOSKey::No_Enough_Moneys_));
        return;
    } else if (!ZendricCore::AppRunFlags::IsServerReady()) {
        Tip(MainCardRules::LanguageText(LanguageVOSKey::Network_error__request_failed_));
        return;
    }
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenMainCardInputEmail,
                                                       ZendricCore::Payload{*card});
}

void MainCardRedeemUI::OpenDetails(int cardIndex) {
    const MainCardData* card = MainCardRules::StoredCard(cardIndex);
    if (!card) return;
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenMainCardInputEmail,
                                                       ZendricCore::Payload{*card});
}

void MainCardRedeemUI::ChooseKind(int kind) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || kind == local->LastRedeemIndex()) return;
    local->SetLastRedeemIndex(kind);
    BuildCardList();
}

void MainCardRedeemUI::ReportFirstQueued() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || local->FirstRedeemId() >= kFirstQueuedMark) return;
    local->SetFirstRedeemId(kFirstQueuedMark);
    ZendricPlugin::ChannelMgr::Instance().OnEvent(kFirstQueuedEvent);
}

}  // namespace ProjectApp

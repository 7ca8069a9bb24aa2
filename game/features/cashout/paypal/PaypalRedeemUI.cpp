#include "game/features/cashout/paypal/PaypalRedeemUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/board/KVGameConst.h"
#include "game/data/KVGpCardConstVOStatic.h"
#include "game/data/PpCardVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/paypal/PaypalRedeemRecords.h"
#include "game/features/cashout/paypal/PaypalRedeemStates.h"
#include "game/features/cashout/paypal/PaypalRedeemUICtrl.h"
#include "game/net/LanguageCtrl.h"
#include "game/ui/UIPositionHelper.h"

namespace ProjectApp {

namespace {

using KV512_PaypleRedeem::com_goldRedeem;
using KV512_PaypleRedeem::com_redeemDiamond;
using KV512_PaypleRedeem::com_redeemItem;
using KV512_PaypleRedeem::com_redeemSelect;

constexpr const char* DefaultLanguage = "en";

int ClampSort(int index) { return std::clamp(index, 0, PaypalRedeemUI::SortCount - 1); }

std::vector<int> CardSort() {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    const std::string code =
        language && language->GetLanguage() ? *language->GetLanguage() : std::string(DefaultLanguage);
    return KVGameConst::CARD_SORT(code);
}

void Post(uint32_t id, std::any data = {}) { ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, data); }

}  // namespace

void PaypalRedeemUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV512_PaypleRedeem";
    info.componentName = "com_paypleRedeem";
    info.layer = ZendricCore::UILayer::Top;
    info.isBlockWorldInput = true;
    info.isMask = true;
    info.isUpdate = true;
}

PaypalRedeemUICtrl& PaypalRedeemUI::ctrl() const { return static_cast<PaypalRedeemUICtrl&>(*uiCtrl); }

void PaypalRedeemUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->txt14->SetText("PAYPAL");
    v->btn_close->SetTitle("CLOSE");
    v->btn_desc->SetTitle("HOW IT WORKS");
    v->btn_history->SetTitle("HISTORY");
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->btn_close->onClick().Add([self] {
        if (auto ui = std::static_pointer_cast<PaypalRedeemUI>(self.lock())) ui->OnCloseClicked();
    });
    v->btn_desc->onClick().Add([] { Post(UICtrlMsg::OpenPaypalDesc); });
    v->btn_history->onClick().Add([] { Post(UICtrlMsg::OpenPaypalBalance); });
}

void PaypalRedeemUI::OnSetData(const std::any&) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) return;
    PaypalRedeemRecords::EnsureRecords(*local);
    int start = 0;
    if (local->IsRedeem()) {
        start = local->CardNearType();
    } else {
        const std::vector<int> sorts = CardSort();
        start = sorts.empty() ? 0 : sorts.front() - 1;
    }
    SelectSort(ClampSort(start));
    FillBalances();
    Refresh(Build::First);
}

void PaypalRedeemUI::OnOpen(const std::any&) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || local->guideBalance().guideFinish) return;
    // Kept in memory only: the guide screen saves its steps itself.
    local->guideBalance().guideCount = 1;
    Post(UICtrlMsg::NextGuideStep);
}

void PaypalRedeemUI::SelectSort(int index) {
    currentSort_ = index;
    if (auto* v = binding()) v->ctrl_tier->SetSelectedIndex(ClampSort(index));
    currentRecords_.clear();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) return;
    std::vector<RedeemData>& stored = local->RedeemDataList();
    for (const PpCardVOModel::VOPtr& row : PaypalRedeemRecords::CardRows(index + 1)) {
        if (RedeemData* record = PaypalRedeemRecords::FindRecord(stored, row->id)) currentRecords_.push_back(record);
    }
}

void PaypalRedeemUI::FillBalances() {
    auto* v = binding();
    const GpCardCtrl* cards = GpCardCtrl::Instance();
    if (!v) return;
    const float giftCards = cards ? static_cast<float>(cards->GetAmazon()) : 0.0f;
    const float gold = cards ? static_cast<float>(cards->GetGold()) : 0.0f;
    v->com_giftCardBalance->txt_giftCardCount->SetText(KVCtrl::FormatLong(giftCards) + " gift cards");
    v->com_goldBalance->txt_goldCount->SetText(KVCtrl::FormatLong(gold) + " gold");
}

void PaypalRedeemUI::Refresh(Build build) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!binding() || !local || local->RedeemDataList().empty()) return;
    // The stored list may have grown since the last build: its records are found again.
    SelectSort(currentSort_);
    BuildTabs();
    OrderTabs(build);
    BuildCards();
}

void PaypalRedeemUI::BuildTabs() {
    engine::GuiList& tabs = *binding()->list_tierTabs;
    tabs.RemoveChildrenToPool();
    for (int i = 0; i < SortCount; ++i) {
        auto* tab = dynamic_cast<com_redeemSelect*>(tabs.AddItemFromPool(TabUrl));
        if (!tab) continue;
        tab->ctrl_tier->SetSelectedIndex(i);
        const bool selected = i == currentSort_;
        // The selected page shows only in pictures; the title says it as well.
        tab->btn_tab->SetTitle("TIER " + std::to_string(i + 1) + (selected ? " (shown)" : ""));
        tab->btn_tab->onClick().Clear();
        tab->ctrl_selected->SetSelectedIndex(selected ? 1 : 0);
        tab->SetScale(1, 1);
        if (selected) tab->TweenScale({SelectedTabScale, SelectedTabScale}, TabTweenSeconds);
    }
}

void PaypalRedeemUI::OrderTabs(Build build) {
    engine::GuiList& tabs = *binding()->list_tierTabs;
    const std::vector<int> sorts = CardSort();
    const int count = tabs.numChildren();
    if (count == 0 || count != static_cast<int>(sorts.size())) return;
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    const int remembered = local ? local->CardNearType() : 0;
    int target = 0;
    std::weak_ptr<BaseUI> self = weak_from_this();
    for (int b = 0; b < count; ++b) {
        const int wanted = sorts[static_cast<size_t>(b)];
        for (int i = b; i < count; ++i) {
            auto* tab = dynamic_cast<com_redeemSelect*>(tabs.GetChildAt(i));
            if (!tab || tab->ctrl_tier->selectedIndex() + 1 != wanted) continue;
            tabs.SetChildIndex(tab, b);
            if (build == Build::First && wanted == remembered + 1) target = b;
            const int sort = tab->ctrl_tier->selectedIndex();
            tab->btn_tab->onClick().Set([self, sort] {
                auto ui = std::static_pointer_cast<PaypalRedeemUI>(self.lock());
                if (!ui || ui->isClose || sort == ui->currentSort()) return;
                ui->SelectSort(sort);
                ui->Refresh(Build::Again);
            });
            break;
        }
    }
    if (build != Build::First || target >= count) return;
    if (local && local->IsRedeem()) {
        tabs.ScrollToView(target);
        if (engine::GuiObject* tab = tabs.GetChildAt(target)) tab->SetScale(SelectedTabScale, SelectedTabScale);
    } else {
        tabs.ScrollToView(count - 1);
        tabs.ScrollToView(0);
    }
}

void PaypalRedeemUI::BuildCards() {
    engine::GuiList& list = *binding()->list_tierRows;
    list.RemoveChildrenToPool();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    const std::vector<PpCardVOModel::VOPtr> rows = PaypalRedeemRecords::CardRows(currentSort_ + 1);
    if (!local || rows.empty()) return;
    std::vector<RedeemData>& stored = local->RedeemDataList();
    for (const PpCardVOModel::VOPtr& row : rows) {
        RedeemData* record = PaypalRedeemRecords::FindRecord(stored, row->id);
        // A card without its request ends the list, the offers included.
        if (!record) return;
        if (!PaypalRedeemStates::HasCard(record->finishState)) continue;
        auto* card = dynamic_cast<com_redeemItem*>(list.AddItemFromPool(CardUrl));
        if (!card) continue;
        card->ctrl_tier->SetSelectedIndex(ClampSort(currentSort_));
        card->ctrl_state->SetSelectedIndex(PaypalRedeemStates::CardPage(record->finishState));
        card->txt2->SetText(record->giftNameByVo);
        card->txt6->SetText(std::to_string(row->consumeValue) + " gift cards");
        card->txt_time->SetText(record->timeText);
        // The package's progress bar measures nothing a request has: it would read as a made-up share.
        card->pb13->SetVisible(false);
        card->btn_redeem->SetTitle(PaypalRedeemStates::CardWord(record->finishState));
        const bool open = record->finishState == PaypalRedeemStates::NotRedeemed;
        card->btn_redeem->SetEnabled(open);
        const RedeemData request = *record;
        card->btn_redeem->onClick().Set([request] { Post(UICtrlMsg::OpenPaypalInputGameID, ZendricCore::Payload{request}); });
    }
    if (auto* offers = dynamic_cast<com_redeemDiamond*>(list.AddItemFromPool(OffersUrl))) AddOffers(*offers);
}

void PaypalRedeemUI::AddOffers(com_redeemDiamond& offers) {
    struct Offer {
        com_goldRedeem* view;
        int32_t cost;
        int32_t gain;
    };
    const Offer both[] = {
        {offers.com_firstOffer.get(), KVGpCardConstVOStatic::redeem5ByGoin, KVGpCardConstVOStatic::getRedeem5},
        {offers.com_secondOffer.get(), KVGpCardConstVOStatic::redeem10ByGoin, KVGpCardConstVOStatic::getRedeem10},
    };
    std::weak_ptr<BaseUI> self = weak_from_this();
    for (const Offer& offer : both) {
        if (!offer.view) continue;
        offer.view->ctrl_tier->SetSelectedIndex(ClampSort(currentSort_));
        offer.view->txt_amount->SetText("x" + std::to_string(offer.gain) + " gift cards");
        offer.view->btn_buy->txt_goldPrice->SetText(KVCtrl::FormatLong(static_cast<float>(offer.cost)) + " gold");
        engine::Ref<engine::GuiImage> start = offer.view->img_flyStart;
        const int32_t cost = offer.cost;
        const int32_t gain = offer.gain;
        offer.view->btn_buy->onClick().Set([self, start, cost, gain] {
            auto ui = std::static_pointer_cast<PaypalRedeemUI>(self.lock());
            if (!ui || ui->isClose) return;
            std::optional<engine::Vec2> from;
            if (start) from = UIPositionHelper::GetRootPosition(start.get());
            ui->ctrl().exchange().Run(cost, gain, from);
        });
    }
}

void PaypalRedeemUI::OnUpdate() {
    auto* v = binding();
    if (!v || currentRecords_.empty()) return;
    const std::vector<com_redeemItem*> cards = Cards();
    if (cards.empty()) return;
    size_t skipped = 0;
    for (size_t i = 0; i < currentRecords_.size(); ++i) {
        const int32_t state = currentRecords_[i]->finishState;
        if (state == PaypalRedeemStates::NotRedeemed || state == PaypalRedeemStates::InReview) continue;
        if (!PaypalRedeemStates::HasCard(state)) {
            ++skipped;
            continue;
        }
        const size_t position = i - skipped;
        if (position >= cards.size()) break;
        cards[position]->txt_time->SetText(currentRecords_[i]->timeText);
    }
}

void PaypalRedeemUI::OnCloseClicked() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (local && local->guideBalance().guideCount == GuideLastStep && !local->guideBalance().guideFinish) {
        local->guideBalance().guideFinish = true;
        local->SaveGuideBalance();
        Post(UICtrlMsg::CloseGuide);
    }
    RequestClose();
}

std::vector<int> PaypalRedeemUI::TabSorts() const {
    std::vector<int> sorts;
    auto* v = binding();
    if (!v) return sorts;
    for (int i = 0; i < v->list_tierTabs->numChildren(); ++i) {
        if (auto* tab = dynamic_cast<com_redeemSelect*>(v->list_tierTabs->GetChildAt(i)))
            sorts.push_back(tab->ctrl_tier->selectedIndex());
    }
    return sorts;
}

std::vector<com_redeemItem*> PaypalRedeemUI::Cards() const {
    std::vector<com_redeemItem*> cards;
    auto* v = binding();
    if (!v) return cards;
    for (int i = 0; i < v->list_tierRows->numChildren(); ++i) {
        if (auto* card = dynamic_cast<com_redeemItem*>(v->list_tierRows->GetChildAt(i))) cards.push_back(card);
    }
    return cards;
}

com_redeemDiamond* PaypalRedeemUI::Offers() const {
    auto* v = binding();
    if (!v) return nullptr;
    for (int i = 0; i < v->list_tierRows->numChildren(); ++i) {
        if (auto* offers = dynamic_cast<com_redeemDiamond*>(v->list_tierRows->GetChildAt(i))) return offers;
    }
    return nullptr;
}

}  // namespace ProjectApp

/*
 * Builds the redeem screen from the card table and the player's stored records, and turns clicks
 * into dispatched open messages. SelectTab sets the current game and its list of card ids; Refresh
 * then fills balances, tabs and cards from that state, so a switch has to call them in that order.
 * PlayTabSelection animates the tabs and holds the switch lock until the growing tab is done.
 * OnUpdate touches nothing but the countdown titles, pairing card ids with list children by
 * position.
 */
#include "game/features/cashout/character/CharactorRedeemUI.h"

#include "framework/module/ModuleBases.h"

#include <algorithm>
#include <cmath>

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/character/CharacterRecords.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

namespace {

using KV511_CharactorRedeem::com_characterItem;
using KV511_CharactorRedeem::com_characterSelect;

// Tells the selected tab by its size, within 0.0001 on both axes, because a float scale need not
// compare equal. A tab resting at 1.1 matches; one halfway through shrinking, at 1.05, does not.
bool IsSelectedScale(engine::Vec2 scale) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(scale.x - CharactorRedeemUI::kSelectedTabScale) < kTolerance &&
           std::abs(scale.y - CharactorRedeemUI::kSelectedTabScale) < kTolerance;
}

bool HasStoredRecords() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    return local && !local->CharacterRedeemDataList().empty();
}

// Null covers both an index past the last child and a child of another class, so callers need one
// check; a negative index is not caught here.
com_characterSelect* TabAt(engine::GuiList& tabs, int index) {
    return index < tabs.numChildren() ? dynamic_cast<com_characterSelect*>(tabs.GetChildAt(index)) : nullptr;
}

// Waiting and in-review cards do nothing when clicked, so they take no touch.
bool CardClickDoesSomething(int32_t state) {
    return state != CharacterRecords::kWaiting && state != CharacterRecords::kInReview;
}

}  // namespace

void CharactorRedeemUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV511_CharactorRedeem";
    info.componentName = "com_characterRedeem";
    info.layer = ZendricCore::UILayer::Top;
    info.isBlockWorldInput = true;
    info.isMask = true;
    info.isUpdate = true;
}

void CharactorRedeemUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->onClick().Set([this] { uiCtrl->CloseUI({}); });
    v->btn_desc->onClick().Set([] {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCharacterDesc, ZendricCore::Payload{});
    });
    v->btn_history->onClick().Set([] {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCharacterBalance, ZendricCore::Payload{});
    });
    // The package draws these as pictures; the titles say what they are.
    v->btn_desc->SetTitle("RULES");
    v->btn_history->SetTitle("HISTORY");
    v->com_giftCardBalance->SetTitle("GIFT CARDS");
    v->com_goldBalance->SetTitle("GOLD");
}

void CharactorRedeemUI::OnSetData(const std::any&) {
    // A new opening starts unlocked, whatever an earlier tab animation left behind. SelectTab
    // comes before Refresh because the tabs and cards are filled from currentTab_.
    tabSwitchAllowed_ = true;
    SelectTab(0);
    Refresh(true);
}

void CharactorRedeemUI::OnClose() {
    // The growing tab's completion callback holds a plain pointer to this screen, so the tweens
    // are stopped when it closes.
    for (engine::Tween& tween : tabTweens_) tween.Kill();
    tabTweens_.clear();
}

void CharactorRedeemUI::SelectTab(int tab) {
    currentTab_ = tab;
    if (auto* v = binding()) v->ctrl_game->SetSelectedIndex(std::clamp(tab, 0, kLastGamePage));
    shownCards_.clear();
    // Tabs count from 0 and card types from 1, so tab 2 reads the rows of type 3. Rows without a
    // stored record are left out of shownCards_.
    for (const CharacterCardVOModel::VOPtr& row : KVCtrl::GetCharacterCardsByType(tab + 1)) {
        if (CharacterRecords::Find(row->id)) shownCards_.push_back(row->id);
    }
}

void CharactorRedeemUI::Refresh(bool firstTime) {
    // The three Fill methods use binding() unchecked and rely on this test. Without stored records
    // nothing on the view is touched.
    if (!binding() || !HasStoredRecords()) return;
    FillBalances();
    FillTabs(firstTime);
    FillCards();
}

void CharactorRedeemUI::FillBalances() {
    auto* v = binding();
    const GpCardCtrl* cards = GpCardCtrl::Instance();
    const float giftCards = cards ? static_cast<float>(cards->GetAmazon()) : 0;
    const float gold = cards ? static_cast<float>(cards->GetGold()) : 0;
    v->com_giftCardBalance->txt_giftCardCount->SetText(KVCtrl::FormatLong(giftCards));
    v->com_goldBalance->txt_goldCount->SetText(KVCtrl::FormatLong(gold));
}

void CharactorRedeemUI::FillTabs(bool firstTime) {
    engine::GuiList& tabs = *binding()->list_gameTabs;
    if (firstTime) {
        tabs.RemoveChildrenToPool();
        for (int a = 0; a < kTabCount; ++a) tabs.AddItemFromPool(kTabUrl);
        // The items must already be in the list, since the animation looks its tab up by position.
        // The very short time makes the first selection look immediate.
        PlayTabSelection(currentTab_, kFirstSelectSeconds);
    }
    for (int a = 0; a < kTabCount; ++a) {
        com_characterSelect* tab = TabAt(tabs, a);
        if (!tab) break;
        const int game = std::clamp(a, 0, kTabCount - 1);
        tab->ctrl_tab->SetSelectedIndex(game);
        tab->ctrl_selected->SetSelectedIndex(a == currentTab_ ? 1 : 0);
        tab->btn_tab->SetTitle(CharacterRecords::GameName(game + 1));
        tab->btn_tab->onClick().Set([this, a] { OnTabClick(a); });
        // The current game's tab does nothing when clicked, so it takes no touch.
        tab->btn_tab->SetTouchable(game != currentTab_);
    }
}

void CharactorRedeemUI::OnTabClick(int tab) {
    com_characterSelect* item = TabAt(*binding()->list_gameTabs, tab);
    if (!item || !tabSwitchAllowed_) return;
    const int game = item->ctrl_tab->selectedIndex();
    if (game == currentTab_) return;
    // Locked before the animation starts, because PlayTabSelection itself unlocks again when it
    // finds no item; the other order could leave the tabs locked.
    tabSwitchAllowed_ = false;
    PlayTabSelection(tab, kTabSwitchSeconds);
    SelectTab(game);
    // False keeps the existing tab items, and with them the animation just started; a first
    // refresh would send them back to the pool.
    Refresh(false);
}

void CharactorRedeemUI::PlayTabSelection(int tab, float seconds) {
    engine::GuiList& tabs = *binding()->list_gameTabs;
    com_characterSelect* item = TabAt(tabs, tab);
    if (!item) {
        // No tween will run to lift the lock, so it is lifted here.
        tabSwitchAllowed_ = true;
        return;
    }
    // The tab to shrink is found by its scale, not by a remembered index. This works because the
    // lock holds until the growing tab has reached full size, so at the next click the old
    // selection matches. When none matches, the new tab just grows.
    com_characterSelect* previous = nullptr;
    for (int a = 0; a < tabs.numChildren() && !previous; ++a) {
        com_characterSelect* other = TabAt(tabs, a);
        if (other && other != item && IsSelectedScale(other->scale())) previous = other;
    }
    // Finished tweens are dropped at each selection, so the list does not grow with the number of
    // switches.
    std::erase_if(tabTweens_, [](const engine::Tween& tween) { return !tween.active(); });
    engine::Tween grow = item->TweenScale({kSelectedTabScale, kSelectedTabScale}, seconds);
    grow.OnComplete([this] { tabSwitchAllowed_ = true; });
    tabTweens_.push_back(grow);
    if (previous) tabTweens_.push_back(previous->TweenScale({1, 1}, seconds));
}

void CharactorRedeemUI::FillCards() {
    engine::GuiList& list = *binding()->list_cards;
    list.RemoveChildrenToPool();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // The list is already emptied here, so a tab without a stored entry shows no cards: tab 2
    // needs at least three entries.
    if (!local || currentTab_ >= static_cast<int>(local->CharacterRedeemDataList().size())) return;
    for (const CharacterCardVOModel::VOPtr& row : KVCtrl::GetCharacterCardsByType(currentTab_ + 1)) {
        const CharacterData* record = CharacterRecords::Find(row->id);
        // Stops at the first row without a record, while SelectTab skips such rows. Positions
        // still agree for the cards made: with ids 1, 2, 3, 4 and no record for 3, shownCards_ is
        // 1, 2, 4 and the list holds 1 and 2.
        if (!record) break;
        auto* card = dynamic_cast<com_characterItem*>(list.AddItemFromPool(kCardUrl));
        if (!card) break;
        card->ldr_character->SetURL(row->IconUrl());
        card->txt_characterName->SetText(row->characterName);
        card->txt_description->SetText(CharacterRecords::Text(row->characterDesc));
        card->pb_collected->SetMax(row->redeemCount);
        // The bar never passes its end: 7 claims of 5 show as 5. The inner max turns a negative
        // redeemCount into 0, since std::clamp requires its upper bound not to be below the lower
        // one.
        card->pb_collected->SetValue(std::clamp(record->characterCount, 0, std::max(row->redeemCount, 0)));
        auto& button = *card->btn_redeem;
        // The stored state doubles as the button's page index, so a value outside the known states
        // is pulled to the nearest page.
        button.ctrl_state->SetSelectedIndex(std::clamp(record->finishState, 0, CharacterRecords::kInReview));
        if (record->finishState >= CharacterRecords::kClaimable && record->finishState <= CharacterRecords::kInReview)
            button.txt_title->SetText(CharacterRecords::StateText(*record));
        button.SetTouchable(CardClickDoesSomething(record->finishState));
        // The click handler keeps the id, not the record pointer, which may no longer be valid
        // when the stored list is replaced.
        const int32_t id = row->id;
        button.onClick().Set([this, id, card] { OnCardClick(id, card); });
    }
}

void CharactorRedeemUI::OnCardClick(int32_t idByVo, engine::GuiObject* card) {
    // Looked up again at the click, because the state may have changed since the button was
    // filled.
    const CharacterData* record = CharacterRecords::Find(idByVo);
    if (!record || !CardClickDoesSomething(record->finishState)) return;
    // Written before the dispatch, so the flight target is in place when the opened screen starts.
    // The offset of -100 applies to y alone.
    RewardFlyTargets::Current().characterRedeemPoint = UIPositionHelper::GetRootPosition(card) + kFlightOffset;
    ZendricCore::UICtrlDispatcher& dispatcher = ZendricCore::UICtrlDispatcher::Instance();
    if (record->finishState == CharacterRecords::kRedeemable) {
        dispatcher.Dispatch(UICtrlMsg::OpenCharacterGameID, ZendricCore::Payload{*record});
    } else if (record->finishState == CharacterRecords::kClaimable) {
        dispatcher.Dispatch(UICtrlMsg::OpenCharacterReward, ZendricCore::Payload{*record});
    }
}

void CharactorRedeemUI::OnUpdate() {
    auto* v = binding();
    if (!v || shownCards_.empty() || v->list_cards->numChildren() == 0) return;
    // Bounded by both sizes, since the list can hold fewer cards than shownCards_ has ids.
    // Position a means the same card in both.
    for (int a = 0; a < static_cast<int>(shownCards_.size()) && a < v->list_cards->numChildren(); ++a) {
        const CharacterData* record = CharacterRecords::Find(shownCards_[static_cast<size_t>(a)]);
        auto* card = dynamic_cast<com_characterItem*>(v->list_cards->GetChildAt(a));
        if (record && card && record->finishState == CharacterRecords::kWaiting)
            card->btn_redeem->txt_title->SetText(record->characterTimeText);
    }
}

}  // namespace ProjectApp

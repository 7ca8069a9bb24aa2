/*
 * Builds the history rows by joining saved redeem records with card rows. OnSetData does the whole
 * fill in one pass: it empties the list, walks the stored records and adds a row for each match,
 * while the close button goes through the controller. The records are only read, so nothing has to
 * be saved.
 */
#include "game/features/cashout/character/CharacterBalanceUI.h"

#include "framework/module/ModuleBases.h"

#include "game/data/CharacterCardVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/character/CharacterRecords.h"

namespace ProjectApp {

void CharacterBalanceUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV511_CharactorRedeem";
    info.componentName = "com_characterBalance";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void CharacterBalanceUI::OnCreate() {
    if (auto* v = binding()) v->btn_close->onClick().Set([this] { uiCtrl->CloseUI({}); });
}

void CharacterBalanceUI::OnSetData(const std::any&) {
    auto* v = binding();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!v || !local) return;
    // Old rows go back to the pool first, so a repeated fill does not append to them.
    v->list_history->RemoveChildrenToPool();
    for (const CharacterData& record : local->CharacterRedeemDataList()) {
        // Stored states 3, 1, 3 give at most two rows.
        if (record.finishState != CharacterRecords::kInReview) continue;
        const CharacterCardVOModel::VOPtr row = CharacterCardVOModel::Instance().GetCharacterById(record.idByVo);
        if (!row) continue;
        // A failed cast ends the fill, since each row is made from the same URL.
        auto* item = dynamic_cast<KV511_CharactorRedeem::character_BalanceItem*>(v->list_history->AddItemFromPool(kRowUrl));
        if (!item) break;
        item->txt_requestTime->SetText(record.redeemTime);
        item->txt_gameName->SetText(CharacterRecords::GameNameOfRecord(record));
        item->txt_characterName->SetText(row->characterName);
        item->txt_state->SetText(CharacterRecords::Text("In Review"));
    }
}

}  // namespace ProjectApp

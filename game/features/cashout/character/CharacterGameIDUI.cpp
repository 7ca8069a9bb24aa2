/*
 * Takes a game ID typed twice and moves the card's record on to review. OnSetData keeps only the
 * card id of the payload and reads the state from the stored record; Submit hands that id to
 * CharacterRecords, which tests the state again before it changes anything. The submit button's
 * touchable flag doubles as the guard against a second submit.
 */
#include "game/features/cashout/character/CharacterGameIDUI.h"

#include "framework/module/ModuleBases.h"

#include <algorithm>

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/player/CharacterData.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/character/CharacterRecords.h"

namespace ProjectApp {

void CharacterGameIDUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV511_CharactorRedeem";
    info.componentName = "com_characterGameID";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void CharacterGameIDUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->onClick().Set([this] { uiCtrl->CloseUI({}); });
    v->btn_info->onClick().Set([] {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCharacterInfo, ZendricCore::Payload{});
    });
    v->btn_submit->onClick().Set([this] { Submit(); });
    v->btn_submit->SetTitle("SUBMIT");
    v->btn_info->SetTitle("HOW TO FIND MY ID");
    if (v->input_accountId->promptText().empty()) v->input_accountId->SetPromptText("Game ID");
    if (v->input_accountIdAgain->promptText().empty()) v->input_accountIdAgain->SetPromptText("Game ID again");
}

void CharacterGameIDUI::OnSetData(const std::any& data) {
    auto* v = binding();
    const auto* record = std::any_cast<CharacterData>(&data);
    if (!v || !record) return;
    cardId_ = record->idByVo;
    // The state comes from the saved record because the payload is a copy and may be older.
    const CharacterData* stored = CharacterRecords::Find(cardId_);
    // A card without a stored record shows the review page too. A claimable or waiting one shows
    // the entry page, but with submit untouchable.
    const bool inReview = !stored || stored->finishState == CharacterRecords::kInReview;
    v->btn_submit->SetTouchable(stored && stored->finishState == CharacterRecords::kRedeemable);
    // Ids count from 1 and pages from 0: id 1 selects page 0, id 15 page 14, and id 20 is held at
    // 14.
    v->ctrl_card->SetSelectedIndex(std::clamp(cardId_ - 1, 0, kLastCardPage));
    v->ctrl_review->SetSelectedIndex(inReview ? 1 : 0);
}

void CharacterGameIDUI::Submit() {
    auto* v = binding();
    if (!v || !v->btn_submit->touchable()) return;
    // Touch goes off before the check; each refusal turns it on again so the player can correct
    // the entries.
    v->btn_submit->SetTouchable(false);
    switch (CharacterRecords::CheckGameIds(v->input_accountId->text(), v->input_accountIdAgain->text())) {
        case CharacterRecords::GameIdCheck::Blank:
            GameFlowHelper::ShowToast(kBlankToast);
            v->btn_submit->SetTouchable(true);
            return;
        case CharacterRecords::GameIdCheck::NotEqual:
            GameFlowHelper::ShowToast(kNotEqualToast);
            v->btn_submit->SetTouchable(true);
            return;
        case CharacterRecords::GameIdCheck::Accepted:
            break;
    }
    v->input_accountId->SetText({});
    v->input_accountIdAgain->SetText({});
    if (CharacterRecords::SubmitForReview(cardId_)) v->ctrl_review->SetSelectedIndex(1);
}

}  // namespace ProjectApp

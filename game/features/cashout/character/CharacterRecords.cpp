/*
 * Finds, describes and advances the saved character records. Claim and SubmitForReview follow the
 * same path: find the record, refuse a wrong state with a warning, change it in place, save the
 * list, then post the refresh, so that listeners read the new state. Buy puts the gift-card
 * payment in front of Claim. The shared state is the list held by KVLocalDataCtrl; no copy is kept
 * here.
 */
#include "game/features/cashout/character/CharacterRecords.h"

#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/time/TimeMgr.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/KVGpCardConstVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/net/InputCheckHelper.h"
#include "game/net/LanguageCtrl.h"

namespace ProjectApp::CharacterRecords {

namespace {
constexpr const char* kTag = "[CharacterRecords]";
}  // namespace

// The pointer leads into the stored list, so writing through it edits the save data directly; do
// not keep it across changes to the list. If an id occurs twice, the first record is used.
CharacterData* Find(int32_t idByVo) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) return nullptr;
    for (CharacterData& record : local->CharacterRedeemDataList()) {
        if (record.idByVo == idByVo) return &record;
    }
    return nullptr;
}

std::string Text(const std::string& key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language ? language->GetText(key) : key;
}

std::string StateText(const CharacterData& record) {
    switch (record.finishState) {
        case kClaimable:
            return Text("Claim");
        case kWaiting:
            // The countdown is already display text, so it is not looked up as a language key.
            return record.characterTimeText;
        case kRedeemable:
            return Text("Redeem");
        case kInReview:
            return Text("In Review");
        default:
            return {};
    }
}

std::string GameName(int32_t characterType) {
    switch (characterType) {
        case 2:
            return "Free Fire";
        case 3:
            return "Roblox";
        default:
            return "Mobile legends";
    }
}

std::string GameNameOfRecord(const CharacterData& record) {
    const CharacterCardVOModel::VOPtr row = CharacterCardVOModel::Instance().GetCharacterById(record.idByVo);
    // Type 0 matches no case in GameName and so gives the default name.
    return GameName(row ? row->characterType : 0);
}

int32_t BuyPrice() {
    return KVGpCardConstVOStatic::characterBuyByDiamond;
}

bool Claim(int32_t idByVo) {
    CharacterData* record = Find(idByVo);
    if (!record || record->finishState != kClaimable) {
        ZendricCore::LogUtil::LogWarningFormat("{0} card {1} is not claimable: nothing claimed", kTag,
                                               idByVo);
        return false;
    }
    const CharacterCardVOModel::VOPtr row = CharacterCardVOModel::Instance().GetCharacterById(idByVo);
    ++record->characterCount;
    // The count is raised first so that this claim is included: with a redeemCount of 3, a count
    // going from 2 to 3 makes the card redeemable, and from 1 to 2 makes it wait. A card without a
    // row waits.
    record->finishState = row && row->IsFinishedAt(record->characterCount) ? kRedeemable : kWaiting;
    // No null check is needed, as Find returns a record only when the controller exists.
    KVLocalDataCtrl::Instance()->SaveCharacterRedeemDataList();
    // The tick starts the wait's countdown text at once (0 counts as one second).
    if (KVCtrl* kv = KVCtrl::Instance()) kv->TickCharacterRedeems(0);
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RefreshCharacterRedeem,
                                                       ZendricCore::Payload{});
    return true;
}

BuyResult Buy(int32_t idByVo) {
    const CharacterData* record = Find(idByVo);
    GpCardCtrl* cards = GpCardCtrl::Instance();
    // This repeats Claim's own condition before any payment, so the price is not taken for a claim
    // that would be refused.
    if (!record || record->finishState != kClaimable || !cards) return BuyResult::NotClaimable;
    const int32_t price = BuyPrice();
    const int32_t balance = cards->GetAmazon();
    // A balance equal to the price is enough: 30 against 30 buys and leaves 0, while 29 is
    // refused.
    if (balance < price) return BuyResult::NotEnough;
    cards->SetAmazon(balance - price);
    Claim(idByVo);
    return BuyResult::Bought;
}

GameIdCheck CheckGameIds(const std::string& first, const std::string& again) {
    return InputCheckHelper::Instance().CheckTypedTwice(first, again);
}

bool SubmitForReview(int32_t idByVo) {
    CharacterData* record = Find(idByVo);
    if (!record || record->finishState != kRedeemable) {
        ZendricCore::LogUtil::LogWarningFormat("{0} card {1} is not redeemable: nothing submitted", kTag,
                                               idByVo);
        return false;
    }
    // The time is set before the save so that it is stored together with the new state; the
    // history screen shows it.
    record->redeemTime =
        ZendricCore::TimeMgr::FormatDateTime(ZendricCore::TimeMgr::Instance().GetLocalTimestamp());
    record->finishState = kInReview;
    KVLocalDataCtrl::Instance()->SaveCharacterRedeemDataList();
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RefreshCharacterRedeem,
                                                       ZendricCore::Payload{});
    return true;
}

}  // namespace ProjectApp::CharacterRecords

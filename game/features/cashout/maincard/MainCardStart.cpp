#include "game/features/cashout/maincard/MainCardStart.h"

#include "framework/core/AppRunFlags.h"
#include "game/data/LanguageVOSKey.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/maincard/MainCardRules.h"
#include "game/net/InputCheckHelper.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp::MainCardStart {

namespace {

Outcome CheckInputs(std::string_view email, std::string_view emailAgain) {
    const InputCheckHelper& check = InputCheckHelper::Instance();
    if (check.IsBlank(email) || check.IsBlank(emailAgain)) return Outcome::Blank;
    if (email != emailAgain) return Outcome::NotEqual;
    if (!check.IsValidEmail(email)) return Outcome::Invalid;
    return Outcome::Started;
}

void Pay(const MainCardData& card, const PpCardVO& row, GpCardCtrl& cards) {
    if (!MainCardRules::HasCost(card, row)) return;
    switch (row.consumeType) {
        case PpCardVO::ConsumeMainCash:
            cards.SetMainReward(cards.GetMainReward() - static_cast<float>(row.consumeValue));
            break;
        case PpCardVO::ConsumeGiftCard:
            cards.SetAmazon(cards.GetAmazon() - row.consumeValue);
            break;
        case PpCardVO::ConsumeGold:
            cards.SetGold(cards.GetGold() - row.consumeValue);
            break;
        default:
            break;
    }
}

}  // namespace

Outcome TryStart(int cardIndex, std::string_view email, std::string_view emailAgain) {
    MainCardData* card = MainCardRules::StoredCard(cardIndex);
    const PpCardVOModel::VOPtr row = MainCardRules::RowOf(cardIndex);
    KVCtrl* kv = KVCtrl::Instance();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!card || !row || !kv || !local) return Outcome::NoCard;
    if (card->redeemState != KVCtrl::kStateIdle) return Outcome::NotIdle;
    if (const Outcome inputs = CheckInputs(email, emailAgain); inputs != Outcome::Started) return inputs;
    if (!ZendricCore::AppRunFlags::IsServerReady()) return Outcome::NotReady;
    GpCardCtrl* cards = GpCardCtrl::Instance();
    if (MainCardRules::HasCost(*card, *row) && (!cards || !MainCardRules::CostCovered(*card, *row))) {
        return Outcome::NoMoney;
    }
    if (!kv->StartMainCard(*card)) return Outcome::NotIdle;
    if (local->FirstRedeemId() == -1) {
        local->SetFirstRedeemId(card->cardIndex);
        ZendricPlugin::ChannelMgr::Instance().OnEvent(kFirstRedeemEvent);
    }
    if (cards) Pay(*card, *row, *cards);
    KVCtrl::ReportExchangeOrder(*card, *row, KVCtrl::StartingOrderState(card->taskState));
    if (local->IsFirstExchange()) local->SetIsFirstExchange(false);
    return Outcome::Started;
}

std::string RefusalText(Outcome outcome) {
    switch (outcome) {
        case Outcome::Blank:
            return kBlankText;
        case Outcome::NotEqual:
            return kNotEqualText;
        case Outcome::Invalid:
            return kInvalidText;
        case Outcome::NotReady:
            return MainCardRules::LanguageText(LanguageVOSKey::Network_error__request_failed_);
        case Outcome::NoMoney:
            return MainCardRules::LanguageText(LanguageVOSKey::No_Enough_Moneys_);
        default:
            return {};
    }
}

}  // namespace ProjectApp::MainCardStart

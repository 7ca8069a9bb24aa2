#include "game/features/cashout/maincard/MainCardRules.h"

#include <algorithm>

#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/net/KVStrConst.h"
#include "game/net/KVUrlConst.h"
#include "game/net/LanguageCtrl.h"

namespace ProjectApp::MainCardRules {

MainCardData* StoredCard(int cardIndex) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || cardIndex < 0) return nullptr;
    std::vector<MainCardData>& cards = local->MainRedeemDataList();
    return static_cast<size_t>(cardIndex) < cards.size() ? &cards[static_cast<size_t>(cardIndex)] : nullptr;
}

PpCardVOModel::VOPtr RowOf(int cardIndex) {
    const KVCtrl* kv = KVCtrl::Instance();
    return kv ? kv->GetPpCardVO(cardIndex) : nullptr;
}

std::vector<int> VisibleCards(const std::vector<MainCardData>& cards) {
    std::vector<int> shown;
    const MainCardData* previousMainCash = nullptr;
    for (size_t i = 0; i < cards.size(); ++i) {
        const PpCardVOModel::VOPtr row = RowOf(static_cast<int>(i));
        if (!row) continue;
        if (row->IsMainCard()) {
            const bool waits = previousMainCash && previousMainCash->redeemState == KVCtrl::kStateIdle;
            previousMainCash = &cards[i];
            if (waits) continue;
        }
        shown.push_back(static_cast<int>(i));
    }
    return shown;
}

int DefaultRedeemIndex(const std::vector<int>& sort) {
    return sort.size() > kDefaultSortPosition ? sort[kDefaultSortPosition] : 0;
}

std::string TitleUrl(const MainCardData& card, const PpCardVO& row, int lastRedeemIndex) {
    if (row.consumeType == PpCardVO::ConsumeGiftCard) return KVUrlConst::AmazonTitle;
    if (card.redeemState != KVCtrl::kStateIdle) return KVUrlConst::MainCardTitle(card.cardType);
    return KVUrlConst::MainCardTitle(lastRedeemIndex == -1 ? kUnchosenTitleKind : lastRedeemIndex);
}

double Balance(int consumeType) {
    const GpCardCtrl* cards = GpCardCtrl::Instance();
    if (!cards) return 0;
    switch (consumeType) {
        case PpCardVO::ConsumeMainCash:
            return cards->GetMainReward();
        case PpCardVO::ConsumeGiftCard:
            return cards->GetAmazon();
        case PpCardVO::ConsumeGold:
            return cards->GetGold();
        default:
            return 0;
    }
}

bool HasCost(const MainCardData& card, const PpCardVO& row) {
    return !(row.IsMainCard() && card.taskState == PpCardVO::TaskNone);
}

bool RequirementMet(const MainCardData& card, const PpCardVO& row) {
    if (card.taskState == PpCardVO::TaskNone) {
        KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
        return local && local->HighestNumber() >= row.levelTask;
    }
    return Balance(row.consumeType) >= row.consumeValue;
}

bool CostCovered(const MainCardData& card, const PpCardVO& row) {
    return !HasCost(card, row) || Balance(row.consumeType) >= row.consumeValue;
}

int64_t TaskSecondsLeft(const MainCardData& card, const PpCardVO& row, int64_t now) {
    const int64_t window = row.WaitingSeconds();
    return std::clamp<int64_t>(card.beginTime + window - now, 0, std::max<int64_t>(window, 0));
}

std::string RedeemCashText(double value) {
    return KVStrConst::Money() + KVCtrl::FormatRedeemMoney(static_cast<float>(value));
}

std::string BalanceCashText(double value) {
    return KVStrConst::Money() + KVCtrl::FormatMainCardMoney(static_cast<float>(value));
}

std::string GoldText(double value) {
    return KVCtrl::FormatGold(static_cast<float>(value)) + " " + kGoldWord;
}

std::string GiftCardText(double value) {
    return KVCtrl::FormatAmazonMoney(static_cast<float>(value)) + " " + kGiftCardWord;
}

std::string CostIconUrl(const PpCardVO& row) {
    switch (row.consumeType) {
        case PpCardVO::ConsumeMainCash:
            return KVUrlConst::GpCardSmallIconUrl;
        case PpCardVO::ConsumeGiftCard:
            return KVUrlConst::AmazonIcon;
        case PpCardVO::ConsumeGold:
            return KVUrlConst::CoinSmallIconUrl;
        default:
            return {};
    }
}

std::string CostText(const PpCardVO& row) {
    switch (row.consumeType) {
        case PpCardVO::ConsumeGiftCard:
            return GiftCardText(row.consumeValue);
        case PpCardVO::ConsumeGold:
            return GoldText(row.consumeValue);
        default:
            return RedeemCashText(row.consumeValue);
    }
}

std::string FillTemplate(std::string_view text,
                         const std::vector<std::pair<std::string, std::string>>& values) {
    std::string filled(text);
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        for (size_t at = filled.find(mark); at != std::string::npos;
             at = filled.find(mark, at + value.size())) {
            filled.replace(at, mark.size(), value);
        }
    }
    return filled;
}

std::string LanguageText(const std::string& key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language ? language->GetText(key) : key;
}

}  // namespace ProjectApp::MainCardRules

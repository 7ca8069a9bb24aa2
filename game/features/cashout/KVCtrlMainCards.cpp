// The main-card queue of the cash-out controller.

#include <algorithm>
#include <cstdint>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/time/TimeMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/board/GameFlowHelper.h"
#include "game/net/ExchangeEventData.h"
#include "game/net/StatisticCtrl.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;
using ZendricCore::TimeMgr;

namespace {

int64_t ServerNow() { return TimeMgr::Instance().GetServerTimestamp(); }

float MainCashBalance() {
    GpCardCtrl* cards = GpCardCtrl::Instance();
    return cards ? cards->GetMainReward() : 0.0f;
}

}  // namespace

PpCardVOModel::VOPtr KVCtrl::GetPpCardVO(int index) const { return PpCardVOModel::Instance().GetCardAt(index); }

PpCardVOModel::VOPtr KVCtrl::GetPpCardVOById(int id) const { return PpCardVOModel::Instance().GetCardById(id); }

std::vector<PpCardVOModel::VOPtr> KVCtrl::GetPpCardList() const { return PpCardVOModel::Instance().GetVOList(); }

std::vector<PpCardVOModel::VOPtr> KVCtrl::GetPpCardList(int) const { return {}; }

std::vector<RedeemData> KVCtrl::GetCardRedeemRecords(int) const { return {}; }

void KVCtrl::SeedMainCards() {
    KVLocalDataCtrl* local = LocalData("SeedMainCards");
    if (!local) return;
    const PpCardVOModel& table = PpCardVOModel::Instance();
    if (!table.GetVODict()) return;
    std::vector<MainCardData>& cards = local->MainRedeemDataList();
    if (cards.size() == static_cast<size_t>(table.Count())) return;
    for (int i = static_cast<int>(cards.size()); i < table.Count(); ++i) {
        const PpCardVOModel::VOPtr row = table.GetVOByIndex(i);
        MainCardData card;
        card.cardIndex = i;
        card.redeemState = kStateIdle;
        card.taskState = row->taskType;
        card.curRank = row->DrawFirstRank(random_);
        cards.push_back(card);
    }
    local->SaveMainRedeemDataList();
}

void KVCtrl::TickMainCards(int multiplier) {
    KVLocalDataCtrl* local = LocalData("TickMainCards");
    if (!local) return;
    const int steps = std::max(multiplier, 0);
    // By position, re-reading the list each time: a listener of the change
    // messages may read or save the list while the pass runs.
    for (size_t i = 0; i < local->MainRedeemDataList().size(); ++i) {
        MainCardData& card = local->MainRedeemDataList()[i];
        if (card.redeemState != kStateTask && card.redeemState != kStateQueued) continue;
        const PpCardVOModel::VOPtr row = GetPpCardVO(static_cast<int>(i));
        if (!row) continue;
        const int64_t elapsed = ServerNow() - card.beginTime;
        if (card.redeemState == kStateQueued) {
            AdvanceMainCard(card, *row, kQueueWindowSeconds - elapsed, steps);
        } else {
            AdvanceMainCard(card, *row, row->WaitingSeconds() - elapsed, 1);
        }
    }
}

void KVCtrl::AdvanceMainCard(MainCardData& card, const PpCardVO& row, int64_t secondsLeft, int multiplier) {
    if (card.redeemState == kStateTask) {
        if (!row.IsMainCard()) {
            CheckLevelTask(card, row, secondsLeft);
            return;
        }
        switch (card.taskState) {
            case PpCardVO::TaskNone:
                SetMainCardState(card, kStateQueued);
                break;
            case PpCardVO::TaskReachMainCash:
                if (MainCashBalance() >= static_cast<float>(row.mainCardValue)) {
                    SetMainCardState(card, kStateQueued);
                } else if (secondsLeft <= 0) {
                    SetMainCardState(card, kStateExpired);
                }
                break;
            case PpCardVO::TaskReachLevel:
                CheckLevelTask(card, row, secondsLeft);
                break;
            default:
                break;
        }
        return;
    }
    if (card.redeemState == kStateQueued && secondsLeft <= 0) StepMainCardRank(card, row, multiplier);
}

void KVCtrl::CheckLevelTask(MainCardData& card, const PpCardVO& row, int64_t secondsLeft) {
    KVLocalDataCtrl* local = LocalData("CheckLevelTask");
    if (!local) return;
    // The condition before the window: a level reached while the application
    // was closed still counts after the window ended.
    if (local->HighestNumber() >= row.levelCount) {
        SetMainCardState(card, kStateQueued);
    } else if (secondsLeft <= 0) {
        SetMainCardState(card, kStateExpired);
    }
}

void KVCtrl::SetMainCardState(MainCardData& card, int32_t state) {
    KVLocalDataCtrl* local = LocalData("SetMainCardState");
    if (!local) return;
    const bool taskMet = card.redeemState == kStateTask && state == kStateQueued;
    card.redeemState = std::clamp(state, kStateIdle, kStateExpired);
    if (taskMet) {
        if (const PpCardVOModel::VOPtr row = GetPpCardVO(card.cardIndex)) ReportExchangeOrder(card, *row, kQueueStage);
    }
    card.beginTime = ServerNow();
    local->SaveMainRedeemDataList();
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RefreshMainCardList, Payload{});
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainRedeemListChanged, Payload{});
}

void KVCtrl::StepMainCardRank(MainCardData& card, const PpCardVO& row, int multiplier) {
    KVLocalDataCtrl* local = LocalData("StepMainCardRank");
    if (!local) return;
    card.curRank = row.AdvanceRank(card.curRank, std::max(multiplier, 0), random_);
    card.beginTime = ServerNow();
    local->SaveMainRedeemDataList();
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RefreshMainCardList, Payload{});
}

bool KVCtrl::StartMainCard(MainCardData& card) {
    KVLocalDataCtrl* local = LocalData("StartMainCard");
    if (!local || card.redeemState != kStateIdle) return false;
    card.beginTime = ServerNow();
    card.redeemState = card.taskState == PpCardVO::TaskNone ? kStateQueued : kStateTask;
    card.cardType = local->LastRedeemIndex();
    local->SaveMainRedeemDataList();
    return true;
}

void KVCtrl::ReportExchangeOrder(const MainCardData& card, const PpCardVO& row, const std::string& orderState) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    ExchangeEventData data;
    data.first = local ? local->IsFirstExchange() : true;
    data.order_type = GameFlowHelper::GetOrderTypeName(row.consumeType);
    data.reg_days = local ? local->RegDay() : 1;
    data.order_level = row.reward;
    data.payment = GameFlowHelper::GetPaymentName(card.cardType);
    data.order_state = orderState;
    StatisticCtrl::LogCommonEvent(data, StatisticCtrl::kExchangeOrderEvent);
}

const MainCardData* KVCtrl::GetFirstIdleMainCard() const {
    KVLocalDataCtrl* local = LocalData("GetFirstIdleMainCard");
    if (!local) return nullptr;
    const std::vector<MainCardData>& cards = local->MainRedeemDataList();
    for (size_t i = 0; i < cards.size(); ++i) {
        const PpCardVOModel::VOPtr row = GetPpCardVO(static_cast<int>(i));
        if (!row) return nullptr;
        if (cards[i].redeemState == kStateIdle && row->IsMainCard()) return &cards[i];
    }
    return nullptr;
}

}  // namespace ProjectApp

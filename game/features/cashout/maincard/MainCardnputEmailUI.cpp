#include "game/features/cashout/maincard/MainCardnputEmailUI.h"

#include <algorithm>

#include "framework/app/LaunchFlow.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/maincard/MainCardRules.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;
using ZendricCore::UIInfo;

namespace {

// The step of the game-loading screen after a start.
void AfterStart() {
    ZendricCore::LaunchFlow::CloseGameLoading();
    UICtrlDispatcher& ui = UICtrlDispatcher::Instance();
    ui.Dispatch(UICtrlMsg::RefreshMainCardList, ZendricCore::Payload{});
    ui.Dispatch(UICtrlMsg::CloseMainCardInputEmail, ZendricCore::Payload{});
}

}  // namespace

void MainCardnputEmailUI::SetUIInfo(UIInfo& info) {
    info.packageName = "KV512_MainCardRedeem";
    info.componentName = "com_mainCardnputEmail";
    info.layer = ZendricCore::UILayer::Tips;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isUpdate = true;
}

void MainCardnputEmailUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    taskTemplate_ = v->txt_levelAndTime->text();
    queueTemplate_ = v->txt_queue->text();
    v->input_email->SetPromptText(kEmailPrompt);
    v->input_emailAgain->SetPromptText(kEmailAgainPrompt);
    v->btn_close->onClick().Add([this] { RequestClose(); });
    v->btn_submit->onClick().Add([this] { Submit(); });
    v->btn_privacy->onClick().Add([] {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenMainCardPrivacy, ZendricCore::Payload{});
    });
}

void MainCardnputEmailUI::OnSetData(const std::any& data) {
    const auto* card = ZendricCore::PayloadAs<MainCardData>(data, "MainCardnputEmailUI");
    cardIndex_ = card ? card->cardIndex : -1;
    const PpCardVOModel::VOPtr row = card ? MainCardRules::RowOf(cardIndex_) : nullptr;
    const MainCardData* stored = MainCardRules::StoredCard(cardIndex_);
    hasRow_ = row && stored;
    auto* v = binding();
    if (!hasRow_ || !v) return;
    v->ctrl_redeemState->SetSelectedIndex(std::clamp(stored->redeemState, 0, 2));
    v->ctrl_taskState->SetSelectedIndex(std::clamp(stored->taskState, 0, 2));
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    v->ldr_cardTitle->SetURL(MainCardRules::TitleUrl(*stored, *row, local ? local->LastRedeemIndex() : -1));
    v->ldr_costIcon->SetURL(MainCardRules::CostIconUrl(*row));
    v->txt_cost->SetText(MainCardRules::CostText(*row));
    OnUpdate();
}

void MainCardnputEmailUI::OnOpen(const std::any&) {
    if (hasRow_) return;
    ZendricCore::LogUtil::LogError(std::string(tag) + "mVo is null.");
    RequestClose();
}

void MainCardnputEmailUI::OnUpdate() {
    auto* v = binding();
    const MainCardData* card = MainCardRules::StoredCard(cardIndex_);
    const PpCardVOModel::VOPtr row = hasRow_ ? MainCardRules::RowOf(cardIndex_) : nullptr;
    if (!v || !card || !row) return;
    switch (v->ctrl_redeemState->selectedIndex()) {
        case KVCtrl::kStateIdle: {
            const bool ready = ZendricCore::AppRunFlags::IsServerReady();
            if (v->btn_submit->enabled() != ready) v->btn_submit->SetEnabled(ready);
            break;
        }
        case KVCtrl::kStateQueued:
            v->txt_queue->SetText(
                MainCardRules::FillTemplate(queueTemplate_, {{"level", std::to_string(card->curRank)}}));
            break;
        case KVCtrl::kStateTask: {
            const bool coinTask = card->taskState == PpCardVO::TaskReachMainCash;
            const int64_t left = MainCardRules::TaskSecondsLeft(*card, *row, KVCtrl::GetNowTimestamp());
            v->txt_levelAndTime->SetText(MainCardRules::FillTemplate(
                taskTemplate_, {{"level", coinTask ? MainCardRules::RedeemCashText(row->mainCardValue)
                                                   : std::to_string(row->levelCount)},
                                {"taskTime", KVCtrl::FormatDuration(left)}}));
            break;
        }
        default:
            break;
    }
}

MainCardStart::Outcome MainCardnputEmailUI::Submit() {
    auto* v = binding();
    if (!v) return MainCardStart::Outcome::NoCard;
    const MainCardStart::Outcome outcome =
        MainCardStart::TryStart(cardIndex_, v->input_email->text(), v->input_emailAgain->text());
    switch (outcome) {
        case MainCardStart::Outcome::Started:
            // The started card's page: its task or its queue place from now on.
            if (const MainCardData* card = MainCardRules::StoredCard(cardIndex_)) {
                v->ctrl_redeemState->SetSelectedIndex(std::clamp(card->redeemState, 0, 2));
            }
            OnUpdate();
            ZendricCore::LaunchFlow::OpenGameLoading(kLoadingSeconds, ZendricCore::Action<>(AfterStart));
            break;
        case MainCardStart::Outcome::NoCard:
        case MainCardStart::Outcome::NotIdle:
            RequestClose();
            break;
        default:
            GameFlowHelper::ShowToast(MainCardStart::RefusalText(outcome));
            break;
    }
    return outcome;
}

}  // namespace ProjectApp

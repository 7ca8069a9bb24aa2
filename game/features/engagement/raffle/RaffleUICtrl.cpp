/*
 * Opens and closes the raffle screen, tells the rest of the game about both, and passes new model
 * data on to it. Dispatcher messages come in through the listeners; extra info first decides on a
 * result popup and then redraws, while history only redraws the winner. The model is held weakly
 * and is only read here, to choose the popup.
 */
#include "game/features/engagement/raffle/RaffleUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/StatisticEventNames.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/features/engagement/raffle/RafflePopKind.h"
#include "game/net/GameCommonHelper.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;

namespace {
using Listener = ZendricCore::Action<const Payload&>;
}  // namespace

RaffleUICtrl::RaffleUICtrl() : HeldScreenCtrl(RaffleUI::ScreenName) {
    SetEnabledFlag(FeatureSwitches::IsOpenRaffle);
}

void RaffleUICtrl::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<RaffleModel>(RaffleModel::kModelName);
}

void RaffleUICtrl::OnDispose() {
    HeldScreenCtrl::OnDispose();
    model_.reset();
}

void RaffleUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    // Each listener added here needs its match in RemoveListener, with the same message and
    // method, or it would outlive the removal.
    ctrl.AddListener(CtrlMsg::OpenRaffleAtStartup, Listener(this, &RaffleUICtrl::OnStartupOpen));
    ctrl.AddListener(CtrlMsg::RaffleExtraInfo, Listener(this, &RaffleUICtrl::OnExtraInfo));
    ctrl.AddListener(CtrlMsg::RaffleHistory, Listener(this, &RaffleUICtrl::OnHistory));
}

void RaffleUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::OpenRaffleAtStartup, Listener(this, &RaffleUICtrl::OnStartupOpen));
    ctrl.RemoveListener(CtrlMsg::RaffleExtraInfo, Listener(this, &RaffleUICtrl::OnExtraInfo));
    ctrl.RemoveListener(CtrlMsg::RaffleHistory, Listener(this, &RaffleUICtrl::OnHistory));
}

void RaffleUICtrl::OpenUI(const std::any& data) {
    if (!GameCommonHelper::Instance().IsGiftsSwitchOn()) {
        GameCommonHelper::Instance().ShowTip(kNotOpenTip);
        return;
    }
    // Open reports false when no new screen was made, so RaffleOpened is not posted again and the
    // entry sequence is not started twice.
    if (!held().Open(this, data, shownName())) return;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleOpened, Payload{});
}

void RaffleUICtrl::CloseUI(const std::any& data) {
    HeldScreenCtrl::CloseUI(data);
    // Posted after the base class has handled the close, so listeners that go on to the next popup
    // run after that.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleClosed, Payload{});
}

void RaffleUICtrl::ShowResultPopup() const {
    const std::shared_ptr<RaffleModel> raffle = model_.lock();
    if (!raffle) return;
    ZendricCore::UICtrlDispatcher& ui = ZendricCore::UICtrlDispatcher::Instance();
    // One popup at most per call, with the prize first. If a prize and a free ticket both wait,
    // only the prize is shown now; the ticket gets its turn at a later extra info, once the prize
    // no longer counts as waiting.
    if (raffle->IsPrizeWaiting())
        ui.Dispatch(UICtrlMsg::OpenRaffleRewardPop, Payload{RafflePopKind::reward});
    else if (raffle->IsFreeTicketWaiting())
        ui.Dispatch(UICtrlMsg::OpenRaffleRewardPop, Payload{RafflePopKind::freeTacket});
}

void RaffleUICtrl::OpenWinners() const {
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenLotteryRank, Payload{});
    ZendricPlugin::ChannelMgr::Instance().OnEvent(StatisticEventNames::RaffleWatchMorePeopleBtnClick);
}

void RaffleUICtrl::OnStartupOpen(const Payload& payload) { OpenUI(payload); }

void RaffleUICtrl::OnExtraInfo(const Payload&) {
    // Without a screen up, the data stays in the model and no popup appears over other parts of
    // the game.
    if (!screen()) return;
    ShowResultPopup();
    // The screen is looked up again because opening the popup runs other code through the
    // dispatcher, which may have closed it; a pointer taken before could be stale.
    if (RaffleUI* open = screen()) open->RefreshExtraInfo();
}

void RaffleUICtrl::OnHistory(const Payload&) {
    if (RaffleUI* open = screen()) open->RefreshHistory();
}

}  // namespace ProjectApp

/*
 * Shows the rules once per player record and makes sure the entry sequence gets its
 * RaffleRulesClosed. OpenUI either posts that message itself, when nothing is shown, or leaves it
 * to the teardown of the screen that is up.
 */
#include "game/features/engagement/raffle/RaffleRulesUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;

namespace {
using Listener = ZendricCore::Action<const Payload&>;
}  // namespace

RaffleRulesUICtrl::RaffleRulesUICtrl() : HeldScreenCtrl(RaffleRulesUI::ScreenName) {
    SetEnabledFlag(FeatureSwitches::IsOpenRaffle);
}

void RaffleRulesUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher::Instance().AddListener(CtrlMsg::OpenRaffleRules, Listener(this, &RaffleRulesUICtrl::OnRulesStep));
}

void RaffleRulesUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    // The listener has to name the same object and method as the one added in AddListener.
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::OpenRaffleRules,
                                              Listener(this, &RaffleRulesUICtrl::OnRulesStep));
}

void RaffleRulesUICtrl::OpenUI(const std::any& data) {
    // Without a preferences instance the rules still open, but nothing remembers that they were
    // shown.
    PreferencesMgr* record = PreferencesMgr::HasInstance() ? &PreferencesMgr::Instance() : nullptr;
    if (record && record->RaffleGuideGame()) {
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleRulesClosed, Payload{});
        return;
    }
    if (held().IsLive()) return;
    if (!held().Open(this, data, shownName())) {
        // Rules that cannot be shown must not hold the entry sequence up.
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleRulesClosed, Payload{});
        return;
    }
    // Marked only after a successful open, so rules that failed to open are tried again at the
    // next request.
    if (record) record->SetRaffleGuideGame(true);
}

}  // namespace ProjectApp

#pragma once
// The raffle rules' controller, registered as "RaffleRulesUICtrl". It runs
// only while FeatureSwitches::IsOpenRaffle is on.
//
// CtrlMsg OpenRaffleRules (195008, the entry sequence's rules step) and
// UICtrlMsg OpenRaffleRules (10057) open the rules once per player record:
// when the record says they were shown (`raffleGuide_Game`), CtrlMsg
// RaffleRulesClosed is posted at once and nothing opens; otherwise the rules
// open (unless they are up already) and the record is marked. UICtrlMsg
// CloseRaffleRules (10058) closes them. Main thread only.

#include <any>

#include "framework/dispatch/Payload.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/raffle/RaffleRulesUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class RaffleRulesUICtrl
    : public HeldScreenCtrl<RaffleRulesUISkin, UICtrlMsg::OpenRaffleRules, UICtrlMsg::CloseRaffleRules> {
public:
    RaffleRulesUICtrl();

    void OpenUI(const std::any& data) override;

protected:
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnRulesStep(const ZendricCore::Payload& payload) { OpenUI(payload); }
};

}  // namespace ProjectApp

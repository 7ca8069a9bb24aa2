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
#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/engagement/raffle/RaffleRulesUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class RaffleRulesUICtrl : public ZendricCore::BaseUICtrl {
public:
    RaffleRulesUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    RaffleRulesUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnRulesStep(const ZendricCore::Payload& payload) { OpenUI(payload); }

    HeldScreen<RaffleRulesUISkin> screen_;
};

}  // namespace ProjectApp

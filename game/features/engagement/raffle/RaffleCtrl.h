#pragma once
// The raffle's controller, registered as "RaffleCtrl": every exchange with
// the server about the raffle and the entry sequence that runs when the
// raffle screen opens. It runs only while FeatureSwitches::IsOpenRaffle is
// on; while off its Init and Dispose do nothing, so it listens to nothing and
// sends nothing.
//
// Contract (CtrlMsg ids on the CtrlDispatcher):
// - RaffleOpened (191001) starts the entry sequence: the rules step posts
//   OpenRaffleRules (195008) and waits for RaffleRulesClosed (191002); the
//   data step then asks for the raffle data and posts RaffleRefresh (191003).
//   A 191002 without a waiting step does nothing.
// - RequestRaffleData (191011) asks for the extra info and the history, each
//   unless one is already waiting for its reply; RaffleTimer (191012) and
//   RequestRaffleHistory (191013) always ask.
// - BuyRaffleTickets (191007, the shop index as int) buys an offer when the
//   credit balance covers the price the shop row shows (the discounted one),
//   else shows the tip "NOT ENOUGH DIAMONDS".
// - RaffleRewardClosed (191009, a bool `ad` or nothing) asks for the free
//   ticket; RaffleRewardClosedTicket (191010) claims the waiting prize, once:
//   a prize already asked for is not claimed again (RaffleModel).
// - A stored extra info or history is announced with RaffleExtraInfo
//   (191005) or RaffleHistory (191006); a done buy or free ticket shows the
//   ticket banner (UICtrlMsg OpenTicketBanner with the tickets gained) and
//   asks for the extra info again.
//
// Nothing waits for ever: a request that the connection refuses to send, and
// a reply with an error, clear what waits on it (the pending flag, the
// remembered claim or free ticket), so the next refresh or the button asks
// again. A payload of the wrong type on 191007 or 191009 is logged and
// ignored. Main thread only.

#include <memory>

#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "framework/tasks/DelayActionQueue.h"

namespace ProjectApp {

class RaffleModel;

class RaffleCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "[RaffleCtrl]";
    static constexpr const char* kNotEnoughDiamondsTip = "NOT ENOUGH DIAMONDS";

    RaffleCtrl();
    ~RaffleCtrl() override;

    bool extraInfoPending() const { return extraInfoPending_; }
    bool historyPending() const { return historyPending_; }
    int selectedOffer() const { return selectedOffer_; }

    void RequestRaffleData();
    void RequestExtraInfo();
    void RequestHistory();
    void ClaimReward();

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void OnRaffleOpened(const ZendricCore::Payload& payload);
    void OnRulesClosed(const ZendricCore::Payload& payload);
    void OnBuyTickets(const ZendricCore::Payload& payload);
    void OnFreeTicketRequested(const ZendricCore::Payload& payload);
    void OnClaimRewardRequested(const ZendricCore::Payload& payload);
    void OnRequestRaffleData(const ZendricCore::Payload& payload);
    void OnRequestExtraInfo(const ZendricCore::Payload& payload);
    void OnRequestHistory(const ZendricCore::Payload& payload);

    void OnExtraInfo(const ZendricCore::WSNetDispatcher::Message& message);
    void OnHistory(const ZendricCore::WSNetDispatcher::Message& message);
    void OnBuyTicket(const ZendricCore::WSNetDispatcher::Message& message);
    void OnFreeTicket(const ZendricCore::WSNetDispatcher::Message& message);
    void OnClaimReward(const ZendricCore::WSNetDispatcher::Message& message);

    void StartEntrySequence();
    void ContinueEntrySequence();
    // The two steps of the entry sequence: each keeps itself as the step that waits to go on.
    void EntryStepShowRules(ZendricCore::DelayAction& step);
    void EntryStepLoadData(ZendricCore::DelayAction& step);
    void BuyTickets(int index);
    void RequestFreeTicket(bool byVideo);
    void ShowTicketBanner(int tickets) const;

    std::shared_ptr<RaffleModel> model() const { return model_.lock(); }

    std::weak_ptr<RaffleModel> model_;
    bool extraInfoPending_ = false;
    bool historyPending_ = false;
    int selectedOffer_ = 0;
    std::unique_ptr<ZendricCore::DelayActionQueue> entryQueue_;
    std::weak_ptr<ZendricCore::DelayAction> currentStep_;
};

}  // namespace ProjectApp

#pragma once
// The gift-card (Google Play card) counters of the player record and the rule
// whether one more card may be granted, registered as "GPCardExchangeModel".
//
// The counters are the record's `googlePlayCardID` (the next GPCard row to
// grant; a stored 0 reads as 1), `totalGooglePlayCardReward` and
// `todayGooglePlayCardRewardCount`; each write goes through the player-record
// manager, which queues it for upload. A new login day (CtrlMsg
// LoginDaysChanged) sets today's count to 0 whether or not the feature is
// open. Grants are allowed only while the server's gifts switch and the
// feature (FeatureSwitches::IsOpenGPCardExchange, off as shipped) are both
// on, and a GPCard row is left. Without the record manager reads give 0 and
// writes do nothing. Main thread only.

#include <cstdint>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class GPCardExchangeModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "GPCardExchangeModel";

    GPCardExchangeModel();

    bool CanAddGooglePlayCard() const;
    int32_t GetGooglePlayCardID() const;
    void SetGooglePlayCardID(int32_t id);
    float GetTotalReward() const;
    void SetTotalReward(float total);
    int32_t GetTodayCount() const;
    void SetTodayCount(int32_t count);
    // A card of the next row granted: the total grows by its value, the card id and today's count by one.
    void AddCardReward(float value);
    // A card of fixed value granted: the total and today's count grow; the card id stays.
    void AddCardRewardSameCard(float value);

    // Whether grants are open; the feature's switch unless a test opens it.
    bool grantsOpen() const { return grantsOpen_; }
    void SetGrantsOpen(bool open) { grantsOpen_ = open; }

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    bool grantsOpen_;
    ZendricCore::Action<const ZendricCore::Payload&> newDayListener_;
};

}  // namespace ProjectApp

#pragma once
// The seven-day sign-in's day state, registered as "SignInModel". It keeps no
// data of its own: the rewards are the NewSigns rows (row d - 1 for day d),
// the progress is the local save data's (`curSignDay`, the day to collect
// next; `isFinishSignCurDay`, today's reward taken; `finishSignsList`, one
// record per day of the cycle). Without the local save data every question
// has its neutral answer (no day taken, nothing to collect) and every change
// does nothing.
//
// Contract:
// - A day can be collected only while today is not taken and the day has
//   both its NewSigns row and its record: a collect pays and records the day
//   together, so a day that could not be recorded is never paid.
// - A restart of the finished cycle (IsNeedSignAgain 1) lays out the seven
//   fresh records at once. The records are otherwise only made on a new
//   login day, which has already passed when the restart happens, and a
//   collect that finds no record would record nothing and could be paid
//   again at every start.
// Main thread only.

#include <cstdint>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "game/data/NewSignsVOModel.h"

namespace ProjectApp {

class SignInModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "SignInModel";
    static constexpr int32_t kCycleDays = 7;

    // The reward kinds of a row's `rewardType`; another value pays nothing.
    static constexpr int32_t kGold = 0;
    static constexpr int32_t kGiftCards = 1;
    static constexpr int32_t kMainCash = 2;

    struct Reward {
        int32_t type = kGold;
        int32_t amount = 0;
    };

    // The NewSigns rows in table order.
    std::vector<NewSignsVOModel::VOPtr> GetRows() const;
    // The row of the day to collect next; null beyond the table.
    NewSignsVOModel::VOPtr GetTodayRow() const;
    // The day to collect next, from 1.
    int32_t CurrentDay() const;
    bool IsTodayTaken() const;
    // Seven unfinished records, days 1 to 7, when there are none.
    void EnsureRecords();
    // False beyond the table.
    bool TodayHasVideo() const;
    bool TodayHasInterstitial() const;
    // The record at the index is finished; false without it.
    bool IsDayFinished(int index) const;
    // Today's reward can be collected: not taken, with a row and a record.
    bool CanCollectToday() const;
    // Today's reward; {gold, 0} beyond the table.
    Reward GetTodayReward() const;
    // Marks today taken, finishes its record and moves on to the next day;
    // nothing without the day's record. The records are saved in every case.
    void SignToday();
    // With every record finished (or none) and IsNeedSignAgain 1: the cycle
    // starts again at day 1 with seven fresh records.
    void RestartIfAllDone();

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp

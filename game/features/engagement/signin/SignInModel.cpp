/*
 * Answers questions about the sign-in day and advances it, reading the NewSigns table and the
 * local save data afresh on each call instead of caching them. Days count from 1 and records from
 * 0, so day d is record d - 1. CanCollectToday is the gate a caller passes before SignToday, which
 * moves the day on and so changes what the "today" methods answer.
 */
#include "game/features/engagement/signin/SignInModel.h"

#include <algorithm>

#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp {

std::vector<NewSignsVOModel::VOPtr> SignInModel::GetRows() const {
    if (!NewSignsVOModel::HasInstance()) return {};
    return NewSignsVOModel::Instance().GetVOList();
}

int32_t SignInModel::CurrentDay() const {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    return local ? local->CurSignDay() : 1;
}

NewSignsVOModel::VOPtr SignInModel::GetTodayRow() const {
    if (!NewSignsVOModel::HasInstance()) return nullptr;
    return NewSignsVOModel::Instance().GetDayVO(CurrentDay());
}

bool SignInModel::IsTodayTaken() const {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    return local && local->IsFinishSignCurDay();
}

void SignInModel::EnsureRecords() {
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) local->InitSignIn();
}

bool SignInModel::TodayHasVideo() const {
    const NewSignsVOModel::VOPtr row = GetTodayRow();
    return row && row->video == 1;
}

bool SignInModel::TodayHasInterstitial() const {
    const NewSignsVOModel::VOPtr row = GetTodayRow();
    return row && row->interstitial == 1;
}

bool SignInModel::IsDayFinished(int index) const {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || index < 0) return false;
    const std::vector<FinishSigns>& records = local->FinishSignsList();
    // The negative index is refused above, before this cast, which would turn -1 into a huge
    // position.
    return static_cast<size_t>(index) < records.size() && records[static_cast<size_t>(index)].isFinish;
}

bool SignInModel::CanCollectToday() const {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || local->IsFinishSignCurDay() || !GetTodayRow()) return false;
    // The same bound as in SignToday: day 7 needs index 6, so with seven records day 8 gives index
    // 7 and is refused.
    const int32_t index = local->CurSignDay() - 1;
    return index >= 0 && static_cast<size_t>(index) < local->FinishSignsList().size();
}

SignInModel::Reward SignInModel::GetTodayReward() const {
    const NewSignsVOModel::VOPtr row = GetTodayRow();
    if (!row) return {};
    return {row->rewardType, row->reward};
}

void SignInModel::SignToday() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) return;
    std::vector<FinishSigns>& records = local->FinishSignsList();
    const int32_t index = local->CurSignDay() - 1;
    if (index >= 0 && static_cast<size_t>(index) < records.size()) {
        // On day 3 this sets the taken flag, finishes record 2 and moves the day to 4. The index
        // was worked out first, so the record is still that of the collected day.
        local->SetIsFinishSignCurDay(true);
        records[static_cast<size_t>(index)].isFinish = true;
        local->SetCurSignDay(local->CurSignDay() + 1);
    }
    local->SaveFinishSignsList();
}

void SignInModel::RestartIfAllDone() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || AppCommonVOStatic::IsNeedSignAgain != 1) return;
    std::vector<FinishSigns>& records = local->FinishSignsList();
    // all_of is true for an empty list, so a list without records restarts as well.
    if (!std::all_of(records.begin(), records.end(), [](const FinishSigns& r) { return r.isFinish; })) return;
    // The list must be empty before InitSignIn, which lays out records when there are none; the
    // day goes back to 1 to match them.
    records.clear();
    local->SaveFinishSignsList();
    local->SetCurSignDay(1);
    local->InitSignIn();
}

}  // namespace ProjectApp

/*
 * Keeps the spin board in the local save data and makes the seasonal draws. GenerateSpinBoard
 * fills the board, PickSpinTarget chooses a slot without changing it, and FinishSlot marks that
 * slot, saves and dispatches the reward request. A target is an index into the stored board, so
 * the board must not be replaced between the pick and the finish, or the index would mean another
 * slot. The remaining functions supply bubble types, display texts and the refresh countdown.
 */
#include "game/features/engagement/seasonal/ChristmasSpinBoard.h"

#include <algorithm>
#include <numeric>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/util/text/StringFormat.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/KVCtrl.h"

namespace ProjectApp::ChristmasSpinBoard {

using ZendricCore::LogUtil;

namespace {

// Types start at 0 and include the lucky puzzle as the highest, so 10 gives 11 types.
constexpr int kTypeCount = KVCtrl::kLuckyPuzzleType + 1;

KVLocalDataCtrl* Local(const char* operation) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) LogUtil::LogErrorFormat("{0} {1}: no local save data", tag, operation);
    return local;
}

KVCtrl* Cashout(const char* operation) {
    KVCtrl* kv = KVCtrl::Instance();
    if (!kv) LogUtil::LogErrorFormat("{0} {1}: no cash-out controller", tag, operation);
    return kv;
}

// Whether a slot of that type can still be won: the money item and the lucky
// puzzle always, an item while its task is far enough from its maximum.
bool CanWin(KVCtrl& kv, int type) {
    if (type == KVCtrl::kMoneyItemType || type == KVCtrl::kLuckyPuzzleType) return true;
    const ChristmasTaskDate* task = kv.GetChristmasTask(type);
    if (!task) return false;
    // The band row is looked up by the amount still missing: a task at 2.5 of 10 uses the row for
    // 7.5. Without a row the type cannot be won.
    const ItemGetDataVOModel::VOPtr row = kv.GetItemGetDataVO(task->maxCountByVo - task->curCount);
    return row && row->CanDrawFor(type, task->curCount, task->maxCountByVo);
}

}  // namespace

std::vector<ChristmasSpinData> Slots() {
    KVLocalDataCtrl* local = Local("Slots");
    // The caller gets a copy, so changing it does not alter the stored board.
    return local ? local->ChristmasSpinArray() : std::vector<ChristmasSpinData>{};
}

void GenerateSpinBoard(bool force) {
    KVLocalDataCtrl* local = Local("GenerateSpinBoard");
    KVCtrl* kv = Cashout("GenerateSpinBoard");
    if (!local || !kv) return;
    std::vector<ChristmasSpinData>& board = local->ChristmasSpinArray();
    // Also true for an empty board, where the clear below changes nothing.
    const bool allFinished =
        std::all_of(board.begin(), board.end(), [](const ChristmasSpinData& slot) { return slot.finish; });
    if (allFinished) board.clear();
    // A finished board was just cleared, so its size is 0 and it is replaced even without force.
    if (static_cast<int>(board.size()) == kSlotCount && !force) return;
    board.clear();
    std::vector<int> pool(kTypeCount);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < kSlotCount && !pool.empty()) {
        const auto drawn = static_cast<size_t>(kv->random().Range(0, static_cast<int>(pool.size())));
        picked.push_back(pool[drawn]);
        // Removing each drawn type from the pool is what keeps the six types distinct.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
        const bool hasLucky =
            std::find(picked.begin(), picked.end(), KVCtrl::kLuckyPuzzleType) != picked.end();
        // Reserves the last slot when five draws missed the lucky puzzle: 4, 0, 7, 2, 9 is
        // completed with 10. If 10 came earlier, the sixth slot is an ordinary draw.
        if (static_cast<int>(picked.size()) == kSlotCount - 1 && !hasLucky) {
            picked.push_back(KVCtrl::kLuckyPuzzleType);
            std::erase(pool, KVCtrl::kLuckyPuzzleType);
        }
    }
    // `board` refers to the stored array, so this already changes the data in memory; the save
    // that follows keeps it.
    for (int type : picked) board.push_back(ChristmasSpinData{type, false});
    local->SaveChristmasSpinList();
}

std::optional<SpinTarget> PickSpinTarget() {
    KVLocalDataCtrl* local = Local("PickSpinTarget");
    KVCtrl* kv = Cashout("PickSpinTarget");
    if (!local || !kv) return std::nullopt;
    const std::vector<ChristmasSpinData>& board = local->ChristmasSpinArray();
    std::vector<int> candidates;
    for (size_t i = 0; i < board.size(); ++i) {
        // Board positions are collected, not types, because FinishSlot expects an index.
        if (!board[i].finish && CanWin(*kv, board[i].type)) candidates.push_back(static_cast<int>(i));
    }
    if (candidates.empty()) return std::nullopt;
    const auto drawn = static_cast<size_t>(kv->random().Range(0, static_cast<int>(candidates.size())));
    // The flag counts slots that can be won, not unfinished ones: with three unfinished slots of
    // which one qualifies, it is true.
    return SpinTarget{candidates[drawn], candidates.size() == 1};
}

std::optional<SpinTarget> PickTargetOfWatchedSpin() {
    if (std::optional<SpinTarget> target = PickSpinTarget()) return target;
    // Force is needed because the board may still hold unfinished slots that cannot be won, and an
    // unforced call would keep it.
    GenerateSpinBoard(true);
    std::optional<SpinTarget> target = PickSpinTarget();
    // A new board contains the lucky puzzle, so a pick can fail here only when the save data or
    // the cash-out controller is absent.
    if (!target) {
        LogUtil::LogError(std::string(tag) + " a watched spin found no slot to win");
        return std::nullopt;
    }
    target->boardReplaced = true;
    return target;
}

bool FinishSlot(int index) {
    KVLocalDataCtrl* local = Local("FinishSlot");
    if (!local) return false;
    std::vector<ChristmasSpinData>& board = local->ChristmasSpinArray();
    // The range tests come first, so the finish flag is read only for a valid index.
    if (index < 0 || index >= static_cast<int>(board.size()) || board[static_cast<size_t>(index)].finish) {
        LogUtil::LogError(std::string(tag) + "  error _curRewardIndex = " + std::to_string(index));
        return false;
    }
    ChristmasSpinData& slot = board[static_cast<size_t>(index)];
    slot.finish = true;
    // Copied out because `slot` points into the stored array, which a handler of the dispatch
    // below could replace.
    const int type = slot.type;
    // Marked and saved before the dispatch, so a repeated call for this index, even from a
    // handler, is refused above and the slot pays once.
    local->SaveChristmasSpinList();
    std::any record;
    if (std::optional<ChristmasTaskDate> task = FindTask(type)) record = *task;
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenChristmasReward, record);
    return true;
}

int PickBubbleType() {
    KVCtrl* kv = Cashout("PickBubbleType");
    if (!kv) return KVCtrl::kLuckyPuzzleType;
    std::vector<int> types = kv->DrawableChristmasTaskTypes();
    // With five drawable types the list has eight entries, so the lucky puzzle has a chance of 3
    // in 8. With none it holds only lucky puzzles, so the draw never meets an empty list.
    types.insert(types.end(), kLuckyBubbleWeight, KVCtrl::kLuckyPuzzleType);
    const int drawn = types[static_cast<size_t>(kv->random().Range(0, static_cast<int>(types.size())))];
    return std::clamp(drawn, 0, KVCtrl::kLuckyPuzzleType);
}

std::optional<ChristmasTaskDate> FindTask(int type) {
    // Returns before the search because the lucky puzzle has no task, which is expected and should
    // not log the warning below.
    if (type == KVCtrl::kLuckyPuzzleType) return std::nullopt;
    KVLocalDataCtrl* local = Local("FindTask");
    if (!local) return std::nullopt;
    for (const ChristmasTaskDate& task : local->ChristmasTaskList()) {
        if (task.typeByVo == type) return task;
    }
    LogUtil::LogWarningFormat("{0} no seasonal task of item type {1}", tag, type);
    return std::nullopt;
}

std::string PieceIcon(int type) {
    return type >= KVCtrl::kLuckyPuzzleType ? kLuckyPieceIcon : kPieceIconPrefix + std::to_string(type);
}

std::string SlotName(int type) {
    if (type == KVCtrl::kLuckyPuzzleType) return kLuckyPuzzleName;
    KVCtrl* kv = Cashout("SlotName");
    return kv ? kv->GetItemName(type).value_or("") : "";
}

std::string FormatTaskProgress(float current, float maximum) {
    KVCtrl* kv = Cashout("FormatTaskProgress");
    if (!kv) return "";
    // The missing amount is clamped so that an overfilled task still finds a row: 12 of 10 gives
    // -2, which becomes 0.
    const ItemGetDataVOModel::VOPtr row = kv->GetItemGetDataVO(std::clamp(maximum - current, 0.0f, maximum));
    if (!row) return "";
    // Only the current amount can get two decimals; the maximum keeps the default number form.
    const std::string done = row->ShowsTwoDecimals() ? ZendricCore::StringFormat("{0:0.00}", current)
                                                     : ZendricCore::ToText(current);
    return done + "/" + ZendricCore::ToText(maximum);
}

std::string FormatPopupProgress(float current, float maximum) {
    return ZendricCore::ToText(current) + "/" + ZendricCore::ToText(maximum);
}

int64_t RefreshPeriodSeconds() {
    // A negative setting counts as 0 hours. The cast comes before the multiplication, so the
    // product is computed in 64 bits; 4 hours give 14400.
    return static_cast<int64_t>(std::max(AppCommonVOStatic::christmasSpinRefresh, 0)) * 3600;
}

int64_t RefreshSecondsLeft() {
    KVLocalDataCtrl* local = Local("RefreshSecondsLeft");
    if (!local) return 0;
    const int64_t period = RefreshPeriodSeconds();
    const int64_t now = KVCtrl::GetNowTimestamp();
    // With a stamp of 1000 and a period of 14400, a clock at 5000 leaves 10400 seconds, and one at
    // 20000 gives -4600, clamped to 0. A stamp later than the clock cannot yield more than one
    // period.
    return std::clamp<int64_t>(local->ChristmasSpinReresh() + period - now, 0, period);
}

// Restarts the countdown only; the board is left as it is, so replacing it is a separate call to
// GenerateSpinBoard.
void StampRefresh() {
    if (KVLocalDataCtrl* local = Local("StampRefresh"))
        local->SetChristmasSpinReresh(KVCtrl::GetNowTimestamp());
}

}  // namespace ProjectApp::ChristmasSpinBoard

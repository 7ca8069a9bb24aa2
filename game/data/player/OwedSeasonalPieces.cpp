/*
 * Adds, removes and lists owed pieces by editing one list in place, the one that KVLocalDataCtrl
 * holds, and saving it after a change. The id that Record returns is the handle Settle needs
 * later, while Owed weeds out damaged records before it hands the rest to the caller.
 */
#include "game/data/player/OwedSeasonalPieces.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "framework/core/LogUtil.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp::OwedSeasonalPieces {

using ZendricCore::LogUtil;

namespace {

KVLocalDataCtrl* Local(const char* operation) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) LogUtil::LogErrorFormat("{0} {1}: no local save data", tag, operation);
    return local;
}

bool HasTask(KVLocalDataCtrl& local, int32_t itemType) {
    const std::vector<ChristmasTaskDate>& tasks = local.ChristmasTaskList();
    return std::any_of(tasks.begin(), tasks.end(),
                       [itemType](const ChristmasTaskDate& task) { return task.typeByVo == itemType; });
}

// One above the largest id; when that would pass the largest integer (a
// damaged store), the smallest id no record holds.
int32_t NextId(const std::vector<ChristmasOwedPiece>& owed) {
    // Starting from 0 keeps the new id positive even if stored ids are negative, as Owed drops ids
    // of 0 or less. Ids 1, 2 and 3 give 4; once 3 is settled, 3 is given out again, so an id is
    // unique only among the records now stored.
    int32_t largest = 0;
    for (const ChristmasOwedPiece& piece : owed) largest = std::max(largest, piece.id);
    if (largest < std::numeric_limits<int32_t>::max()) return largest + 1;
    // With ids 1, 2 and the largest integer, the search below ends at 3.
    std::set<int32_t> used;
    for (const ChristmasOwedPiece& piece : owed) used.insert(piece.id);
    int32_t id = 1;
    while (used.contains(id)) ++id;
    return id;
}

}  // namespace

std::optional<int32_t> Record(int32_t itemType) {
    KVLocalDataCtrl* local = Local("Record");
    if (!local) return std::nullopt;
    if (!HasTask(*local, itemType)) {
        LogUtil::LogErrorFormat("{0} Record: no seasonal task of item type {1}; the piece cannot be kept", tag,
                                itemType);
        return std::nullopt;
    }
    std::vector<ChristmasOwedPiece>& owed = local->ChristmasOwedPieces();
    const int32_t id = NextId(owed);
    owed.push_back(ChristmasOwedPiece{id, itemType});
    local->SaveChristmasOwedPieces();
    return id;
}

void Settle(int32_t id) {
    KVLocalDataCtrl* local = Local("Settle");
    if (!local) return;
    std::vector<ChristmasOwedPiece>& owed = local->ChristmasOwedPieces();
    if (std::erase_if(owed, [id](const ChristmasOwedPiece& piece) { return piece.id == id; }) > 0)
        local->SaveChristmasOwedPieces();
}

std::vector<ChristmasOwedPiece> Owed() {
    KVLocalDataCtrl* local = Local("Owed");
    if (!local) return {};
    std::vector<ChristmasOwedPiece>& owed = local->ChristmasOwedPieces();
    // An id counts as seen even when its record is then dropped for lacking a task, so a later
    // record with that id goes too. The set is captured by reference, so copies of the predicate
    // share it.
    std::set<int32_t> seen;
    const size_t dropped = std::erase_if(owed, [&](const ChristmasOwedPiece& piece) {
        const char* fault = nullptr;
        if (piece.id <= 0)
            fault = "its id is not positive";
        else if (!seen.insert(piece.id).second)
            fault = "its id repeats an earlier record's";
        else if (!HasTask(*local, piece.typeByVo))
            fault = "no seasonal task has its item type";
        if (!fault) return false;
        LogUtil::LogErrorFormat("{0} an owed piece record is damaged ({1}: id {2}, item type {3}); it is dropped",
                                tag, fault, piece.id, piece.typeByVo);
        return true;
    });
    if (dropped > 0) local->SaveChristmasOwedPieces();
    // Returned by value, so a caller can settle records while it walks the result.
    return owed;
}

}  // namespace ProjectApp::OwedSeasonalPieces

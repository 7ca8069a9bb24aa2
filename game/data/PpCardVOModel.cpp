#include "game/data/PpCardVOModel.h"

#include <algorithm>
#include <string>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

// Whether the rank pair can be drawn from; logs the card and column when not.
bool HasPair(const PpCardVO& card, const std::vector<int>& pair, const char* column, const char* reader) {
    if (pair.size() >= 2) return true;
    LogUtil::LogErrorFormat("[PpCardVOModel]{0}: card {1} has {2} element(s) in {3}, 2 needed", reader,
                            card.id, pair.size(), column);
    return false;
}

}  // namespace

int PpCardVO::DrawFirstRank(engine::Random& random) const {
    if (!HasPair(*this, rankBy1, PpCardVOField::rankBy1, "DrawFirstRank")) return rankBy3;
    return random.Range(rankBy1[0], rankBy1[1]);
}

int PpCardVO::HighestRank() const {
    if (!HasPair(*this, rankBy1, PpCardVOField::rankBy1, "HighestRank")) return rankBy3;
    return rankBy1[1];
}

int PpCardVO::AdvanceRank(int rank, int advanceCount, engine::Random& random) const {
    if (rank > rankBy3) {
        if (!HasPair(*this, rankAddBy2, PpCardVOField::rankAddBy2, "AdvanceRank")) return rank;
        const int64_t lowered = static_cast<int64_t>(rank) - static_cast<int64_t>(advanceCount) *
                                                                 random.Range(rankAddBy2[0], rankAddBy2[1]);
        // Never past rankBy3 and never back up (a negative step draw would raise it).
        return static_cast<int>(std::clamp<int64_t>(lowered, rankBy3, rank));
    }
    if (!HasPair(*this, rankBy4, PpCardVOField::rankBy4, "AdvanceRank")) return rank;
    if (rank > rankBy4[1]) {
        if (!HasPair(*this, rankRemoveBy3, PpCardVOField::rankRemoveBy3, "AdvanceRank")) return rank;
        const int64_t raised = static_cast<int64_t>(rank) + random.Range(rankRemoveBy3[0], rankRemoveBy3[1]);
        return static_cast<int>(std::clamp<int64_t>(raised, 0, std::max(0, HighestRank())));
    }
    if (rank < rankBy4[1]) return random.Range(rankBy4[0], rankBy4[1]);
    return rank;
}

int PpCardVO::LowerRankBy(int rank, int step) const {
    if (!HasPair(*this, rankBy4, PpCardVOField::rankBy4, "LowerRankBy")) return rank;
    // A negative step would raise the rank; it lowers nothing instead.
    const int floor = std::min(rank, rankBy4[0]);
    return static_cast<int>(std::max<int64_t>(static_cast<int64_t>(rank) - std::max(step, 0), floor));
}

PpCardVOModel::VOPtr PpCardVOModel::GetCardAt(int index) const {
    if (!GetVODict()) {
        LogUtil::LogError("ppcardVoList is null");
        return nullptr;
    }
    if (!IsValidIndex(index)) {
        LogUtil::LogError("ppcardVoList is error, _index = " + std::to_string(index));
        return nullptr;
    }
    return GetVOByIndex(index);
}

PpCardVOModel::VOPtr PpCardVOModel::GetCardById(int id) const { return GetVO(id); }

}  // namespace ProjectApp

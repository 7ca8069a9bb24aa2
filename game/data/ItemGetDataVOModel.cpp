/*
 * Selects the band row for the amount still to collect, then lets that row draw an amount, tell
 * whether a task may still draw, and choose its number form. The row's readers check the range
 * length through HasRange before indexing it.
 */
#include "game/data/ItemGetDataVOModel.h"

#include <cmath>

#include "framework/core/LogUtil.h"
#include "game/data/ItemCommonDataVOModel.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

// Whether the row's range has both ends; logs the row and the reader when not.
bool HasRange(const ItemGetDataVO& row, const char* reader) {
    if (row.itemRange.size() >= 2) return true;
    LogUtil::LogErrorFormat("[ItemGetDataVOModel]{0}: row {1} has {2} element(s) in itemRange, 2 needed",
                            reader, row.id, row.itemRange.size());
    return false;
}

}  // namespace

float ItemGetDataVO::DrawAmount(engine::Random& random) const {
    if (!HasRange(*this, "DrawAmount")) return 0.0f;
    const float drawn = random.Range(itemRange[0], itemRange[1]);
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(drawn) * 100.0) / 100.0);
}

bool ItemGetDataVO::CanDrawFor(int itemType, float collected, float maxCount) const {
    // Tested before the range, so the cash item stays drawable even when a short range makes
    // DrawAmount give 0.
    if (itemType == ItemCommonDataVO::CashItemType) return true;
    if (!HasRange(*this, "CanDrawFor")) return false;
    // With maxCount 100 and an upper end of 5, 94 collected passes and 95 does not, which keeps
    // the largest draw below 100.
    return collected < maxCount - itemRange[1];
}

bool ItemGetDataVO::ShowsTwoDecimals() const {
    if (!HasRange(*this, "ShowsTwoDecimals")) return false;
    return itemRange[0] < 1.0f;
}

ItemGetDataVOModel::VOPtr ItemGetDataVOModel::FindBand(float remaining) const {
    for (const VOPtr& row : GetVOList()) {
        // With balances 10, 50 and 100, a remaining 10 takes the first row and 10.5 the second.
        if (row->itemBalance >= remaining) return row;
    }
    LogUtil::LogError("ItemGetDataVO is error");
    return GetFirstVO();
}

}  // namespace ProjectApp

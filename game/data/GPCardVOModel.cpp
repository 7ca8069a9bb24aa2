/*
 * Finds the current gift-card row and decides whether another card can be granted, both through
 * EffectiveCardId so that a stored 0 behaves as 1.
 */
#include "game/data/GPCardVOModel.h"

#include <algorithm>
#include <string>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

GPCardVOModel::VOPtr GPCardVOModel::GetCurrentCard(int storedCardId) const {
    const int id = EffectiveCardId(storedCardId);
    const auto& rows = GetVOList();
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const VOPtr& row) { return row->id == id; });
    return it == rows.end() ? nullptr : *it;
}

bool GPCardVOModel::CanAddGooglePlayCard(int storedCardId) const {
    const int id = EffectiveCardId(storedCardId);
    // With 5 rows, effective ids up to 4 pass and 5 is refused.
    if (id < Count()) return true;
    ZendricCore::LogUtil::Log("[GPCardCongratulationUICtrl] CanAddGooglePlayCard  GooglePlayCardID:" +
                              std::to_string(id) + ", reach max return false");
    return false;
}

}  // namespace ProjectApp

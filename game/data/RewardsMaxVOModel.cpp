#include "game/data/RewardsMaxVOModel.h"

#include <algorithm>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

RewardsMaxVOModel::VOPtr RewardsMaxVOModel::GetCapRow(int loginDays) const {
    const int id = loginDays < Count() ? loginDays : Count();
    const auto& rows = GetVOList();
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const VOPtr& row) { return row->id == id; });
    if (it != rows.end()) return *it;
    ZendricCore::LogUtil::LogWarningFormat(
        "[RewardsMaxVOModel]GetCapRow: no row with id {0} for login day {1}", id, loginDays);
    return nullptr;
}

}  // namespace ProjectApp

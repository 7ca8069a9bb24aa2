/*
 * Serves the seasonal item rows, either one row by item kind or the whole list, and logs when
 * there is nothing to give.
 */
#include "game/data/ItemCommonDataVOModel.h"

#include <algorithm>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

ItemCommonDataVOModel::VOPtr ItemCommonDataVOModel::FindByType(int type) const {
    const auto& rows = GetVOList();
    const auto it =
        std::find_if(rows.begin(), rows.end(), [type](const VOPtr& row) { return row->type == type; });
    if (it != rows.end()) return *it;
    LogUtil::LogError("ItemCommonDataVO is error");
    return nullptr;
}

const std::vector<ItemCommonDataVOModel::VOPtr>& ItemCommonDataVOModel::GetTaskSeedRows() const {
    // The error line does not stop the call; the caller still receives the empty list.
    if (GetVOList().empty()) LogUtil::LogError("IniiItemReward is error");
    return GetVOList();
}

}  // namespace ProjectApp

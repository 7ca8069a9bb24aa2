#include "game/data/PpCardSortVOModel.h"

#include <algorithm>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

PpCardSortVOModel::VOPtr PpCardSortVOModel::FindByLanguage(std::string_view languageCode) const {
    for (const VOPtr& row : GetVOList()) {
        if (std::find(row->Codename.begin(), row->Codename.end(), languageCode) != row->Codename.end())
            return row;
    }
    return GetFirstVO();
}

std::vector<int> PpCardSortVOModel::CardSortFor(std::string_view languageCode,
                                                std::span<const int> defaultSort) const {
    const VOPtr row = FindByLanguage(languageCode);
    if (!row) return {defaultSort.begin(), defaultSort.end()};
    if (row->cardSort.empty()) {
        LogUtil::LogErrorFormat(
            "[PpCardSortVOModel]CardSortFor: row {0} has an empty cardSort, the default order used", row->id);
        return {defaultSort.begin(), defaultSort.end()};
    }
    return row->cardSort;
}

}  // namespace ProjectApp

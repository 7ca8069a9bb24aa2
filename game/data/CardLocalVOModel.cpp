/*
 * Finds the player's row by a linear scan on every call, then takes one column from it or a
 * default. The three column lookups share FindByCountry, so they agree on the row for the same
 * country text.
 */
#include "game/data/CardLocalVOModel.h"

#include "framework/core/LogUtil.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

CardLocalVOModel::VOPtr CardLocalVOModel::FindByCountry(std::string_view ipCountry) const {
    for (const VOPtr& row : GetVOList()) {
        for (const std::string& code : row->Codename) {
            // A case-sensitive substring test: for "RUS", a row listing "US" wins over a later row
            // listing "RU". Row order decides before code order.
            if (ipCountry.find(code) != std::string_view::npos) return row;
        }
    }
    return nullptr;
}

std::string CardLocalVOModel::CurrencyFor(std::string_view ipCountry) const {
    const VOPtr row = FindByCountry(ipCountry);
    // Only a missing row gives the default; a matching row with an empty currency returns that
    // empty text.
    return row ? row->currency : std::string(DefaultCurrency);
}

float CardLocalVOModel::RedeemValueFor(std::string_view ipCountry) const {
    const VOPtr row = FindByCountry(ipCountry);
    // A matching row's 0 is returned as it is, not replaced by the default.
    return row ? row->redeemValue : DefaultRedeemValue;
}

std::vector<int> CardLocalVOModel::CardSortFor(std::string_view ipCountry,
                                               std::span<const int> defaultSort) const {
    const VOPtr row = FindByCountry(ipCountry);
    if (!row) return {defaultSort.begin(), defaultSort.end()};
    if (row->cardSort.empty()) {
        LogUtil::LogErrorFormat(
            "[CardLocalVOModel]CardSortFor: row {0} has an empty cardSort, the default order used", row->id);
        return {defaultSort.begin(), defaultSort.end()};
    }
    return row->cardSort;
}

}  // namespace ProjectApp

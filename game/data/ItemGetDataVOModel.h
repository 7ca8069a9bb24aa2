#pragma once
// The ItemGetData table: how much one seasonal collection gives, by band of
// the amount still to collect. The band row is the first row, in file order,
// whose `itemBalance` is at least the remaining amount (the balances are
// expected in ascending order). Client table, read after the client
// configuration is ready; rows are read-only and shared.
//
// An `itemRange` shorter than two elements cannot be drawn from: the row's
// readers then give their fallback (no amount, not drawable, the default
// number form) after an error line naming the row, instead of reading past it.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct ItemGetDataVO : ZendricCore::BaseVO {
    ItemGetDataVO() = default;
    explicit ItemGetDataVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    float itemBalance = 0;         // upper end of a band of the remaining amount
    std::vector<float> itemRange;  // one collection draws from [0] to [1], both included
    float itemAverage = 0;         // not read
    ZC_JSON_DERIVED_RECORD(ItemGetDataVO, ZendricCore::BaseVO, itemBalance, itemRange, itemAverage);

    // One collection: uniform from itemRange[0] to itemRange[1], rounded to 2
    // decimals (halves to even); 0 when the range is short.
    float DrawAmount(engine::Random& random) const;
    // Whether a task of that kind can be drawn for: the cash item always can,
    // any other kind while its collected amount is below maxCount - itemRange[1].
    bool CanDrawFor(int itemType, float collected, float maxCount) const;
    // Amounts show with 2 decimals when itemRange[0] is below 1.
    bool ShowsTwoDecimals() const;
};

struct ItemGetDataVOField {
    static constexpr const char* id = "id";
    static constexpr const char* itemBalance = "itemBalance";
    static constexpr const char* itemRange = "itemRange";
    static constexpr const char* itemAverage = "itemAverage";
};

class ItemGetDataVOModel : public ZendricCore::BaseVOModel<ItemGetDataVOModel, ItemGetDataVO> {
public:
    std::string DescName() const override { return "_Excel/通用PP/S_实物碎片模块产出数值表_A.xlsx"; }
    std::string VOName() const override { return "ItemGetData"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {ItemGetDataVOField::id, ItemGetDataVOField::itemBalance, ItemGetDataVOField::itemRange,
                ItemGetDataVOField::itemAverage};
    }

    // The band row of the remaining amount. Above every band: row 0 after the
    // error line "ItemGetDataVO is error"; without rows: the same line and null.
    VOPtr FindBand(float remaining) const;
};

}  // namespace ProjectApp

#pragma once
// The ItemCommonData table: the seasonal item tasks, one per item kind, each
// with its name and the amount to collect. Kind 9 is the cash item. Client
// table, read after the client configuration is ready; rows are read-only and
// shared. A new seasonal task list takes one entry per row, in file order.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct ItemCommonDataVO : ZendricCore::BaseVO {
    ItemCommonDataVO() = default;
    explicit ItemCommonDataVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int type = 0;          // item kind
    std::string itemName;  // name shown for the kind
    float maxCount = 0;    // amount to collect
    ZC_JSON_DERIVED_RECORD(ItemCommonDataVO, ZendricCore::BaseVO, type, itemName, maxCount);

    // The cash item, whose completion pays AppCommonVOStatic.itemRewardCount.
    static constexpr int CashItemType = 9;
    bool IsCashItem() const { return type == CashItemType; }
};

struct ItemCommonDataVOField {
    static constexpr const char* id = "id";
    static constexpr const char* type = "type";
    static constexpr const char* itemName = "itemName";
    static constexpr const char* maxCount = "maxCount";
};

class ItemCommonDataVOModel : public ZendricCore::BaseVOModel<ItemCommonDataVOModel, ItemCommonDataVO> {
public:
    std::string DescName() const override { return "_Excel/通用PP/S_实物碎片模块通用表_A.xlsx"; }
    std::string VOName() const override { return "ItemCommonData"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {ItemCommonDataVOField::id, ItemCommonDataVOField::type, ItemCommonDataVOField::itemName,
                ItemCommonDataVOField::maxCount};
    }

    // The first row of that kind; null, after the error line
    // "ItemCommonDataVO is error", when none.
    VOPtr FindByType(int type) const;
    // The rows a new seasonal task list is built from, in file order; without
    // rows the error line "IniiItemReward is error" is logged first.
    const std::vector<VOPtr>& GetTaskSeedRows() const;
};

}  // namespace ProjectApp

#pragma once
// The Redeem table: PayPal card amounts and their units. Client table that
// loads and stays available through the table lookups; no feature reads it.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct RedeemVO : ZendricCore::BaseVO {
    RedeemVO() = default;
    explicit RedeemVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int amount = 0;
    std::string unit;
    ZC_JSON_DERIVED_RECORD(RedeemVO, ZendricCore::BaseVO, amount, unit);
};

struct RedeemVOField {
    static constexpr const char* id = "id";
    static constexpr const char* amount = "amount";
    static constexpr const char* unit = "unit";
};

class RedeemVOModel : public ZendricCore::BaseVOModel<RedeemVOModel, RedeemVO> {
public:
    std::string DescName() const override { return "_Excel/通用配置表/P_PP卡兑换_A.xlsx"; }
    std::string VOName() const override { return "Redeem"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {RedeemVOField::id, RedeemVOField::amount, RedeemVOField::unit};
    }
};

}  // namespace ProjectApp

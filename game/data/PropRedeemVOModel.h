#pragma once
// The PropRedeem table: prop bundles for coins. Client table that loads and
// stays available through the table lookups; no feature reads it.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct PropRedeemVO : ZendricCore::BaseVO {
    PropRedeemVO() = default;
    explicit PropRedeemVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int Coins = 0;
    std::vector<int> propIndex;
    std::vector<int> addCount;
    std::string IconName;
    std::string Title;
    ZC_JSON_DERIVED_RECORD(PropRedeemVO, ZendricCore::BaseVO, Coins, propIndex, addCount, IconName, Title);
};

struct PropRedeemVOField {
    static constexpr const char* id = "id";
    static constexpr const char* Coins = "Coins";
    static constexpr const char* propIndex = "propIndex";
    static constexpr const char* addCount = "addCount";
    static constexpr const char* IconName = "IconName";
    static constexpr const char* Title = "Title";
};

class PropRedeemVOModel : public ZendricCore::BaseVOModel<PropRedeemVOModel, PropRedeemVO> {
public:
    std::string DescName() const override { return "_Excel/游戏配置表/D_道具购买表_A.xlsx"; }
    std::string VOName() const override { return "PropRedeem"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {PropRedeemVOField::id,       PropRedeemVOField::Coins,    PropRedeemVOField::propIndex,
                PropRedeemVOField::addCount, PropRedeemVOField::IconName, PropRedeemVOField::Title};
    }
};

}  // namespace ProjectApp

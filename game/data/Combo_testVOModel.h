#pragma once
// The Combo_test table: an alternative set of refill weights with the columns of
// the Combo table (id 0 holds the score thresholds, every other row an
// outcome's weight per threshold column). It loads with the client tables
// and stays available through the table lookups; the refill draws from the
// Combo table only.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct Combo_testVO : ZendricCore::BaseVO {
    Combo_testVO() = default;
    explicit Combo_testVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    std::vector<int> weights;
    ZC_JSON_DERIVED_RECORD(Combo_testVO, ZendricCore::BaseVO, weights);
};

struct Combo_testVOField {
    static constexpr const char* id = "id";
    static constexpr const char* weights = "weights";
};

class Combo_testVOModel : public ZendricCore::BaseVOModel<Combo_testVOModel, Combo_testVO> {
public:
    std::string DescName() const override { return "_Excel/游戏配置表/C_连消配置表_A.xlsx"; }
    std::string VOName() const override { return "Combo_test"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {Combo_testVOField::id, Combo_testVOField::weights};
    }
};

}  // namespace ProjectApp

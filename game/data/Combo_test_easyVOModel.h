#pragma once
// The Combo_test_easy table: an alternative set of refill weights with the columns of
// the Combo table (id 0 holds the score thresholds, every other row an
// outcome's weight per threshold column). It loads with the client tables
// and stays available through the table lookups; the refill draws from the
// Combo table only.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct Combo_test_easyVO : ZendricCore::BaseVO {
    Combo_test_easyVO() = default;
    explicit Combo_test_easyVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    std::vector<int> weights;
    ZC_JSON_DERIVED_RECORD(Combo_test_easyVO, ZendricCore::BaseVO, weights);
};

struct Combo_test_easyVOField {
    static constexpr const char* id = "id";
    static constexpr const char* weights = "weights";
};

class Combo_test_easyVOModel : public ZendricCore::BaseVOModel<Combo_test_easyVOModel, Combo_test_easyVO> {
public:
    std::string DescName() const override { return "_Excel/游戏配置表/C_连消配置表_A.xlsx"; }
    std::string VOName() const override { return "Combo_test_easy"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {Combo_test_easyVOField::id, Combo_test_easyVOField::weights};
    }
};

}  // namespace ProjectApp

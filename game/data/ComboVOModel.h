#pragma once
// The Combo table: the refill's weights for the combo count a move sequence
// aims at. The row with id 0 holds ascending score thresholds in `weights`;
// every other row offers its id as an outcome and holds one weight per
// threshold column. Client table, read after the client configuration is
// ready; rows are read-only and shared.
//
// DrawOutcome picks an outcome for a score from a source the caller gives, so
// a seeded source repeats its picks. Faulty data never stops the draw: a
// missing threshold row uses column 0, a weight the row lacks or a negative
// one weighs 0, and when nothing weighs anything the last outcome wins. The
// faults are logged once, when the table loads, not on every draw.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct ComboVO : ZendricCore::BaseVO {
    ComboVO() = default;
    explicit ComboVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    std::vector<int> weights;  // id 0: score thresholds; other ids: weight per threshold column
    ZC_JSON_DERIVED_RECORD(ComboVO, ZendricCore::BaseVO, weights);
};

struct ComboVOField {
    static constexpr const char* id = "id";
    static constexpr const char* weights = "weights";
};

class ComboVOModel : public ZendricCore::BaseVOModel<ComboVOModel, ComboVO> {
public:
    // The id of the row holding the thresholds.
    static constexpr int ThresholdRowId = 0;

    std::string DescName() const override { return "_Excel/游戏配置表/C_连消配置表_A.xlsx"; }
    std::string VOName() const override { return "Combo"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override { return {ComboVOField::id, ComboVOField::weights}; }

    // The score is that of the game in progress (the local save data's `Exp`).
    // The threshold column of a score: the number of thresholds at or below
    // it, minus one, held to the columns there are (0 below the first one,
    // without thresholds and without the threshold row).
    int ThresholdColumn(int64_t score) const;

    // The id of an outcome row drawn by its weight in the score's column:
    // r is drawn from 0 up to the total weight and the first row whose running
    // sum exceeds r wins; when the total is 0 (or past the int range) the last
    // outcome row wins. Gives 0 (aim at no combo) when the table has no outcome row.
    int DrawOutcome(int64_t score, engine::Random& random) const;

protected:
    // Logs every fault of the rows that the draws will work around.
    void OnParseComplete() override;
};

}  // namespace ProjectApp

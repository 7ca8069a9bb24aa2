#pragma once
// The DailyTask table: the combo tasks of the board. Each row accepts combos
// of a length from `minCombo` to `maxCombo` and is finished after `total`
// completions; the completions are kept per row in local data, addressed by
// the row's id, which the designers keep equal to the row's position
// (0, 1, 2, ...). Client table, read after the client configuration is ready.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct DailyTaskVO : ZendricCore::BaseVO {
    DailyTaskVO() = default;
    explicit DailyTaskVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int minCombo = 0;  // shortest combo the task accepts
    int maxCombo = 0;  // longest combo the task accepts
    int reward = 0;    // paid per claim, times the claim multiplier
    int total = 0;     // completions after which the task is finished
    std::string content;
    bool isDouble = false;
    bool hasGpCard = false;
    ZC_JSON_DERIVED_RECORD(DailyTaskVO, ZendricCore::BaseVO, minCombo, maxCombo, reward, total, content,
                           isDouble, hasGpCard);

    bool Accepts(int comboCount) const { return minCombo <= comboCount && comboCount <= maxCombo; }
};

struct DailyTaskVOField {
    static constexpr const char* id = "id";
    static constexpr const char* minCombo = "minCombo";
    static constexpr const char* maxCombo = "maxCombo";
    static constexpr const char* reward = "reward";
    static constexpr const char* total = "total";
    static constexpr const char* content = "content";
    static constexpr const char* isDouble = "isDouble";
    static constexpr const char* hasGpCard = "hasGpCard";
};

class DailyTaskVOModel : public ZendricCore::BaseVOModel<DailyTaskVOModel, DailyTaskVO> {
public:
    std::string DescName() const override { return "_Excel/游戏配置表/C_超级连消_A.xlsx"; }
    std::string VOName() const override { return "DailyTask"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {DailyTaskVOField::id,       DailyTaskVOField::minCombo, DailyTaskVOField::maxCombo,
                DailyTaskVOField::reward,   DailyTaskVOField::total,    DailyTaskVOField::content,
                DailyTaskVOField::isDouble, DailyTaskVOField::hasGpCard};
    }

    // Whether the task is finished by the completions kept per row id: a row
    // whose id lies outside the list has no count yet and is not finished.
    static bool IsDone(const DailyTaskVO& task, std::span<const int> completions);

    // The task a combo of that length counts for: the first row in table order
    // that accepts the length and is not finished; null when none is.
    VOPtr FindTask(int comboCount, std::span<const int> completions) const;
};

}  // namespace ProjectApp

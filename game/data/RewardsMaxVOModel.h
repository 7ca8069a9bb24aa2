#pragma once
// The RewardsMax table: the total cash cap by login day, one row per day
// (`id` is the day). Client table, read after the client configuration is
// ready; rows are read-only and shared. The caller passes the login days of
// the login reply, so the lookup does not depend on the login step.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct RewardsMaxVO : ZendricCore::BaseVO {
    RewardsMaxVO() = default;
    explicit RewardsMaxVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    float allCashRewardsMax = 0;  // total cash cap at that login day
    ZC_JSON_DERIVED_RECORD(RewardsMaxVO, ZendricCore::BaseVO, allCashRewardsMax);
};

// `allCashRewardsMax` is also the tag of the cap's configuration position in
// the cash update message.
struct RewardsMaxVOField {
    static constexpr const char* id = "id";
    static constexpr const char* allCashRewardsMax = "allCashRewardsMax";
};

class RewardsMaxVOModel : public ZendricCore::BaseVOModel<RewardsMaxVOModel, RewardsMaxVO> {
public:
    std::string DescName() const override { return "_Excel/通用配置表/Z_总产出上限表_A.xlsx"; }
    std::string VOName() const override { return "RewardsMax"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {RewardsMaxVOField::id, RewardsMaxVOField::allCashRewardsMax};
    }

    // The cap row of a player with that many login days: the first row whose
    // id is the login days while they are below the number of rows, else the
    // first row whose id is the number of rows (the last day's cap holds from
    // then on). Null, after a warning, when the table has no such row.
    VOPtr GetCapRow(int loginDays) const;
};

}  // namespace ProjectApp

#pragma once
// The CheckIn table: sign-in rewards with the columns of NewSigns (without
// the reward kind). It loads with the client tables and stays available
// through the table lookups; the sign-in reads NewSigns.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct CheckInVO : ZendricCore::BaseVO {
    CheckInVO() = default;
    explicit CheckInVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int reward = 0;
    int interstitial = 0;
    int video = 0;
    ZC_JSON_DERIVED_RECORD(CheckInVO, ZendricCore::BaseVO, reward, interstitial, video);
};

struct CheckInVOField {
    static constexpr const char* id = "id";
    static constexpr const char* reward = "reward";
    static constexpr const char* interstitial = "interstitial";
    static constexpr const char* video = "video";
};

class CheckInVOModel : public ZendricCore::BaseVOModel<CheckInVOModel, CheckInVO> {
public:
    std::string DescName() const override { return "_Excel/通用配置表/Q_签到数值表_A.xlsx"; }
    std::string VOName() const override { return "CheckIn"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {CheckInVOField::id, CheckInVOField::reward, CheckInVOField::interstitial,
                CheckInVOField::video};
    }
};

}  // namespace ProjectApp

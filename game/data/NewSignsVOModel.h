#pragma once
// The NewSigns table: the 7-day sign-in, row d - 1 for sign-in day d, with
// the day's reward and its interstitial and video flags. Client table, read
// after the client configuration is ready.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct NewSignsVO : ZendricCore::BaseVO {
    NewSignsVO() = default;
    explicit NewSignsVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int reward = 0;        // the day's reward amount
    int rewardType = 0;    // the day's reward kind (selects the icon)
    int interstitial = 0;  // 1: an interstitial day
    int video = 0;         // 1: a video day; also selects the claim button's page
    ZC_JSON_DERIVED_RECORD(NewSignsVO, ZendricCore::BaseVO, reward, rewardType, interstitial, video);
};

struct NewSignsVOField {
    static constexpr const char* id = "id";
    static constexpr const char* reward = "reward";
    static constexpr const char* rewardType = "rewardType";
    static constexpr const char* interstitial = "interstitial";
    static constexpr const char* video = "video";
};

class NewSignsVOModel : public ZendricCore::BaseVOModel<NewSignsVOModel, NewSignsVO> {
public:
    std::string DescName() const override { return "_Excel/游戏配置表/Q_签到配置表_A.xlsx"; }
    std::string VOName() const override { return "NewSigns"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {NewSignsVOField::id, NewSignsVOField::reward, NewSignsVOField::rewardType,
                NewSignsVOField::interstitial, NewSignsVOField::video};
    }

    // The row of sign-in day `day` (from 1); null before day 1 and past the
    // last row, where the day has no reward and no flag.
    VOPtr GetDayVO(int day) const { return GetVOByIndex(day - 1); }
};

}  // namespace ProjectApp

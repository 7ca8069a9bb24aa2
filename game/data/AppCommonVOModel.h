#pragma once
// The AppCommon table: each row names one typed constant of AppCommonVOStatic
// (`staticKey`) and gives its value (`staticValue`); `id` is not used to find
// constants. Table of kind All (loaded with the client tables), with typed
// constants and without string keys; each time it loads, its rows override
// the constants once (AppCommonVOStatic gives the rules).

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"
#include "game/data/AppCommonVOStatic.h"

namespace ProjectApp {

// The head columns only: id, staticKey, staticValue.
struct AppCommonVO : ZendricCore::BaseVO {
    AppCommonVO() = default;
    explicit AppCommonVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    ZC_JSON_DERIVED_RECORD(AppCommonVO, ZendricCore::BaseVO);
};

struct AppCommonVOField {
    static constexpr const char* id = "id";
    static constexpr const char* staticKey = "staticKey";
    static constexpr const char* staticValue = "staticValue";
};

class AppCommonVOModel : public ZendricCore::BaseVOModel<AppCommonVOModel, AppCommonVO> {
public:
    std::string DescName() const override { return "_Excel/游戏配置表/Y_应用通用表_A.xlsx"; }
    std::string VOName() const override { return "AppCommon"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override { return ZendricCore::ConfigIdentifyType::All; }
    std::vector<std::string> HeadFields() const override {
        return {AppCommonVOField::id, AppCommonVOField::staticKey, AppCommonVOField::staticValue};
    }
    bool HasStaticField() const override { return true; }

protected:
    void InitVOStaticField() override { AppCommonVOStatic::InitStaticField(); }
};

}  // namespace ProjectApp

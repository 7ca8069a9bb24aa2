#pragma once
// The AppLocal table: one whole-number column `value` besides `id`. Local
// table (it loads with Language from the built-in local file, before the
// managers start); no feature reads it, it stays available through the
// table lookups. Rows are read-only and shared.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct AppLocalVO : ZendricCore::BaseVO {
    AppLocalVO() = default;
    explicit AppLocalVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int value = 0;
    ZC_JSON_DERIVED_RECORD(AppLocalVO, ZendricCore::BaseVO, value);
};

struct AppLocalVOField {
    static constexpr const char* id = "id";
    static constexpr const char* value = "value";
};

class AppLocalVOModel : public ZendricCore::BaseVOModel<AppLocalVOModel, AppLocalVO> {
public:
    std::string DescName() const override { return "通用配置表/本地配置表/Y_应用本地表_L.xlsx"; }
    std::string VOName() const override { return "AppLocal"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override { return ZendricCore::ConfigIdentifyType::Local; }
    std::vector<std::string> HeadFields() const override { return {AppLocalVOField::id, AppLocalVOField::value}; }
};

}  // namespace ProjectApp

#pragma once
// The ModuleControl table: per module key, whether the module is closed and
// how often a player may use it (one limit on the first login day, another on
// every later day). Client table with string keys, read after the client
// configuration is ready. A key without a row is open and unlimited.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct ModuleControlVO : ZendricCore::BaseVO {
    ModuleControlVO() = default;
    explicit ModuleControlVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    bool isClose = false;  // the module is closed
    int newUseCount = 0;   // use limit on the first login day
    int useCount = 0;      // use limit on every other day
    ZC_JSON_DERIVED_RECORD(ModuleControlVO, ZendricCore::BaseVO, isClose, newUseCount, useCount);
};

struct ModuleControlVOField {
    static constexpr const char* id = "id";
    static constexpr const char* key = "key";
    static constexpr const char* isClose = "isClose";
    static constexpr const char* newUseCount = "newUseCount";
    static constexpr const char* useCount = "useCount";
};

class ModuleControlVOModel : public ZendricCore::BaseVOModel<ModuleControlVOModel, ModuleControlVO> {
public:
    // The limit of a module without a row.
    static constexpr int Unlimited = -1;

    std::string DescName() const override { return "_Excel/通用配置表/M_模块控制表_A.xlsx"; }
    std::string VOName() const override { return "ModuleControl"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {ModuleControlVOField::id, ModuleControlVOField::key, ModuleControlVOField::isClose,
                ModuleControlVOField::newUseCount, ModuleControlVOField::useCount};
    }
    bool HasStringKey() const override { return true; }

    // The use limit of the module for a player with that many login days:
    // `newUseCount` on the first login day (login days 1), `useCount` on any
    // other; Unlimited without a row.
    int GetUseLimit(const std::string& moduleKey, int loginDays) const {
        const VOPtr row = GetVO(moduleKey);
        if (!row) return Unlimited;
        return loginDays == 1 ? row->newUseCount : row->useCount;
    }
    // Whether the module has a row that closes it.
    bool IsClosed(const std::string& moduleKey) const {
        const VOPtr row = GetVO(moduleKey);
        return row && row->isClose;
    }
};

}  // namespace ProjectApp

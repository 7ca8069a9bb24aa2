#pragma once
// The ShareConfig table: the entries of the activity list after the built-in
// ones, each named by `jump` (its title key, icon name and click action) with
// the web address it opens. Client table, read after the client configuration
// is ready.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct ShareConfigVO : ZendricCore::BaseVO {
    ShareConfigVO() = default;
    explicit ShareConfigVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    std::string jump;         // the entry's name
    std::string androidLink;  // the web address the entry opens
    ZC_JSON_DERIVED_RECORD(ShareConfigVO, ZendricCore::BaseVO, jump, androidLink);
};

struct ShareConfigVOField {
    static constexpr const char* id = "id";
    static constexpr const char* jump = "jump";
    static constexpr const char* androidLink = "androidLink";
};

class ShareConfigVOModel : public ZendricCore::BaseVOModel<ShareConfigVOModel, ShareConfigVO> {
public:
    std::string DescName() const override { return "_Excel/通用配置表/S_社媒入口_C.xlsx"; }
    std::string VOName() const override { return "ShareConfig"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::Client;
    }
    std::vector<std::string> HeadFields() const override {
        return {ShareConfigVOField::id, ShareConfigVOField::jump, ShareConfigVOField::androidLink};
    }

    // The first row in table order whose `jump` is the name; null when none is.
    VOPtr GetVOByJump(const std::string& jump) const {
        for (const VOPtr& row : GetVOList()) {
            if (row->jump == jump) return row;
        }
        return nullptr;
    }
};

}  // namespace ProjectApp

#pragma once
// The KVGpCardConst table: the exchange prices of the cash-out screens. Each
// row names one typed constant of KVGpCardConstVOStatic (`staticKey`, with the
// same text as its `key`) and gives its value (`staticValue`). Client table
// with string keys and typed constants; when it loads, its rows override the
// constants' built-in defaults once.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

// The head columns only: id, key, staticKey, staticValue.
struct KVGpCardConstVO : ZendricCore::BaseVO {
    KVGpCardConstVO() = default;
    explicit KVGpCardConstVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    ZC_JSON_DERIVED_RECORD(KVGpCardConstVO, ZendricCore::BaseVO);
};

struct KVGpCardConstVOField {
    static constexpr const char* id = "id";
    static constexpr const char* key = "key";
    static constexpr const char* staticKey = "staticKey";
    static constexpr const char* staticValue = "staticValue";
};

class KVGpCardConstVOModel : public ZendricCore::BaseVOModel<KVGpCardConstVOModel, KVGpCardConstVO> {
public:
    std::string DescName() const override { return "_Excel/通用PP/S_实物卡常量表_A.xlsx"; }
    std::string VOName() const override { return "KVGpCardConst"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {KVGpCardConstVOField::id, KVGpCardConstVOField::key, KVGpCardConstVOField::staticKey,
                KVGpCardConstVOField::staticValue};
    }
    bool HasStringKey() const override { return true; }
    bool HasStaticField() const override { return true; }

protected:
    // Copies the rows' values into KVGpCardConstVOStatic.
    void InitVOStaticField() override;
};

}  // namespace ProjectApp

#pragma once
// The GPCard table: the values of the gift cards granted one after another.
// The player's current gift-card id (a stored 0 counts as 1) names the current
// row. Client table, read after the client configuration is ready; rows are
// read-only and shared. The caller passes the stored id, so the lookups do not
// depend on the player record.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct GPCardVO : ZendricCore::BaseVO {
    GPCardVO() = default;
    explicit GPCardVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    float card = 0;  // value of the gift card
    ZC_JSON_DERIVED_RECORD(GPCardVO, ZendricCore::BaseVO, card);
};

struct GPCardVOField {
    static constexpr const char* id = "id";
    static constexpr const char* card = "card";
};

class GPCardVOModel : public ZendricCore::BaseVOModel<GPCardVOModel, GPCardVO> {
public:
    std::string DescName() const override { return "_Excel/通用配置表/G_谷歌卡表_A.xlsx"; }
    std::string VOName() const override { return "GPCard"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override { return {GPCardVOField::id, GPCardVOField::card}; }

    // The stored gift-card id as the game reads it: 0 is 1.
    static int EffectiveCardId(int storedCardId) { return storedCardId == 0 ? 1 : storedCardId; }
    // The first row whose id is the effective card id; null when none.
    VOPtr GetCurrentCard(int storedCardId) const;
    // Whether one more gift card can be granted: the effective card id is below
    // the number of rows. Otherwise logs
    // "[GPCardCongratulationUICtrl] CanAddGooglePlayCard  GooglePlayCardID:<id>, reach max return false".
    // The feature switches that also gate a grant are the caller's.
    bool CanAddGooglePlayCard(int storedCardId) const;
};

}  // namespace ProjectApp

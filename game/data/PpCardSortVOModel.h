#pragma once
// The PpCardSort table: the order of the redeem card kinds by the player's
// language. Client table, read after the client configuration is ready; rows
// are read-only and shared.
//
// A row matches when one of its `Codename` codes equals the current language
// code; the first matching row in file order wins, else row 0 does. Without
// rows (or before the table loads) the caller's default order is used. The
// caller passes the language code, so the lookup does not depend on the
// language controller.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct PpCardSortVO : ZendricCore::BaseVO {
    PpCardSortVO() = default;
    explicit PpCardSortVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    std::string Name;                   // not read
    std::vector<std::string> Codename;  // language codes
    std::vector<int> cardSort;          // order of the redeem card kinds
    ZC_JSON_DERIVED_RECORD(PpCardSortVO, ZendricCore::BaseVO, Name, Codename, cardSort);
};

struct PpCardSortVOField {
    static constexpr const char* id = "id";
    static constexpr const char* Name = "Name";
    static constexpr const char* Codename = "Codename";
    static constexpr const char* cardSort = "cardSort";
};

class PpCardSortVOModel : public ZendricCore::BaseVOModel<PpCardSortVOModel, PpCardSortVO> {
public:
    std::string DescName() const override { return "_Excel/通用PP/P_实物卡排列顺序表_A.xlsx"; }
    std::string VOName() const override { return "PpCardSort"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {PpCardSortVOField::id, PpCardSortVOField::Name, PpCardSortVOField::Codename,
                PpCardSortVOField::cardSort};
    }

    // The first row listing the language code, else row 0; null without rows.
    VOPtr FindByLanguage(std::string_view languageCode) const;
    // That row's `cardSort`, else `defaultSort`. A chosen row with an empty
    // order also gives `defaultSort`, after an error line, since the redeem
    // screen starts from its first entry.
    std::vector<int> CardSortFor(std::string_view languageCode, std::span<const int> defaultSort) const;
};

}  // namespace ProjectApp

#pragma once
// The CardLocal table: how cash is shown to players of a group of countries
// (currency symbol, redeem multiplier, order of the redeem card kinds). Client
// table, read after the client configuration is ready; rows are read-only and
// shared.
//
// A row matches a player when one of its `Codename` codes is contained in the
// player's IP country text (an empty code is contained in every text); the
// first matching row in file order wins. Without a match, or before the table
// loads, the lookups give the defaults: "$", multiplier 1 and the caller's
// default card order. The caller passes the IP country, so the lookups do not
// depend on the login reply.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct CardLocalVO : ZendricCore::BaseVO {
    CardLocalVO() = default;
    explicit CardLocalVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    std::string Name;                   // group name, for the designers
    std::vector<std::string> Codename;  // country codes of the group
    float Value = 0;                    // not read
    float redeemValue = 0;              // redeem multiplier of the group
    std::string currency;               // symbol shown before cash amounts
    float ValueByVice = 0;              // not read
    std::string currencyByVice;         // not read
    std::vector<int> cardSort;          // order of the redeem card kinds
    ZC_JSON_DERIVED_RECORD(CardLocalVO, ZendricCore::BaseVO, Name, Codename, Value, redeemValue, currency,
                           ValueByVice, currencyByVice, cardSort);
};

struct CardLocalVOField {
    static constexpr const char* id = "id";
    static constexpr const char* Name = "Name";
    static constexpr const char* Codename = "Codename";
    static constexpr const char* Value = "Value";
    static constexpr const char* redeemValue = "redeemValue";
    static constexpr const char* currency = "currency";
    static constexpr const char* ValueByVice = "ValueByVice";
    static constexpr const char* currencyByVice = "currencyByVice";
    static constexpr const char* cardSort = "cardSort";
};

class CardLocalVOModel : public ZendricCore::BaseVOModel<CardLocalVOModel, CardLocalVO> {
public:
    static constexpr const char* DefaultCurrency = "$";
    static constexpr float DefaultRedeemValue = 1.0f;

    std::string DescName() const override { return "通用配置表/本地配置表/B_激励本地化_A.xlsx"; }
    std::string VOName() const override { return "CardLocal"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {CardLocalVOField::id,          CardLocalVOField::Name,           CardLocalVOField::Codename,
                CardLocalVOField::Value,       CardLocalVOField::redeemValue,    CardLocalVOField::currency,
                CardLocalVOField::ValueByVice, CardLocalVOField::currencyByVice, CardLocalVOField::cardSort};
    }

    // The first row with a code contained in the IP country text; null when none.
    VOPtr FindByCountry(std::string_view ipCountry) const;
    // The matching row's `currency`, else DefaultCurrency.
    std::string CurrencyFor(std::string_view ipCountry) const;
    // The matching row's `redeemValue`, else DefaultRedeemValue.
    float RedeemValueFor(std::string_view ipCountry) const;
    // The matching row's `cardSort`, else `defaultSort`. A matching row with an
    // empty order also gives `defaultSort`, after an error line, since every
    // reader takes at least its first entry.
    std::vector<int> CardSortFor(std::string_view ipCountry, std::span<const int> defaultSort) const;
};

}  // namespace ProjectApp

#pragma once
// Finds icon pictures in the two common UI packages, searched in the order
// "A001_commonModule", then "A000_common", among them the country flags
// ("nation_" followed by the lower-case country code, "nation_default" when a
// country has none). Answers are the UI toolkit's "ui://" addresses of loaded
// package items. A manager singleton without state; main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"

namespace ProjectApp {

class IconUrlHelper : public ZendricCore::BaseMgr<IconUrlHelper> {
public:
    static constexpr std::array<const char*, 2> kIconPackages{"A001_commonModule", "A000_common"};
    static constexpr const char* kFlagPrefix = "nation_";
    static constexpr const char* kDefaultFlag = "nation_default";

    // The item's address in the first common package that has it; none when neither has it.
    std::optional<std::string> GetCommonIconUrl(std::string_view itemName) const;
    // The country's flag, else the default flag; none when that is missing too.
    std::optional<std::string> GetNationFlagUrl(std::string_view countryCode) const;
};

}  // namespace ProjectApp

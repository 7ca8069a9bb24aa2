/*
 * Resolves icon names and country codes to package item addresses; the flag lookup runs the plain
 * icon lookup, then again with the default flag when that finds nothing.
 */
#include "game/net/IconUrlHelper.h"

#include <cctype>

#include "engine/gui/GuiPackage.h"

namespace ProjectApp {

std::optional<std::string> IconUrlHelper::GetCommonIconUrl(std::string_view itemName) const {
    for (const char* package : kIconPackages) {
        std::string url = engine::GuiPackage::GetItemURL(package, itemName);
        if (!url.empty()) return url;
    }
    return std::nullopt;
}

std::optional<std::string> IconUrlHelper::GetNationFlagUrl(std::string_view countryCode) const {
    std::string item = kFlagPrefix;
    // The unsigned char cast keeps tolower defined for negative chars; "US" gives "nation_us".
    for (const char c : countryCode) item += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (std::optional<std::string> url = GetCommonIconUrl(item)) return url;
    return GetCommonIconUrl(kDefaultFlag);
}

}  // namespace ProjectApp

#pragma once
// Picks the language of the user interface from the languages the game ships.
//
// The supported codes are written as the language table names them: parts
// joined by "_", some prefixed "@" ("en_US", "@zh_Hans"). A device code
// matches an entry after its "-" are turned into "_"; an entry "@" + code
// matches too. The device codes come from the platform channel (DeviceChannel);
// with none installed the device language is the application's default.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore::LanguageUtil {

// The first match of, in order: the device language; its first two parts when
// the code as reported, split at "_", has more than two (so "zh_Hans_CN" gives
// "zh_Hans" but "zh-Hans-CN" gives no such candidate); the channel's short
// language code; the application's default language. The default language
// when nothing matches, even though the list does not hold it.
std::string GetLanguage(const std::vector<std::string>& supported);

// The entry of the list that the code matches, or nothing. Logs
// "[LanguageUtil]GetLanguage Success: {0}" or "... Failed: {0}" (info lines).
std::optional<std::string> TryMatch(std::string_view code, const std::vector<std::string>& supported);

}  // namespace ZendricCore::LanguageUtil

#include "framework/util/device/LanguageUtil.h"

#include <algorithm>

#include "framework/core/AppSetting.h"
#include "framework/core/DeviceChannel.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore::LanguageUtil {

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// The first two "_"-parts of a code that has more than two, else nothing. The
// code is split as the device reports it: "-" does not separate parts here.
std::optional<std::string> FirstTwoParts(const std::string& reported) {
    const size_t first = reported.find('_');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = reported.find('_', first + 1);
    if (second == std::string::npos) return std::nullopt;
    return reported.substr(0, second);
}

}  // namespace

std::optional<std::string> TryMatch(std::string_view code, const std::vector<std::string>& supported) {
    const std::string normalized = DeviceChannel::NormalizeLanguageCode(code);
    if (Holds(supported, normalized)) {
        LogUtil::LogFormat("[LanguageUtil]GetLanguage Success: {0}", normalized);
        return normalized;
    }
    const std::string marked = "@" + normalized;
    if (Holds(supported, marked)) {
        LogUtil::LogFormat("[LanguageUtil]GetLanguage Success: {0}", marked);
        return marked;
    }
    LogUtil::LogFormat("[LanguageUtil]GetLanguage Failed: {0}", normalized);
    return std::nullopt;
}

std::string GetLanguage(const std::vector<std::string>& supported) {
    DeviceChannel* channel = DeviceChannel::Installed();
    const std::string& defaultLanguage = AppSetting::DefaultLanguage;
    const std::string device = channel ? channel->lang() : defaultLanguage;

    std::vector<std::string> candidates{device};
    if (auto twoParts = FirstTwoParts(device)) candidates.push_back(*twoParts);
    candidates.push_back(channel ? channel->Language() : DeviceChannel::ShortLanguageCode(defaultLanguage));
    candidates.push_back(defaultLanguage);

    for (const auto& candidate : candidates) {
        // An empty code names no language; an empty entry in the list must not match it.
        if (candidate.empty()) continue;
        if (auto match = TryMatch(candidate, supported)) return *match;
    }
    return defaultLanguage;
}

}  // namespace ZendricCore::LanguageUtil

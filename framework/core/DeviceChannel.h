#pragma once
// The device services of the platform channel that the framework's helpers
// call: vibrating for a duration at an amplitude, and the device language.
//
// The platform channel lives above the framework. It derives from
// DeviceChannel and installs itself; destroying it uninstalls it. While none
// is installed the helpers behave as the base channel does: the vibration
// falls back to the plain vibration of the haptics service and the language
// is the application's default language (VibrationUtil, LanguageUtil). Main
// thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZendricCore {

class DeviceChannel {
public:
    virtual ~DeviceChannel();

    // Vibrates for `milliseconds` at `amplitude` (both non-zero).
    virtual void Vibrate(int64_t milliseconds, int32_t amplitude) = 0;
    // The device language code as the native layer reports it, with "-" or
    // "_" between its parts ("en-US", "zh_Hans_CN"); may be empty.
    virtual std::string lang() = 0;
    // ShortLanguageCode of lang(), asked on first use and kept once it is not empty.
    const std::string& Language();

    // Installs the channel the helpers call (null: none); the previous one is forgotten.
    static void Install(DeviceChannel* channel);
    static DeviceChannel* Installed();

    // Every "-" turned into "_".
    static std::string NormalizeLanguageCode(std::string_view code);
    // The normalized code cut before its first "_" ("en-US" gives "en").
    static std::string ShortLanguageCode(std::string_view code);

private:
    std::optional<std::string> language_;
};

}  // namespace ZendricCore

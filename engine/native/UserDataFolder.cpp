/*
 * Builds the data folder path from environment values without creating or checking the folder.
 */
#include "engine/native/UserDataFolder.h"

#include <cstdlib>

namespace engine::UserDataFolder {

std::optional<std::string> ProcessEnvironment(std::string_view name) {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::filesystem::path ForApplication(std::string_view application, const EnvironmentReader& environment) {
    const auto absolute = [](const std::optional<std::string>& value) {
        return value && !value->empty() && std::filesystem::path(*value).is_absolute();
    };
    std::filesystem::path home;
    if (const auto data = environment("XDG_DATA_HOME"); absolute(data)) {
        home = *data;
    } else if (const auto user = environment("HOME"); absolute(user)) {
        // With no usable XDG_DATA_HOME, HOME "/home/u" and application "game" give
        // "/home/u/.local/share/game".
        home = std::filesystem::path(*user) / ".local" / "share";
    } else {
        return {};
    }
    return home / std::string(application);
}

}  // namespace engine::UserDataFolder

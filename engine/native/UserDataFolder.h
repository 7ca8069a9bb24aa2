#pragma once
// Where a desktop install keeps its player's data, the stand-in for a phone's
// per-app persistent-data folder: "<data home>/<application>", where the data
// home is $XDG_DATA_HOME when it is set to an absolute path (the XDG base
// directory rule: a relative one is ignored) and "$HOME/.local/share"
// otherwise. With neither an absolute data home nor an absolute $HOME there is
// no such folder and the answer is empty; the caller then says so.
//
// The environment is read through a function so that the rule can be shown
// without touching the process's own environment.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::UserDataFolder {

using EnvironmentReader = std::function<std::optional<std::string>(std::string_view name)>;

// The process's environment.
std::optional<std::string> ProcessEnvironment(std::string_view name);

std::filesystem::path ForApplication(std::string_view application,
                                     const EnvironmentReader& environment = ProcessEnvironment);

}  // namespace engine::UserDataFolder

#pragma once
// What a folder holds, for the content tests' "nothing written outside" checks.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace qxtest {

// Every path under the folder, relative, sorted; empty when there is no folder.
inline std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return names;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(std::filesystem::relative(item.path(), folder).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qxtest

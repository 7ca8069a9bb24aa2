#include "engine/store/SetAside.h"

#include <chrono>
#include <system_error>

namespace engine::SetAside {

namespace fs = std::filesystem;

std::optional<fs::path> Move(const fs::path& path, std::string_view label, std::string& error) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        error = "nothing is there";
        return std::nullopt;
    }
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string base = path.string() + "." + std::string(label) + "-" + std::to_string(stamp);
    fs::path aside = base;
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return aside;
}

bool IsObstacle(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return false;
    return !fs::is_regular_file(status) && !fs::is_symlink(status);
}

}  // namespace engine::SetAside

#include "tools/game-server/ContentSwitches.h"

#include <array>
#include <filesystem>
#include <utility>

#include "engine/io/Files.h"

namespace ProjectTools {

namespace {

constexpr std::array<std::pair<ContentFault, std::string_view>, 5> kFaultNames = {{
    {ContentFault::MissingFile, "missing-file"},
    {ContentFault::TruncatedBody, "truncated-body"},
    {ContentFault::WrongHash, "wrong-hash"},
    {ContentFault::SlowBody, "slow-body"},
    {ContentFault::ErrorStatus, "error-status"},
}};
constexpr std::string_view kNewer = "newer";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The target as requests are compared with it, or nothing when it names no
// file inside the tree.
std::optional<std::string> NormalTarget(std::string_view target) {
    if (target == ContentSwitches::kEveryFile) return std::string(target);
    if (target.find('\\') != std::string_view::npos || !engine::Files::StaysInside(target))
        return std::nullopt;
    return std::filesystem::path(target).lexically_normal().generic_string();
}

}  // namespace

bool ContentSwitches::Hits(ContentFault fault, std::string_view path) const {
    const auto found = faults.find(fault);
    return found != faults.end() && (found->second == kEveryFile || found->second == path);
}

bool ContentSwitches::Apply(std::string_view line, std::string& why) {
    const std::string_view text = Trimmed(line);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        why = "'" + std::string(text) + "' is no name=value switch";
        return false;
    }
    const std::string_view name = Trimmed(text.substr(0, equals));
    const std::string_view value = Trimmed(text.substr(equals + 1));
    if (name == kNewer) {
        if (value != "on" && value != "off") {
            why = "newer is on or off, not '" + std::string(value) + "'";
            return false;
        }
        tree = value == "on" ? ContentTree::Newer : ContentTree::Current;
        return true;
    }
    for (const auto& [fault, faultName] : kFaultNames) {
        if (name != faultName) continue;
        const std::optional<std::string> target = NormalTarget(value);
        if (!target) {
            why = std::string(faultName) + " needs \"*\" or a relative path inside the tree, not '" +
                  std::string(value) + "'";
            return false;
        }
        faults[fault] = *target;
        return true;
    }
    why = "no content switch is named '" + std::string(name) + "'";
    return false;
}

std::optional<ContentSwitches> ContentSwitches::Parse(std::string_view text, std::string& why) {
    ContentSwitches switches;
    size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::string reason;
        if (!switches.Apply(line, reason)) {
            why = "line " + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        }
    }
    return switches;
}

std::vector<std::string> ContentSwitches::Lines() const {
    std::vector<std::string> lines = {std::string(kNewer) + (tree == ContentTree::Newer ? "=on" : "=off")};
    for (const auto& [fault, faultName] : kFaultNames) {
        const auto found = faults.find(fault);
        if (found != faults.end()) lines.push_back(std::string(faultName) + "=" + found->second);
    }
    return lines;
}

}  // namespace ProjectTools

#pragma once
// The fields of a server-scheduled notification as the channel manager hands
// them to the game's push message. Times are Unix seconds; a field left empty
// is not sent.

#include <cstdint>
#include <optional>
#include <string>

namespace ZendricPlugin {

struct PushRequest {
    std::string type;
    std::string content;
    std::optional<std::string> title;
    std::optional<int64_t> start;
    std::optional<int64_t> interval;
    std::optional<int64_t> end;
};

}  // namespace ZendricPlugin

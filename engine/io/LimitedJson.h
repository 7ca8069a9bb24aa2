#pragma once
// JSON parsing with a bound on nesting, for the engine's readers of data from
// outside (object templates, component fields). The parse itself does not
// recurse; the bound keeps everything that later walks the document
// recursively (checks, dumps, copies) within a known depth, so that a deeply
// nested text is refused instead of exhausting the stack.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LimitedJson {
    std::optional<nlohmann::json> value;  // nothing when refused
    bool tooDeep = false;                 // refused for its nesting
    std::string syntaxError;              // otherwise, why it is not valid JSON
};

// Parses `text`, refusing arrays and objects nested deeper than `maxDepth`
// (the outermost is level 1).
LimitedJson ParseLimitedJson(std::string_view text, int maxDepth);

}  // namespace engine

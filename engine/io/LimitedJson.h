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

// The library's own document builder (the one Json::parse uses, so the tree is
// the one it gives), stopping the parse at the first array or object that
// opens deeper than the limit: the limit costs a counter, not a pass over the
// text. For Json::sax_parse with any nlohmann document type.
template <typename Json>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    DepthLimitedBuilder(Json& root, int limit) : Builder(root), limit_(limit) {}

    bool start_object(std::size_t n) { return ++depth_ <= limit_ && Builder::start_object(n); }
    bool end_object() {
        --depth_;
        return Builder::end_object();
    }
    bool start_array(std::size_t n) { return ++depth_ <= limit_ && Builder::start_array(n); }
    bool end_array() {
        --depth_;
        return Builder::end_array();
    }

private:
    int depth_ = 0;
    const int limit_;
};

struct LimitedJson {
    std::optional<nlohmann::json> value;  // nothing when refused
    bool tooDeep = false;                 // refused for its nesting
    std::string syntaxError;              // otherwise, why it is not valid JSON
};

// Parses `text`, refusing arrays and objects nested deeper than `maxDepth`
// (the outermost is level 1).
LimitedJson ParseLimitedJson(std::string_view text, int maxDepth);

}  // namespace engine

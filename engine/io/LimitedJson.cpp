#include "engine/io/LimitedJson.h"

namespace engine {

namespace {

using nlohmann::json;

// The library's own document builder, stopping the parse at the first array or
// object that opens deeper than the limit.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<json>;

public:
    DepthLimitedBuilder(json& root, int limit) : Builder(root), limit_(limit) {}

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

}  // namespace

LimitedJson ParseLimitedJson(std::string_view text, int maxDepth) {
    LimitedJson out;
    json root;
    try {
        // The builder is the only one to stop the parse; syntax errors throw.
        DepthLimitedBuilder builder(root, maxDepth);
        if (!json::sax_parse(text.begin(), text.end(), &builder)) {
            out.tooDeep = true;
            return out;
        }
    } catch (const json::exception& e) {
        out.syntaxError = e.what();
        return out;
    }
    out.value = std::move(root);
    return out;
}

}  // namespace engine

#include "engine/io/LimitedJson.h"

namespace engine {

namespace {

using nlohmann::json;

}  // namespace

LimitedJson ParseLimitedJson(std::string_view text, int maxDepth) {
    LimitedJson out;
    json root;
    try {
        // The builder is the only one to stop the parse; syntax errors throw.
        DepthLimitedBuilder<json> builder(root, maxDepth);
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

// JsonValue::Parse refuses texts nested deeper than kMaxDepth, valid or not,
// counting only the brackets outside strings.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/util/json/JsonValue.h"

using namespace ZendricCore;

namespace {

std::string Arrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

std::string Objects(int depth) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += R"({"a":)";
    out += "1";
    out += std::string(static_cast<size_t>(depth), '}');
    return out;
}

TEST(JsonNesting, RefusesTextsDeeperThanTheLimit) {
    const int max = JsonValue::kMaxDepth;
    const std::string tooDeep = "nesting deeper than 128 levels";
    const std::string brackets(200, '[');
    struct Case {
        std::string text;
        bool parses;
        std::string error;  // the whole reason, or a part of it after "~"
    };
    const Case cases[] = {
        {Arrays(max), true, ""},
        {Objects(max), true, ""},
        {"[" + Objects(max - 1) + "," + Arrays(max - 1) + "]", true, ""},
        {Arrays(max + 1), false, tooDeep},
        {Objects(max + 1), false, tooDeep},
        {"[1,[2,{\"b\":" + Arrays(max - 1) + "}]]", false, tooDeep},
        {Arrays(1000), false, tooDeep},
        // Brackets inside strings, escaped quotes included, do not count.
        {"[\"" + brackets + "\"]", true, ""},
        {"{\"k\\\"" + brackets + "\":\"\\\\\",\"v\":[\"\\\"" + brackets + "\"]}", true, ""},
        // A text that is not JSON is still refused for its depth first.
        {brackets, false, tooDeep},
        {"x" + brackets, false, tooDeep},
        {"[] " + Arrays(max + 1), false, tooDeep},
        {Arrays(max + 1) + "]", false, tooDeep},
        // Otherwise the syntax error is the reason.
        {"[[1,]", false, "~parse error"},
        {"x" + Arrays(max), false, "~parse error"},
        {"[] " + Arrays(max), false, "~parse error"},
        {"[\"" + brackets, false, "~parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string error = "stale";
        const std::optional<JsonValue> doc = JsonValue::Parse(c.text, &error);
        EXPECT_EQ(doc.has_value(), c.parses);
        EXPECT_EQ(JsonValue::Parse(c.text).has_value(), c.parses) << "without a reason asked for";
        if (c.parses) {
            EXPECT_EQ(error, "");
            if (doc) {
                EXPECT_EQ(doc->Dump(), c.text);
            }
        } else if (c.error.starts_with("~")) {
            EXPECT_NE(error.find(c.error.substr(1)), std::string::npos) << error;
            EXPECT_NE(error, tooDeep);
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
}

}  // namespace

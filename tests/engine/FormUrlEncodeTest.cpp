/*
 * Checks that form encoding keeps letters, digits and *-._, writes a space as + and turns other
 * bytes into % and two uppercase hex digits.
 */
#include "engine/net/FormUrlEncode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormUrlEncodeTest, KeepsOnlyTheFormSafeCharactersAndWritesSpacesAsPlus) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // UTF-8 characters are encoded byte by byte.
    const Case cases[] = {
        {"", ""},
        {"AZaz09*-._", "AZaz09*-._"},
        {"a b", "a+b"},
        {"+&=%~/?#", "%2B%26%3D%25%7E%2F%3F%23"},
        {R"({"uid":42})", "%7B%22uid%22%3A42%7D"},
        {"\xc3\xa9\xe4\xb8\xad", "%C3%A9%E4%B8%AD"},  // é and 中 in UTF-8
        {std::string("\0\n\xff", 3), "%00%0A%FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FormUrlEncode(c.text), c.encoded) << c.text;
    }
}

}  // namespace

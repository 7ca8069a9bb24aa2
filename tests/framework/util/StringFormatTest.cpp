/*
 * Checks the text StringFormat produces for numbered placeholders, values of several types and
 * braces it must leave alone, and that the decimal point does not follow the C locale.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "framework/util/text/StringFormat.h"

using namespace ZendricCore;

namespace {

TEST(StringFormat, PlaceholdersAndValues) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {StringFormat("[T]{0} and {1}", 1, "two"), "[T]1 and two"},
        {StringFormat("{1}{0}{1}", 'a', std::string("b")), "bab"},
        {StringFormat("{2} stays", 1), "{2} stays"},
        {StringFormat("{{0}} is literal", 5), "{0} is literal"},
        {StringFormat("{0}|{1}|{2}", true, false, -7LL), "True|False|-7"},
        {StringFormat("{0}|{1}", 0.1, 0.25f), "0.1|0.25"},
        {StringFormat("{0}", 4294967295u), "4294967295"},
        {StringFormat("no args {0}"), "no args {0}"},
        {StringFormat("{x} {0", 1), "{x} {0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringFormat, IndependentOfTheLocale) {
    // The returned pointer belongs to the C library and a later setlocale may overwrite it, so the
    // name is copied before the locale changes.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // setlocale gives null when the machine lacks this locale, and the check is then skipped.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        EXPECT_EQ(StringFormat("{0}", 1.5), "1.5");
    }
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(ToText(1.5), "1.5");
}

}  // namespace

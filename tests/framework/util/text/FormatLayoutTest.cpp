/*
 * Checks the text that numbers, strings and booleans turn into under composite format strings, for
 * the free StringFormat function and for StringUtil::Format. A placeholder that cannot be filled
 * is left in the output as it was written, so a bad format shows up in the text and does not raise
 * an error. The last test repeats a selection under a comma locale to show that the output stays
 * the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "support/CommaLocaleGuard.h"
#include "framework/util/text/StringFormat.h"
#include "framework/util/text/StringUtil.h"

using namespace ZendricCore;

namespace {

// Both texts are produced while the table is being initialised, so all formatting is done before
// the first comparison runs.
struct Case {
    std::string got, want;
};

// Rounding works on the shortest decimal text of a value, not on its binary expansion: 1.005 is
// stored slightly below 1.005 but still gives "1.01". A result that rounds to zero loses its sign,
// so -0.001 gives "0.00". The smallest int64_t is included because its magnitude does not fit in
// int64_t, so simply negating it would overflow.
TEST(FormatLayout, NumberSpecs) {
    const Case cases[] = {
        // countdown texts: at least two digits, zero-filled, the sign in front
        {StringFormat("{0:00}:{1:00}:{2:00}", 5, 7, 123), "05:07:123"},
        {StringFormat("{0:00}", -5), "-05"},
        {StringFormat("{0:d2}|{1:D3}|{2:D}", 7, -7, 42u), "07|-007|42"},
        {StringFormat("{0:00}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        // decimals: half away from zero on the value as written
        {StringFormat("{0:0.00}", 1.5), "1.50"},
        {StringFormat("{0:0.00}", 1.005), "1.01"},
        {StringFormat("{0:0.00}", 0.125), "0.13"},
        {StringFormat("{0:00}", 2.5), "03"},
        {StringFormat("{0:0.00}", -1.005), "-1.01"},
        {StringFormat("{0:0.00}", 999.995), "1000.00"},
        {StringFormat("{0:0.00}", -0.001), "0.00"},
        {StringFormat("{0:.00}", 0.5), ".50"},
        {StringFormat("{0:F1}|{1:F}", 2.25, 1.0), "2.3|1.00"},
        {StringFormat("{0:0.00}", 1e20), "100000000000000000000.00"},
        {StringFormat("{0:0.0000000000}", 0.1f), "0.1000000000"},
        {StringFormat("{0:0.00}", 7), "7.00"},
        {StringFormat("{0:0.00}", std::nan("")), "NaN"},
        {StringFormat("{0:00}", -std::numeric_limits<double>::infinity()), "-Infinity"},
        // texts and booleans ignore the item format
        {StringFormat("{0:0.00}|{1:D2}", "label", true), "label|True"},
        // an item format the value does not take keeps the placeholder
        {StringFormat("{0:d2}", 1.5), "{0:d2}"},
        {StringFormat("{0:x}|{1:0.#}", 5, 1.5), "{0:x}|{1:0.#}"},
        {StringFormat("{0:0.00", 1.5), "{0:0.00"},
        {StringFormat("{1:00}", 1), "{1:00}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FormatLayout, SharedBuilderFormatMatchesStringFormat) {
    EXPECT_EQ(StringUtil::Format("{0}:{1:00}", "t", 3), "t:03");
    EXPECT_EQ(StringUtil::Format("{0}|{1}", 0.1, 0.25f), StringFormat("{0}|{1}", 0.1, 0.25f));
    // Without arguments the text comes back untouched, placeholder included.
    EXPECT_EQ(StringUtil::Format("no args {0}"), "no args {0}");
}

TEST(FormatLayout, NoDependenceOnTheDeviceLocale) {
    // Declared before the table, so that the formatting calls in its initialisers already run
    // under the comma locale.
    const qxtest::CommaLocaleGuard guard;
    // The guard's locale really is in force for locale-aware code.
    std::ostringstream stream;
    // A stream picks up the global locale when it is constructed, which is why it is created after
    // the guard.
    stream << 1.5;
    EXPECT_EQ(stream.str(), "1,5");

    const Case cases[] = {
        {StringFormat("{0}", 1.5), "1.5"},
        {StringFormat("{0:0.00}", 1234.5), "1234.50"},
        {StringFormat("{0}", 1234567), "1234567"},
        {StringFormat("{0:F2}", 0.5f), "0.50"},
        {ToText(2.75), "2.75"},
        {StringUtil::Format("{0:0.0}", -3.25), "-3.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace

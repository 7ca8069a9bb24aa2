/*
 * Runs tables of texts through InputCheckHelper and checks its answers on blankness, plain text,
 * trimming and the form of an e-mail address. Characters outside ASCII are written as escaped
 * UTF-8 bytes, because the helper has to recognise white space that takes several bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/net/InputCheckHelper.h"

using ProjectApp::InputCheckHelper;

namespace {

// The two flags are not opposites: a text with an at sign is neither blank nor valid, while outer
// spaces, as in " a ", do no harm.
struct TextCase {
    std::string text;
    bool blank;
    bool validText;
};

TEST(InputCheckHelperTest, BlankAndPlainTexts) {
    const TextCase cases[] = {
        {"", true, false},
        {" ", true, false},
        {"   \t \n", true, false},
        {"\r\v\f", true, false},
        {" a ", false, true},
        {"player42", false, true},
        {"a@b", false, false},
        {" @ ", false, false},
        {"@", false, false},
        // Unicode white space shows nothing either: a no-break space, an
        // ideographic space and an em space.
        {"\xC2\xA0", true, false},
        {"\xE3\x80\x80 \xE2\x80\x83", true, false},
        {"\xE3\x80\x80\xE5\x90\x8D\xE3\x80\x80", false, true},
        // An em dash shares its first bytes with the typographic spaces.
        {"\xE2\x80\x94", false, true},
    };
    const InputCheckHelper helper;
    for (const TextCase& c : cases) {
        SCOPED_TRACE("text: '" + c.text + "'");
        EXPECT_EQ(helper.IsBlank(c.text), c.blank);
        EXPECT_EQ(helper.IsValidText(c.text), c.validText);
    }
}

TEST(InputCheckHelperTest, TrimCutsWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(InputCheckHelper::Trim("  a b \t"), "a b");
    EXPECT_EQ(InputCheckHelper::Trim(" \n "), "");
    EXPECT_EQ(InputCheckHelper::Trim("x"), "x");
    // The no-break space between a and b stays, while those outside go. The literal is split
    // because a hex escape runs on over following hex digits, so \x80 directly before an a would
    // be read as one longer number.
    EXPECT_EQ(InputCheckHelper::Trim("\xC2\xA0\xE3\x80\x80" "a\xC2\xA0" "b\xE2\x80\xAF\n"), "a\xC2\xA0" "b");
    // Trimming has to compare whole characters: matching only the first two bytes of a typographic
    // space would eat into these dashes.
    EXPECT_EQ(InputCheckHelper::Trim("\xE2\x80\x94x\xE2\x80\x94"), "\xE2\x80\x94x\xE2\x80\x94");
}

// `count` labels of 63 letters, each followed by a dot.
std::string Labels(int count) {
    std::string labels;
    // Each round adds 64 characters, so Labels(3) is 192 long. With 57 more letters and ".com" the
    // domain is 253 characters and accepted; with 58 it is 254 and refused.
    for (int i = 0; i < count; ++i) labels += std::string(63, 'd') + ".";
    return labels;
}

struct EmailCase {
    std::string text;
    bool valid;
};

TEST(InputCheckHelperTest, EmailForms) {
    // Limits come in pairs on both sides of the edge: a local part of 64 passes and 65 fails, a
    // label of 63 passes and 64 fails. The last label is refused with one letter, as in b.c, or
    // with a digit in it, as in c0m.
    const EmailCase cases[] = {
        // accepted
        {"a@b.co", true},
        {"player.one@mail.example.com", true},
        {"first+tag@sub-domain.example.org", true},
        {"o'neil_99@x1.io", true},
        {"UPPER@EXAMPLE.COM", true},
        {std::string(64, 'l') + "@example.com", true},
        {"a@" + std::string(63, 'd') + ".com", true},
        {"a@" + Labels(3) + std::string(57, 'd') + ".com", true},
        // refused: the three parts
        {"", false},
        {"plainaddress", false},
        {"@example.com", false},
        {"name@", false},
        {"name@localhost", false},
        {"a@@b.co", false},
        {"a@b@c.co", false},
        // refused: white space anywhere
        {" a@b.co", false},
        {"a@b.co ", false},
        {"a b@c.co", false},
        {"a@b .co", false},
        {"a@b.co\n", false},
        // refused: the local part
        {".a@b.co", false},
        {"a.@b.co", false},
        {"a..b@c.co", false},
        {"a(b)@c.co", false},
        {"a,b@c.co", false},
        {std::string(65, 'l') + "@example.com", false},
        {"j\xC3\xB6rg@example.com", false},
        // refused: the domain
        {"a@.b.co", false},
        {"a@b.co.", false},
        {"a@b..co", false},
        {"a@-b.co", false},
        {"a@b-.co", false},
        {"a@b_c.co", false},
        {"a@b.c", false},
        {"a@b.c0m", false},
        {"a@1.23", false},
        {"a@" + std::string(64, 'd') + ".com", false},
        {"a@" + Labels(3) + std::string(58, 'd') + ".com", false},
    };
    const InputCheckHelper helper;
    for (const EmailCase& c : cases) {
        SCOPED_TRACE("e-mail: '" + c.text + "'");
        EXPECT_EQ(helper.IsValidEmail(c.text), c.valid);
    }
}

}  // namespace

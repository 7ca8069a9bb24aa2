#include "engine/display/EntryLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EntryLabelTest, TheWordOfAMemberNameIsItsLastCamelCaseWordWithoutTheKindPrefix) {
    struct Case {
        const char* name;
        const char* word;
    } cases[] = {
        {"com_mainCash", "cash"},
        {"btn_close", "close"},
        {"btn_settings", "settings"},
        {"btn_mainCardPool", "pool"},
        {"com_giftCards", "cards"},
        {"btn_block6", "block"},          // a trailing number only tells blocks apart
        {"btn_block0", "block"},
        {"btn_level12Task", "task"},      // a number inside the name starts a word
        {"btn_swipe_2", "swipe"},         // a part that is a number alone is no word
        {"btn_swipe_area", "area"},       // '_' parts the words too
        {"btn_close_", "close"},          // a trailing '_' leaves the last word
        {"Decrease", "decrease"},         // no kind prefix
        {"Btn_Ok", "ok"},                 // a capital first part is no kind prefix
        {"title", "title"},
        {"btn7", ""},                     // a placeholder of kind and index
        {"n12", ""},
        {"btn_", ""},
        {"", ""},
        {"_hidden", "hidden"},
        {"btn_okBtn2", "btn"},
        {"btn_2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::EntryLabel::WordOf(c.name), c.word);
    }
}

}  // namespace

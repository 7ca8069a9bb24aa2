/*
 * Checks text lookup in the local Language table, where rows may lack some language columns.
 * GetText tries the requested column, then English, then returns the key itself, and each failed
 * column lookup logs an error line. The other tests cover typed row access, the list of fields and
 * the rejection of a repeated key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayTableTest.h"
#include "framework/config/ConfigMgr.h"
#include "game/data/LanguageVOModel.h"

using namespace ProjectApp;
using engine::LogType;

namespace {

class LanguageTableTest : public qxtest::PlayTableTest {};

// The gaps are deliberate: "Use" has an empty French cell, "Shop" has no English one, and only
// "Level" has German.
const char* kTexts = R"({"Language":[
    {"id":1,"key":"Claim","keyDesc":"claim button","en":"Claim","fr":"Réclamer","in":"Klaim"},
    {"id":2,"key":"Use","en":"Use","fr":""},
    {"id":3,"key":"Shop","fr":"Boutique"},
    {"id":4,"key":"Level","en":"Level","fr":"Niveau","de":"Stufe","in":"Tingkat"}
]})";

TEST_F(LanguageTableTest, TextFallsBackToEnglishThenToTheKey) {
    ASSERT_TRUE(LoadLocal<LanguageVOModel>(kTexts));
    const LanguageVOModel& language = LanguageVOModel::Instance();
    struct Case {
        const char* key;
        const char* language;
        const char* text;
        int errorLines;  // lookup misses logged
    };
    // The line count equals the number of failed lookups. "Shop" in "de" misses German and then
    // English, hence 2. A missing key costs 2 even when English is requested, because the English
    // fallback is tried again. The second argument is any column name, not just a language, as
    // "keyDesc" shows.
    const Case cases[] = {
        {"Claim", "fr", "Réclamer", 0},
        {"Claim", "in", "Klaim", 0},
        {"Claim", "de", "Claim", 1},  // no German cell: English
        {"Use", "fr", "", 0},         // present but empty: the empty text
        {"Shop", "de", "Shop", 2},    // neither German nor English: the key
        {"Missing key", "fr", "Missing key", 2},
        {"Missing key", "en", "Missing key", 2},
        {"Level", "keyDesc", "Level", 1},  // the row lacks the member
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.language);
        // Counts are per case, so lines from the previous lookup have to go first.
        log.Clear();
        EXPECT_EQ(language.GetText(c.key, c.language), c.text);
        EXPECT_EQ(log.Count(LogType::Error, "[Config]GetValueByFieldKey Error: Language Without this key: "),
                  c.errorLines);
    }
    log.Clear();
    language.GetText("Missing key", "fr");
    EXPECT_TRUE(log.Contains(
        "[Config]GetValueByFieldKey Error: Language Without this key: Missing key fieldKey: fr"));
    EXPECT_TRUE(log.Contains(
        "[Config]GetValueByFieldKey Error: Language Without this key: Missing key fieldKey: en"));
}

TEST_F(LanguageTableTest, RowsKeepTypedColumnsAndTheWidestRowsFieldList) {
    ASSERT_TRUE(LoadLocal<LanguageVOModel>(kTexts));
    const LanguageVOModel& language = LanguageVOModel::Instance();
    EXPECT_EQ(language.Count(), 4);
    const auto claim = language.GetVO(std::string("Claim"));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->id, 1);
    EXPECT_EQ(claim->en, "Claim");
    EXPECT_EQ(claim->fr, "Réclamer");
    EXPECT_EQ(claim->in, "Klaim");  // the Indonesian column
    // An absent cell reads as empty text through the typed field, just like a cell that is present
    // but empty. Only the lookup by field name tells them apart: for this key, "de" counts as a
    // miss and falls back to English.
    EXPECT_EQ(claim->de, "");
    // "Level" and "Claim" both have six members; the earlier one wins the tie.
    EXPECT_EQ(language.GetFieldList(), (std::vector<std::string>{"id", "key", "keyDesc", "en", "fr", "in"}));
    ASSERT_NE(language.GetValueByFieldKey("Claim", "keyDesc"), nullptr);
    EXPECT_EQ(*language.GetValueByFieldKey("Claim", "keyDesc"), "claim button");
}

TEST_F(LanguageTableTest, RepeatedKeyFailsTheLoad) {
    // The ids 1 and 2 differ, so it is the key alone that must be unique. One repeated key fails
    // the whole local group, not just its row.
    EXPECT_FALSE(LoadLocal<LanguageVOModel>(
        R"({"Language":[{"id":1,"key":"OK","en":"OK"},{"id":2,"key":"OK","en":"Okay"}]})"));
    EXPECT_EQ(ZendricCore::ConfigMgr::Instance().LocalConfigState(), ZendricCore::ConfigGroupState::Failed);
    EXPECT_TRUE(log.Contains("key \"OK\" appears in two rows"));
}

}  // namespace

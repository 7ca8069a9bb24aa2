/*
 * Loads the source rows of the shipped tables through the same path as the other table tests and
 * checks that the game's rules can work with them. The fixture reads the JSON files, joins them
 * into one local and one client root and parses both; every test starts with that step. The checks
 * then concern the data, not the loaders: drawable weights, tasks in position, complete sign-in
 * days, known modules and present English texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "PlayTableTest.h"
#include "game/data/CheckInVOModel.h"
#include "game/data/ComboVOModel.h"
#include "game/data/Combo_testVOModel.h"
#include "game/data/Combo_test_easyVOModel.h"
#include "game/data/DailyTaskVOModel.h"
#include "game/data/LanguageVOModel.h"
#include "game/data/LanguageVOSKey.h"
#include "game/data/ModuleControlVOModel.h"
#include "game/data/ModuleControlVOSKey.h"
#include "game/data/NewSignsVOModel.h"
#include "game/data/ShareConfigVOModel.h"
#include "game/data/TaskVOModel.h"

using namespace ProjectApp;

namespace {

// The shipped source rows of the tables, loaded as the built-in files would
// carry them: the game must be playable with them.
class PlayTablesDataTest : public qxtest::PlayTableTest {
protected:
    static std::string Source(const std::string& kind, const std::string& voName) {
        const std::filesystem::path file =
            std::filesystem::path(QX_SOURCE_ASSETS) / "Data/Config/Source" / kind / (voName + ".json");
        std::ifstream in(file, std::ios::binary);
        // A non-fatal check, because the fatal kind needs a void function. A missing file is
        // reported by name and yields an empty text, which leaves the member without a value.
        EXPECT_TRUE(in.good()) << "missing source " << file;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Member(const std::string& kind, const std::string& voName) {
        // A source file holds only the value of its member, so the table name is put in front to
        // form an entry of the root object.
        return "\"" + voName + "\":" + Source(kind, voName);
    }

    void LoadShippedTables() {
        ASSERT_TRUE(LoadLocal<LanguageVOModel>("{" + Member("Local", "Language") + "}"));
        std::string root = "{";
        // These names and the models given to LoadClient below have to be kept in step: a new
        // table needs an entry in both.
        for (const char* name : {"CheckIn", "Combo", "Combo_test", "Combo_test_easy", "DailyTask",
                                 "ModuleControl", "NewSigns", "ShareConfig", "Task"}) {
            if (root.size() > 1) root += ",";
            root += Member("Client", name);
        }
        root += "}";
        ASSERT_TRUE((LoadClient<CheckInVOModel, ComboVOModel, Combo_testVOModel, Combo_test_easyVOModel,
                                DailyTaskVOModel, ModuleControlVOModel, NewSignsVOModel, ShareConfigVOModel,
                                TaskVOModel>(root)));
    }

    // Ascending thresholds in row 0 and, in every column, outcomes of one
    // weight per threshold with a positive total.
    template <typename Model>
    static void ExpectDrawable(const Model& model) {
        // Row 0 carries the thresholds, and its length sets the number of columns that the outcome
        // rows must match.
        const auto thresholds = model.GetVO(0);
        ASSERT_NE(thresholds, nullptr);
        ASSERT_FALSE(thresholds->weights.empty());
        // Equal neighbours pass this check; only a falling threshold is refused.
        EXPECT_TRUE(std::is_sorted(thresholds->weights.begin(), thresholds->weights.end()));
        // A first threshold of 0 means that a score of 0 reaches column 0 in the regular way.
        EXPECT_EQ(thresholds->weights.front(), 0);
        std::vector<int> totals(thresholds->weights.size(), 0);
        for (const auto& row : model.GetVOList()) {
            if (row->id == 0) continue;
            EXPECT_GT(row->id, 0);
            // Has to stop here on a mismatch, since the loop below indexes the row by the
            // threshold count and would read past the end of a shorter one.
            ASSERT_EQ(row->weights.size(), thresholds->weights.size()) << "outcome " << row->id;
            for (size_t c = 0; c < totals.size(); ++c) {
                EXPECT_GE(row->weights[c], 0);
                totals[c] += row->weights[c];
            }
        }
        // A column that totals 0 would leave the draw to its last-outcome fallback. For example,
        // outcome rows 5, 0 and 0, 3 total 5 and 3 and pass, while 5, 0 and 2, 0 total 7 and 0 and
        // fail.
        for (int total : totals) EXPECT_GT(total, 0);
    }
};

TEST_F(PlayTablesDataTest, RefillWeightsAreDrawableInEveryColumn) {
    LoadShippedTables();
    ExpectDrawable(ComboVOModel::Instance());
    ExpectDrawable(Combo_testVOModel::Instance());
    ExpectDrawable(Combo_test_easyVOModel::Instance());
}

TEST_F(PlayTablesDataTest, ComboTasksAreAddressedByPosition) {
    LoadShippedTables();
    const DailyTaskVOModel& tasks = DailyTaskVOModel::Instance();
    // An empty table would skip the loop and pass unchecked.
    ASSERT_GT(tasks.Count(), 0);
    for (int i = 0; i < tasks.Count(); ++i) {
        const auto task = tasks.GetVOByIndex(i);
        // Ids must run 0, 1, 2 and so on in row order, so that a position and an id name the same
        // task.
        EXPECT_EQ(task->id, i);
        EXPECT_LE(task->minCombo, task->maxCombo);
        // A task counts as finished once its completions reach the total, so a total of 0 would
        // make it finished from the start.
        EXPECT_GT(task->total, 0);
        EXPECT_GT(task->reward, 0);
    }
}

TEST_F(PlayTablesDataTest, SignInCoversSevenDaysAndModulesAreKnown) {
    LoadShippedTables();
    EXPECT_EQ(NewSignsVOModel::Instance().Count(), 7);
    // Days past the seventh have no row, and the lookup answers null instead of wrapping round to
    // day 1.
    EXPECT_EQ(NewSignsVOModel::Instance().GetDayVO(8), nullptr);
    for (const auto& day : NewSignsVOModel::Instance().GetVOList()) {
        EXPECT_GT(day->reward, 0);
        EXPECT_TRUE(day->rewardType >= 0 && day->rewardType <= 2) << "day row " << day->id;
    }
    EXPECT_EQ(CheckInVOModel::Instance().Count(), 7);
    for (const char* key :
         {ModuleControlVOSKey::reward, ModuleControlVOSKey::eggs, ModuleControlVOSKey::redEnvelope,
          ModuleControlVOSKey::doubleCoin, ModuleControlVOSKey::doubleExp, ModuleControlVOSKey::ppCardFish}) {
        SCOPED_TRACE(key);
        // Needed beside the closed check: a key without a row also reads as not closed, so a
        // deleted row would otherwise go unnoticed and leave the module unlimited.
        EXPECT_TRUE(ModuleControlVOModel::Instance().HasKey(key));
        EXPECT_FALSE(ModuleControlVOModel::Instance().IsClosed(key));
    }
    const std::set<std::string> actions = {"Facebook", "Instagram", "Twitter", "Youtube"};
    for (const auto& entry : ShareConfigVOModel::Instance().GetVOList()) {
        // The match is exact, including upper and lower case.
        EXPECT_TRUE(actions.contains(entry->jump)) << entry->jump;
        EXPECT_TRUE(entry->androidLink.starts_with("https://")) << entry->androidLink;
    }
}

TEST_F(PlayTablesDataTest, EveryNamedTextAndTaskTitleHasAnEnglishRow) {
    LoadShippedTables();
    const LanguageVOModel& language = LanguageVOModel::Instance();
    // Pins the size of the key list, so adding or removing a named text means changing this number
    // too.
    EXPECT_EQ(LanguageVOSKey::All.size(), 116u);
    // The constant's name and its value differ: the value, with spaces and punctuation, is the key
    // looked up in the table.
    EXPECT_STREQ(LanguageVOSKey::No_Enough_Moneys_, "No Enough Moneys!");
    for (const char* key : LanguageVOSKey::All) {
        SCOPED_TRACE(key);
        const auto row = language.GetVO(std::string(key));
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->en.empty());
    }
    for (const auto& task : TaskVOModel::Instance().GetVOList()) {
        SCOPED_TRACE(task->taskKey);
        // A task stores no title of its own; its taskKey is a key of the Language table.
        const auto title = language.GetVO(task->taskKey);
        ASSERT_NE(title, nullptr);
        // A name equal to the key would look the same as the fallback for a missing text, so a
        // shipped title has to differ from its key.
        EXPECT_NE(task->GetName(), task->taskKey);
        EXPECT_GT(task->reward, 0);
    }
    // Only complete languages are columns, so no device language meets an empty text.
    EXPECT_EQ(language.GetFieldList(), (std::vector<std::string>{"id", "key", "en"}));
}

}  // namespace

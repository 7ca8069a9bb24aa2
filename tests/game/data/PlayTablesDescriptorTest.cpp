/*
 * Checks what ten configuration tables say about themselves: name, source workbook, kind, key type
 * and leading column. No rows are loaded; the loop reads the shared model instances through their
 * common base, so one list of cases covers all ten types. The second test compares the complete
 * column lists of Language and ModuleControl, order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayTableTest.h"
#include "game/data/CheckInVOModel.h"
#include "game/data/ComboVOModel.h"
#include "game/data/Combo_testVOModel.h"
#include "game/data/Combo_test_easyVOModel.h"
#include "game/data/DailyTaskVOModel.h"
#include "game/data/LanguageVOModel.h"
#include "game/data/ModuleControlVOModel.h"
#include "game/data/NewSignsVOModel.h"
#include "game/data/ShareConfigVOModel.h"
#include "game/data/TaskVOModel.h"

using namespace ProjectApp;
using ZendricCore::ConfigIdentifyType;

namespace {

class PlayTablesDescriptorTest : public qxtest::PlayTableTest {};

TEST_F(PlayTablesDescriptorTest, EveryTableDeclaresItsNameSheetAndKind) {
    struct Case {
        // Bound by reference to the common base, so models of different types fit in one array
        // without being sliced.
        const ZendricCore::DataVOModel& model;
        const char* voName;
        const char* descName;
        ConfigIdentifyType kind;
        bool stringKey;
        bool textMap;
    };
    // The three Combo tables come from the same workbook, so descName does not identify a table by
    // itself; voName does.
    const Case cases[] = {
        {CheckInVOModel::Instance(), "CheckIn", "_Excel/通用配置表/Q_签到数值表_A.xlsx",
         ConfigIdentifyType::All, false, false},
        {ComboVOModel::Instance(), "Combo", "_Excel/游戏配置表/C_连消配置表_A.xlsx", ConfigIdentifyType::All,
         false, false},
        {Combo_testVOModel::Instance(), "Combo_test", "_Excel/游戏配置表/C_连消配置表_A.xlsx",
         ConfigIdentifyType::All, false, false},
        {Combo_test_easyVOModel::Instance(), "Combo_test_easy", "_Excel/游戏配置表/C_连消配置表_A.xlsx",
         ConfigIdentifyType::All, false, false},
        {DailyTaskVOModel::Instance(), "DailyTask", "_Excel/游戏配置表/C_超级连消_A.xlsx",
         ConfigIdentifyType::All, false, false},
        {LanguageVOModel::Instance(), "Language", "通用配置表/本地配置表/D_多语言表_L(动态多语言).xlsx",
         ConfigIdentifyType::Local, true, true},
        {ModuleControlVOModel::Instance(), "ModuleControl", "_Excel/通用配置表/M_模块控制表_A.xlsx",
         ConfigIdentifyType::All, true, false},
        {NewSignsVOModel::Instance(), "NewSigns", "_Excel/游戏配置表/Q_签到配置表_A.xlsx",
         ConfigIdentifyType::All, false, false},
        {ShareConfigVOModel::Instance(), "ShareConfig", "_Excel/通用配置表/S_社媒入口_C.xlsx",
         ConfigIdentifyType::Client, false, false},
        {TaskVOModel::Instance(), "Task", "_Excel/通用配置表/R_任务表_A.xlsx", ConfigIdentifyType::All, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voName);
        EXPECT_EQ(c.model.VOName(), c.voName);
        EXPECT_EQ(c.model.DescName(), c.descName);
        EXPECT_EQ(c.model.FileName(), "Config");
        EXPECT_EQ(c.model.IdentifyType(), c.kind);
        EXPECT_EQ(c.model.HasStringKey(), c.stringKey);
        EXPECT_FALSE(c.model.HasStaticField());
        EXPECT_EQ(c.model.IsFieldStringKeyDict(), c.textMap);
        // An assertion here, because front() on an empty vector is undefined. It ends the whole
        // test, so tables later in the list are then not checked.
        ASSERT_FALSE(c.model.HeadFields().empty());
        EXPECT_EQ(c.model.HeadFields().front(), "id");
    }
}

TEST_F(PlayTablesDescriptorTest, LanguageDeclaresTheTwentyTwoLanguageColumns) {
    // Columns id and key plus 22 languages make 24 entries. Vector equality is positional, so
    // swapping two languages fails just as dropping one does.
    const std::vector<std::string> expected = {"id", "key", "en", "zh", "zh_CN", "es",    "fr",  "ja",
                                               "de", "ru",  "pt", "in", "hi_IN", "vi",    "tr",  "ar",
                                               "pl", "th",  "ko", "uk", "ro",    "pt_BR", "fil", "ms"};
    EXPECT_EQ(LanguageVOModel::Instance().HeadFields(), expected);
    // The parentheses around the vector keep the commas inside its braces from being read as macro
    // argument separators.
    EXPECT_EQ(ModuleControlVOModel::Instance().HeadFields(),
              (std::vector<std::string>{"id", "key", "isClose", "newUseCount", "useCount"}));
}

}  // namespace

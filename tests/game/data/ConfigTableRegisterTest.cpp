/*
 * Checks the game's table registry against a hand-kept list of names and load kinds, then follows
 * the tables through ConfigMgr. Registration comes first, then the local parse, then the client
 * parse, and the log shows which tables each parse started and in what order. Two tests look at
 * the registry and at generated, nearly empty files; the last one loads the packaged data. The
 * fixture points the host at a temporary folder and sets the static AppSetting values before a
 * test body runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/config/ConfigMgr.h"
#include "engine/log/Log.h"
#include "framework/core/AppSetting.h"
#include "game/data/AppLocalVOModel.h"
#include "game/data/ConfigTableNames.h"
#include "game/data/ConfigTableRegister.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

using namespace ProjectApp;
using ZendricCore::AppSetting;
using ZendricCore::ConfigGroupState;
using ZendricCore::ConfigIdentifyType;
using ZendricCore::ConfigMgr;
using Kind = ZendricCore::ConfigIdentifyType;

namespace {

// The client file is written under this version and AppSetting is given the same one; the two have
// to agree for the built-in file to be used.
constexpr const char* kVersion = "20220507150813";

// One expected registry entry. The position in kTables matters as much as the values, because the
// tests compare by index and derive the load order from it.
struct Table {
    const char* name;
    Kind kind;
};

// The game's tables in registration order, with their load kinds.
const std::vector<Table> kTables = {
    {"AppCommon", Kind::All},      {"AppLocal", Kind::Local},      {"CardLocal", Kind::All},
    {"CharacterCard", Kind::All},  {"CheckIn", Kind::All},         {"Combo", Kind::All},
    {"Combo_test", Kind::All},     {"Combo_test_easy", Kind::All}, {"DailyTask", Kind::All},
    {"GPCard", Kind::All},         {"ItemCommonData", Kind::All},  {"ItemGetData", Kind::All},
    {"Language", Kind::Local},     {"KVGpCardConst", Kind::All},   {"KVGpCard", Kind::All},
    {"ModuleControl", Kind::All},  {"NewSigns", Kind::All},        {"PpCardSort", Kind::All},
    {"PpCard", Kind::All},         {"PropRedeem", Kind::All},      {"Redeem", Kind::All},
    {"RewardsMax", Kind::All},     {"ShareConfig", Kind::Client},  {"Task", Kind::All},
};

class ConfigTableRegisterTest : public qxtest::FrameworkTest {
protected:
    ConfigTableRegisterTest() {
        packaged = temp.path() / "packaged";
        host->app().packagedDataPath = packaged;
        AppSetting::ClientConfigVersion = kVersion;
        AppSetting::ConfigRollbackEnabled = true;  // the built-in client file stands in for the server's
    }

    // The "[Config]Parse: <VOName>" lines in order: the tables as they started loading.
    std::vector<std::string> TablesParsed() const {
        // For a message starting "[Config]Parse: Combo - ", the prefix takes 15 characters and the
        // separator is found at 20, so 5 characters are cut out: "Combo". The "[Config]Parse
        // Complete: " lines do not match, because a space follows "Parse" there instead of a
        // colon.
        const std::string prefix = "[Config]Parse: ";
        std::vector<std::string> out;
        for (const auto& line : log.Lines()) {
            if (!line.message.starts_with(prefix)) continue;
            out.push_back(line.message.substr(prefix.size(), line.message.find(" - ") - prefix.size()));
        }
        return out;
    }

    std::filesystem::path packaged;
};

TEST_F(ConfigTableRegisterTest, TheTwentyFourTablesInOrderWithTheirKinds) {
    const auto tables = ConfigTableRegister::GameTables();
    // The sizes are asserted before the loop, which indexes the registry and the name list by
    // positions in kTables.
    ASSERT_EQ(tables.size(), kTables.size());
    ASSERT_EQ(ConfigTableNames::count, kTables.size());
    for (size_t i = 0; i < kTables.size(); ++i) {
        SCOPED_TRACE(kTables[i].name);
        EXPECT_STREQ(tables[i].name, kTables[i].name);
        EXPECT_STREQ(ConfigTableNames::names[i], kTables[i].name);
        const auto model = tables[i].model();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->VOName(), kTables[i].name);
        EXPECT_EQ(model->GetIdentifyType(), kTables[i].kind);
        EXPECT_EQ(model->FileName(), "Config");
    }

    ConfigTableRegister::RegisterTables(tables);
    // Registering twice must neither add entries nor replace instances, so the count below stays
    // at 24 and not 48.
    ConfigTableRegister::RegisterTables(tables);  // again: the first registration of each name stays
    ConfigMgr& configs = ConfigMgr::Instance();
    EXPECT_EQ(configs.ConfigCount(), kTables.size());
    for (size_t i = 0; i < kTables.size(); ++i) {
        SCOPED_TRACE(kTables[i].name);
        const auto registered = configs.GetConfig(kTables[i].name);
        ASSERT_NE(registered, nullptr);
        // This compares pointers, not contents: code that reaches a table through ConfigMgr and
        // code that uses the model's own instance must see the same rows.
        EXPECT_EQ(registered, tables[i].model()) << "the table's own instance";
        EXPECT_EQ(registered->GetIdentifyType(), kTables[i].kind);
    }
}

TEST_F(ConfigTableRegisterTest, EachKindLoadsItsTablesInRegistrationOrder) {
    std::string local = "{";
    std::string client = "{";
    std::vector<std::string> localOrder;
    std::vector<std::string> clientOrder;
    // Splits the list into the two root objects and records the expected order of each. Only kind
    // Local goes into the local file; kinds All and Client both belong to the client file.
    for (const Table& t : kTables) {
        const bool isLocal = t.kind == Kind::Local;
        std::string& root = isLocal ? local : client;
        // A size above 1 means that a member already follows the opening brace, so a comma is due.
        if (root.size() > 1) root += ",";
        // The form without spaces matters: the AppLocal entry is searched for as this exact text
        // and its 13 characters (10 for the quoted name, 1 for the colon, 2 for the brackets) are
        // replaced by rows.
        root += std::string("\"") + t.name + "\":[]";
        (isLocal ? localOrder : clientOrder).emplace_back(t.name);
    }
    // AppLocal's one column; a row without it reads 0.
    local.replace(local.find(R"("AppLocal":[])"), 13, R"("AppLocal":[{"id":1,"value":3},{"id":2}])");
    qxtest::WriteLocalConfig(packaged, local + "}");
    qxtest::WriteClientConfig(packaged, kVersion, client + "}");

    ConfigTableRegister::RegisterTables(ConfigTableRegister::GameTables());
    ConfigMgr& configs = ConfigMgr::Instance();
    configs.ParseLocalConfigs();
    // Asserted, since the rows read further down exist only after a successful parse.
    ASSERT_EQ(configs.LocalConfigState(), ConfigGroupState::Parsed);
    EXPECT_EQ(TablesParsed(), localOrder);
    EXPECT_FALSE(configs.IsClientConfigStarted()) << "tables of kind All load with the client tables";

    const AppLocalVOModel& appLocal = AppLocalVOModel::Instance();
    ASSERT_EQ(appLocal.Count(), 2);
    EXPECT_EQ(appLocal.GetVO(1)->value, 3);
    EXPECT_EQ(appLocal.GetVO(2)->value, 0);
    EXPECT_TRUE(appLocal.IsLocal());

    // TablesParsed reads the whole log, so without clearing it the local names would precede the
    // client ones.
    log.Clear();
    configs.ParseClientConfigs();
    ASSERT_EQ(configs.ClientConfigState(), ConfigGroupState::Parsed);
    EXPECT_EQ(TablesParsed(), clientOrder);
    // 24 tables less the two of kind Local, AppLocal and Language.
    EXPECT_EQ(configs.ClientParsedCount(), 22);
}

// The built-in data as the client ships it: every table of the registry loads
// from the two packaged files the build packs from assets/Data/Config/Source/.
TEST_F(ConfigTableRegisterTest, EveryTableLoadsFromThePackagedBuiltInFiles) {
    // Replaces the temporary folder set by the constructor; the path and the key have to be in
    // place before the parse calls.
    host->app().packagedDataPath = qxtest::PackagedAssets();
    qxtest::UsePackagingKey();

    ConfigTableRegister::RegisterTables(ConfigTableRegister::GameTables());
    ConfigMgr& configs = ConfigMgr::Instance();
    configs.ParseLocalConfigs();
    configs.ParseClientConfigs();
    ASSERT_EQ(configs.LocalConfigState(), ConfigGroupState::Parsed);
    ASSERT_EQ(configs.ClientConfigState(), ConfigGroupState::Parsed);
    EXPECT_EQ(configs.LocalParsedCount(), 2);
    EXPECT_EQ(configs.ClientParsedCount(), 22);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    // Each table's rows: "[Config]Parse Complete: <VOName> - <sheet>, Data Count: <n>".
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        // The " - " after the name keeps "Combo" from also matching the lines of "Combo_test" and
        // "Combo_test_easy".
        const std::string prefix = std::string("[Config]Parse Complete: ") + t.name + " - ";
        // Stays at -1 when no completion line is found, which keeps a table that never finished
        // apart from one that finished with 0 rows.
        int rows = -1;
        for (const auto& line : log.Lines()) {
            if (!line.message.starts_with(prefix)) continue;
            // The count is the text after the last space, so "Data Count: 7" yields 7.
            rows = std::stoi(line.message.substr(line.message.rfind(' ') + 1));
        }
        ASSERT_GE(rows, 0) << "never completed";
        // AppCommon ships no rows: its constants keep their built-in defaults.
        if (std::string(t.name) != "AppCommon") {
            EXPECT_GT(rows, 0);
        }
    }
}

}  // namespace

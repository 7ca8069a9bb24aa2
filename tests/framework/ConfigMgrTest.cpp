#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "framework/core/PathConst.h"
#include "framework/core/PrefsKeys.h"
#include "framework/config/BaseVO.h"
#include "framework/config/ConfigMgr.h"
#include "framework/assets/JsonConfigParser.h"
#include "framework/net/LoginStatus.h"
#include "framework/module/ModuleMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/bytes/Base64Util.h"
#include "framework/util/codec/AppKeyCipher.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::LogType;

namespace {

// Every test table writes what happens to it here.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

struct ItemVO : BaseVO {
    std::string name;
    int price = 0;
    ZC_JSON_DERIVED_RECORD(ItemVO, BaseVO, name, price);
};

// A client table with string keys and typed constants.
class ItemModel : public BaseVOModel<ItemModel, ItemVO> {
public:
    std::string DescName() const override { return "Item.xlsx"; }
    std::string VOName() const override { return "ItemVO"; }
    ConfigIdentifyType IdentifyType() const override { return ConfigIdentifyType::Client; }
    bool HasStringKey() const override { return true; }
    bool HasStaticField() const override { return true; }

    // A typed constant copied out of the static-key map.
    static inline std::optional<int> Bonus;

protected:
    void InitVOStaticField() override {
        if (auto* v = GetStaticValue("Bonus")) Bonus = static_cast<int>(v->GetInt64().value_or(0));
    }
    void OnParseComplete() override { Journal().push_back("ItemVO.OnParseComplete"); }
    void OnModelDispose() override { Journal().push_back("ItemVO.OnModelDispose"); }
};

struct ShopVO : BaseVO {
    int cost = 0;
    ZC_JSON_DERIVED_RECORD(ShopVO, BaseVO, cost);
};

class ShopModel : public BaseVOModel<ShopModel, ShopVO> {
public:
    std::string DescName() const override { return "Shop.xlsx"; }
    std::string VOName() const override { return "ShopVO"; }
    ConfigIdentifyType IdentifyType() const override { return ConfigIdentifyType::Server; }

protected:
    void OnParseComplete() override { Journal().push_back("ShopVO.OnParseComplete"); }
};

// Local tables with only the head columns; no string-key map.
class LocalAModel : public BaseVOModel<LocalAModel, BaseVO> {
public:
    std::string DescName() const override { return "LocalA.xlsx"; }
    std::string VOName() const override { return "LocalA"; }
    ConfigIdentifyType IdentifyType() const override { return ConfigIdentifyType::Local; }
};

class LocalBModel : public BaseVOModel<LocalBModel, BaseVO> {
public:
    std::string DescName() const override { return "LocalB.xlsx"; }
    std::string VOName() const override { return "LocalB"; }
    ConfigIdentifyType IdentifyType() const override { return ConfigIdentifyType::Local; }
};

// A local table that keeps its raw text rows, as the language table does.
class LangModel : public BaseVOModel<LangModel, BaseVO> {
public:
    std::string DescName() const override { return "Lang.xlsx"; }
    std::string VOName() const override { return "LangVO"; }
    ConfigIdentifyType IdentifyType() const override { return ConfigIdentifyType::Local; }
    bool HasStringKey() const override { return true; }
    bool IsFieldStringKeyDict() const override { return true; }
};

// A module that notes its ReadData phase and what the tables held at that moment.
class ReaderModel : public BaseModel {
protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void OnReadData() override {
        Journal().push_back("ReadData items=" + std::to_string(ItemModel::Instance().Count()) +
                            " shops=" + std::to_string(ShopModel::Instance().Count()));
    }
};

constexpr const char* kVersion = "20220507150813";

class ConfigMgrTest : public qxtest::FrameworkTest {
protected:
    std::filesystem::path packaged;
    std::vector<LoginStatus> statuses;

    ConfigMgrTest() {
        ItemModel::Bonus.reset();
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged / "Data/Config");
        host->app().packagedDataPath = packaged;
        StartRun();
    }
    // What a run of the start-up finds: the build's key, the client version, the
    // connection's status setter and listeners of the configuration messages.
    virtual void StartRun() {
        Journal().clear();
        qxtest::UsePackagingKey();
        AppSetting::ClientConfigVersion = kVersion;
        LoginStatusHook::SetLoginStatus = [this](LoginStatus s) { statuses.push_back(s); };
        for (uint32_t id : {AppMsg::LocalConfigParsed, AppMsg::ClientConfigParsed, AppMsg::ConfigParseError}) {
            AppDispatcher::Instance().AddListener(id, AppDispatcher::Callback([id](const Payload&) {
                Journal().push_back(id == AppMsg::LocalConfigParsed    ? "LocalConfigParsed"
                                    : id == AppMsg::ClientConfigParsed ? "ClientConfigParsed"
                                                                       : "ConfigParseError");
            }));
        }
    }
    // A new run of the start-up in the same test (files on disk stay).
    void Restart() {
        qxtest::ResetFrameworkState();
        statuses.clear();
        log.Clear();
        StartRun();
    }
    ~ConfigMgrTest() override {
        LoginStatusHook::SetLoginStatus = nullptr;
        DataVOModel::ReleaseAssetHook = nullptr;
    }

    void WriteLocal(const std::string& json) { qxtest::WriteLocalConfig(packaged, json); }
    void WriteClient(const std::string& json) { qxtest::WriteClientConfig(packaged, kVersion, json); }
    // A damaged built-in file: the text as it is, not enciphered.
    void WriteRawLocal(const std::string& text) {
        qxtest::ForgetLoadedResources();
        std::ofstream(packaged / "Data/Config/Local_Config.bytes", std::ios::binary | std::ios::trunc) << text;
    }

    int JournalCount(const std::string& entry) const {
        return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
    }
};

const char* kItems = R"({"ItemVO":[
    {"id":1,"key":"a","name":"first","price":10},
    {"id":2,"key":"b","name":"second","staticKey":"Bonus","staticValue":{"x":5}},
    {"id":1,"key":"a2","name":"third","staticKey":"Bonus","staticValue":7,"unknownColumn":true},
    {"id":4,"name":"no key"}
]})";

// ---- lookups ----

TEST_F(ConfigMgrTest, RepeatedIdsKeepTheLastRowAndEveryLookupAnswers) {
    AppSetting::ConfigRollbackEnabled = true;
    WriteClient(kItems);
    ItemModel& items = ItemModel::Instance();
    ConfigMgr::Instance().RegisterConfig("ItemVO", ItemModel::InstancePtr());
    ConfigMgr::Instance().ParseClientConfigs();
    ASSERT_EQ(ConfigMgr::Instance().ClientConfigState(), ConfigGroupState::Parsed);

    // The list keeps every row in file order, each knowing its position and owner.
    ASSERT_EQ(items.Count(), 4);
    for (int i = 0; i < items.Count(); ++i) {
        EXPECT_EQ(items.GetVOByIndex(i)->index, i);
        EXPECT_EQ(items.GetVOByIndex(i)->GetDataVOModel().get(), &items);
    }
    EXPECT_EQ(items.GetVOByIndex(0)->price, 10);
    EXPECT_EQ(items.GetVOByIndex(3)->key, std::nullopt);
    EXPECT_EQ(items.GetVODict()->size(), 3u);

    struct Case {
        const char* what;
        BaseVOModel<ItemModel, ItemVO>::VOPtr got;
        const char* name;  // null: nothing expected
    };
    const Case cases[] = {
        {"id 1 repeated: the later row", items.GetVO(1), "third"},
        {"id 2", items.GetVO(2), "second"},
        {"row without key, by id", items.GetVO(4), "no key"},
        {"missing id", items.GetVO(99), nullptr},
        {"key of the first id-1 row", items.GetVO("a"), "first"},
        {"key of the later id-1 row", items.GetVO("a2"), "third"},
        {"missing key", items.GetVO("zz"), nullptr},
        {"empty key", items.GetVO(""), nullptr},
        {"static key repeated: the later row", items.GetVOByStaticKey("Bonus"), "third"},
        {"missing static key", items.GetVOByStaticKey("Nope"), nullptr},
        {"index -1", items.GetVOByIndex(-1), nullptr},
        {"index Count", items.GetVOByIndex(items.Count()), nullptr},
        {"first row", items.GetFirstVO(), "first"},
        {"last row", items.GetLastVO(), "no key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.name) {
            EXPECT_EQ(c.got, nullptr);
        } else {
            ASSERT_NE(c.got, nullptr);
            EXPECT_EQ(c.got->name, c.name);
        }
    }
    EXPECT_TRUE(items.HasId(1));
    EXPECT_FALSE(items.HasId(3));
    EXPECT_TRUE(items.HasKey("b"));
    EXPECT_FALSE(items.HasKey("zz"));
    EXPECT_TRUE(items.HasStaticKey("Bonus"));
    EXPECT_FALSE(items.IsValidIndex(-1));
    EXPECT_FALSE(items.IsValidIndex(items.Count()));
    EXPECT_TRUE(items.IsValidIndex(0));
    EXPECT_EQ(items.GetFirstId(), 1);
    EXPECT_EQ(items.GetLastId(), 4);
    EXPECT_EQ(items.GetLastIndex(), 3);
    ASSERT_NE(items.GetStaticValue("Bonus"), nullptr);
    EXPECT_EQ(items.GetStaticValue("Bonus")->GetInt64(), 7);
    EXPECT_EQ(items.GetStaticValue("Nope"), nullptr);
    EXPECT_EQ(ItemModel::Bonus, 7);  // the static-field hook ran on the parsed maps
    EXPECT_TRUE(log.Contains("[Config]Parse Complete: ItemVO - Item.xlsx, Data Count: 4"));

    // Random picks stay in range and reach every row.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(items.GetRandomVO()->index);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ConfigMgrTest, TablesWithoutMapsOrRowsAnswerNothing) {
    WriteLocal(R"({"LocalA":[{"id":3,"key":"k","staticKey":"S"}],"LocalB":[]})");
    auto& a = LocalAModel::Instance();
    auto& b = LocalBModel::Instance();
    // Before the parse nothing is there to look up.
    EXPECT_EQ(a.GetVO(3), nullptr);
    EXPECT_EQ(a.GetVODict(), nullptr);
    ConfigMgr::Instance().RegisterConfig("LocalA", LocalAModel::InstancePtr());
    ConfigMgr::Instance().RegisterConfig("LocalB", LocalBModel::InstancePtr());
    ConfigMgr::Instance().Init();

    ASSERT_NE(a.GetVO(3), nullptr);
    EXPECT_EQ(a.GetStringKeyDict(), nullptr);  // no HasStringKey: the key is not indexed
    EXPECT_EQ(a.GetVO("k"), nullptr);
    EXPECT_FALSE(a.HasKey("k"));
    EXPECT_EQ(a.GetVOByStaticKey("S"), nullptr);
    EXPECT_EQ(a.GetValueByFieldKey("k", "id"), nullptr);  // keeps no raw rows
    EXPECT_TRUE(log.Contains("[Config]GetValueByFieldKey Error: LocalA Without this key: k fieldKey: id"));

    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(b.GetFirstVO(), nullptr);
    EXPECT_EQ(b.GetLastVO(), nullptr);
    EXPECT_EQ(b.GetRandomVO(), nullptr);
    EXPECT_EQ(b.GetFirstIndex(), -1);
    EXPECT_EQ(b.GetLastId(), -1);
    EXPECT_EQ(b.GetVOByIndex(0), nullptr);
}

TEST_F(ConfigMgrTest, RawTextRowsByKey) {
    WriteLocal(R"({"LangVO":[
        {"key":"hello","en":"Hello","fr":"Bonjour"},
        {"en":"row without key"},
        {"key":"bye","en":"Bye","fr":"Au revoir","de":"Tschüss"},
        {"key":"wide too","en":"a","fr":"b","de":"c"},
        {"key":"n","en":5,"fr":null}
    ]})");
    ConfigMgr::Instance().RegisterConfig("LangVO", LangModel::InstancePtr());
    ConfigMgr::Instance().Init();
    auto& lang = LangModel::Instance();
    ASSERT_EQ(ConfigMgr::Instance().LocalConfigState(), ConfigGroupState::Parsed);

    // The widest keyed row, the first of two equally wide, in its own order.
    EXPECT_EQ(lang.GetFieldList(), (std::vector<std::string>{"key", "en", "fr", "de"}));
    struct Case {
        const char* key;
        const char* field;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"hello", "fr", "Bonjour"},  {"bye", "de", "Tschüss"},   {"n", "en", "5"},
        {"n", "fr", std::nullopt},   {"hello", "de", std::nullopt}, {"row without key", "en", std::nullopt},
        {"nope", "en", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "/" + c.field);
        log.Clear();
        const std::string* got = lang.GetValueByFieldKey(c.key, c.field);
        if (c.text) {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(*got, *c.text);
            EXPECT_EQ(log.Count(LogType::Error), 0);
        } else {
            EXPECT_EQ(got, nullptr);
            EXPECT_TRUE(log.Contains(std::string("[Config]GetValueByFieldKey Error: LangVO Without this key: ") +
                                     c.key + " fieldKey: " + c.field));
        }
    }
    EXPECT_EQ(lang.Count(), 5);  // the typed rows are all there, keyed or not
}

// ---- groups ----

TEST_F(ConfigMgrTest, GroupsEndOnceAndReadDataComesBetweenTheLastTableAndTheMessage) {
    WriteLocal(R"({"LocalA":[{"id":1}],"LocalB":[{"id":2},{"id":3}]})");
    WriteClient(R"({"ItemVO":[{"id":1}],"ShopVO":[{"id":5,"cost":3}],"Unused":[]})");
    AppSetting::ConfigRollbackEnabled = true;
    std::vector<std::string> released;
    DataVOModel::ReleaseAssetHook = [&](const std::string& path) { released.push_back(path); };
    ModuleMgr::Instance().RegisterModel("ReaderModel", std::make_shared<ReaderModel>());

    auto& mgr = ConfigMgr::Instance();
    mgr.RegisterConfig("ItemVO", ItemModel::InstancePtr());
    mgr.RegisterConfig("LocalA", LocalAModel::InstancePtr());
    mgr.RegisterConfig("ShopVO", ShopModel::InstancePtr());
    mgr.RegisterConfig("LocalB", LocalBModel::InstancePtr());
    mgr.RegisterConfig("ItemVO", std::make_shared<ShopModel>());  // taken name: the first stays

    mgr.Init();
    EXPECT_TRUE(mgr.IsLocalConfigStarted());
    EXPECT_FALSE(mgr.IsClientConfigStarted());
    EXPECT_EQ(mgr.LocalConfigState(), ConfigGroupState::Parsed);
    EXPECT_EQ(mgr.LocalParsedCount(), 2);
    EXPECT_EQ(LocalBModel::Instance().Count(), 2);
    EXPECT_EQ(ItemModel::Instance().Count(), 0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"LocalConfigParsed"}));
    EXPECT_FALSE(JsonConfigParser::IsConfigParsed(true));  // the local root is dropped
    EXPECT_TRUE(log.Contains("[ConfigMgr]Local Config Total Count:2"));
    EXPECT_TRUE(log.Contains("[JsonConfigParser]LocalConfigJson Raw Count: 2"));
    EXPECT_EQ(released, (std::vector<std::string>{"Data/Config/Local_Config", "Data/Config/Local_Config"}));

    Journal().clear();
    released.clear();
    mgr.ParseClientConfigs();
    EXPECT_EQ(mgr.ClientConfigState(), ConfigGroupState::Parsed);
    EXPECT_EQ(mgr.ClientParsedCount(), 2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ItemVO.OnParseComplete", "ShopVO.OnParseComplete",
                                                   "ReadData items=1 shops=1", "ClientConfigParsed"}));
    EXPECT_EQ(ShopModel::Instance().GetVO(5)->cost, 3);
    EXPECT_FALSE(JsonConfigParser::IsConfigParsed(false));
    const std::string clientPath = std::string("Data/Config/Client_") + kVersion;
    EXPECT_EQ(released, (std::vector<std::string>{clientPath, clientPath}));
    EXPECT_EQ(ItemModel::Instance().ConfigPath(), clientPath);
    EXPECT_TRUE(log.Contains(std::string("[ConfigMgr]ClientConfigInternalVersion: ") + kVersion +
                             " | ClientConfigServerVersion: "));
    EXPECT_TRUE(log.Contains("[ConfigMgr]model.name:ShopModel"));
    EXPECT_TRUE(log.Contains("[JsonConfigParser]ClientConfigJson Raw Count: 3"));

    // Each group runs once per manager.
    Journal().clear();
    mgr.ParseClientConfigs();
    mgr.ParseLocalConfigs();
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(statuses.empty());
}

TEST_F(ConfigMgrTest, EmptyGroupsEndAtOnce) {
    AppSetting::ParseClientConfigAtInit = true;  // Init starts both groups
    ModuleMgr::Instance().RegisterModel("ReaderModel", std::make_shared<ReaderModel>());
    ConfigMgr::Instance().Init();
    EXPECT_TRUE(log.Contains("[ConfigMgr]Local Config Total Count:0"));
    EXPECT_TRUE(log.Contains("[ConfigMgr]Client Config Total Count:0"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"LocalConfigParsed", "ReadData items=0 shops=0",
                                                   "ClientConfigParsed"}));
    EXPECT_TRUE(log.Contains("[JsonConfigParser]LocalConfigJson AssetPath: "));
    EXPECT_TRUE(log.Contains("[JsonConfigParser]LocalConfigJson Raw Count: 0"));
}

// ---- failures ----

TEST_F(ConfigMgrTest, BrokenLocalFileOrTableFailsTheGroupAndReportsIt) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nothing: no file at all
        bool raw;                         // the file as it is, not enciphered
        const char* failedTable;
        const char* reason;  // part of the "[JsonConfigParser]<table> Error: " line
        int parsedBefore;    // tables of the group parsed before the failure
    };
    // A whole file enciphered as the packer does, but under another key and IV.
    const std::string underAnotherKey = [] {
        auto cipher = AesUtil::Encrypt(R"({"LocalA":[{"id":1}],"LocalB":[]})", "another key 16ch", "another iv 16chr");
        return cipher ? Base64Util::Encode(*cipher) : std::string();
    }();
    ASSERT_FALSE(underAnotherKey.empty());
    const Case cases[] = {
        {"no file", std::nullopt, false, "LocalA", "no configuration file at Data/Config/Local_Config", 0},
        {"plain JSON, not enciphered", std::string(R"({"LocalA":[{"id":1}]})"), true, "LocalA",
         "Data/Config/Local_Config does not decipher under the application key", 0},
        {"Base64 of a text that is no ciphertext", std::string("aGVsbG8="), true, "LocalA",
         "Data/Config/Local_Config does not decipher under the application key", 0},
        {"enciphered under another key", underAnotherKey, true, "LocalA", "Data/Config/Local_Config is not JSON", 0},
        {"not json", std::string("{\"LocalA\":[{\"id\":1}"), false, "LocalA", "Data/Config/Local_Config is not JSON",
         0},
        {"root not an object", std::string("[1,2]"), false, "LocalA", "holds an array, not an object of tables", 0},
        {"missing table", std::string(R"({"LocalB":[]})"), false, "LocalA", "has no table LocalA", 0},
        {"table not an array", std::string(R"({"LocalA":{"id":1},"LocalB":[]})"), false, "LocalA",
         "$: expected an array, got an object", 0},
        {"null row", std::string(R"({"LocalA":[{"id":1},null],"LocalB":[]})"), false, "LocalA",
         "$[1]: expected an object, got null", 0},
        {"wrong type in a later table", std::string(R"({"LocalA":[{"id":1}],"LocalB":[{"id":2},{"id":"3"}]})"),
         false, "LocalB", "$[1].id: expected an integer, got a text", 1},
        {"key that is not a text", std::string(R"({"LocalA":[{"id":1,"key":7}],"LocalB":[]})"), false, "LocalA",
         "$[0].key: expected a text, got an integer", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qxtest::ResetFrameworkState();
        qxtest::UsePackagingKey();
        Journal().clear();
        statuses.clear();
        log.Clear();
        std::filesystem::remove(packaged / "Data/Config/Local_Config.bytes");
        if (c.raw) {
            WriteRawLocal(*c.file);
        } else if (c.file) {
            WriteLocal(*c.file);
        }
        LoginStatusHook::SetLoginStatus = [this](LoginStatus s) { statuses.push_back(s); };
        AppDispatcher::Instance().AddListener(AppMsg::ConfigParseError, AppDispatcher::Callback([](const Payload&) {
                                                  Journal().push_back("ConfigParseError");
                                              }));
        AppDispatcher::Instance().AddListener(AppMsg::LocalConfigParsed, AppDispatcher::Callback([](const Payload&) {
                                                  Journal().push_back("LocalConfigParsed");
                                              }));

        auto& mgr = ConfigMgr::Instance();
        mgr.RegisterConfig("LocalA", LocalAModel::InstancePtr());
        mgr.RegisterConfig("LocalB", LocalBModel::InstancePtr());
        mgr.RegisterConfig("LangVO", LangModel::InstancePtr());
        mgr.Init();

        // The group has ended, as failed, at the failing table; the rest never loaded.
        EXPECT_EQ(mgr.LocalConfigState(), ConfigGroupState::Failed);
        EXPECT_EQ(mgr.LocalFailedTable(), c.failedTable);
        EXPECT_EQ(mgr.LocalParsedCount(), c.parsedBefore);
        EXPECT_EQ(LangModel::Instance().Count(), 0);
        EXPECT_FALSE(JsonConfigParser::IsConfigParsed(true));
        // Reported once: status, message, the parser's line naming the table, the group's line.
        EXPECT_EQ(statuses, (std::vector<LoginStatus>{LoginStatus::ConfigParseError}));
        EXPECT_EQ(Journal(), (std::vector<std::string>{"ConfigParseError"}));
        EXPECT_EQ(log.Count(LogType::Error, std::string("[JsonConfigParser]") + c.failedTable + " Error: "), 1);
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_TRUE(log.Contains(std::string("[ConfigMgr]Local Config Parse Failed at ") + c.failedTable));
    }
}

TEST_F(ConfigMgrTest, RepeatedRawKeyFailsTheTable) {
    WriteLocal(R"({"LangVO":[{"key":"hi","en":"Hi"},{"key":"hi","en":"Hello"}]})");
    ConfigMgr::Instance().RegisterConfig("LangVO", LangModel::InstancePtr());
    ConfigMgr::Instance().Init();
    EXPECT_EQ(ConfigMgr::Instance().LocalConfigState(), ConfigGroupState::Failed);
    EXPECT_TRUE(log.Contains("[JsonConfigParser]LangVO Error: key \"hi\" appears in two rows"));
    EXPECT_EQ(statuses, (std::vector<LoginStatus>{LoginStatus::ConfigParseError}));
    // Nothing of the failed parse is kept.
    EXPECT_EQ(LangModel::Instance().Count(), 0);
    EXPECT_EQ(LangModel::Instance().GetVO("hi"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ConfigParseError"}));
}

TEST_F(ConfigMgrTest, ClientFileChoice) {
    struct Case {
        const char* name;
        bool atInit;
        bool readConfig;
        bool parsed;
        const char* line;
    };
    const Case cases[] = {
        {"no switch: nothing to read", false, false, false, "[JsonConfigParser]Error: No Read Config!"},
        {"rollback switch", false, true, true, "[JsonConfigParser]Read Rollback Config"},
        {"early load", true, false, true, "[ConfigMgr]Client Config Parse End"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qxtest::ResetFrameworkState();
        Journal().clear();
        statuses.clear();
        log.Clear();
        AppSetting::ClientConfigVersion = kVersion;
        AppSetting::ParseClientConfigAtInit = c.atInit;
        AppSetting::ConfigRollbackEnabled = c.readConfig;
        LoginStatusHook::SetLoginStatus = [this](LoginStatus s) { statuses.push_back(s); };
        WriteClient(R"({"ItemVO":[{"id":1}],"ShopVO":[]})");
        ModuleMgr::Instance().RegisterModel("ReaderModel", std::make_shared<ReaderModel>());
        auto& mgr = ConfigMgr::Instance();
        mgr.RegisterConfig("ItemVO", ItemModel::InstancePtr());
        mgr.RegisterConfig("ShopVO", ShopModel::InstancePtr());
        mgr.Init();
        if (!c.atInit) mgr.ParseClientConfigs();

        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(mgr.ClientConfigState(), c.parsed ? ConfigGroupState::Parsed : ConfigGroupState::Failed);
        EXPECT_EQ(ItemModel::Instance().Count(), c.parsed ? 1 : 0);
        EXPECT_EQ(JournalCount("ReadData items=1 shops=0"), c.parsed ? 1 : 0);
        if (!c.parsed) {
            EXPECT_EQ(mgr.ClientFailedTable(), "ItemVO");
            EXPECT_EQ(statuses, (std::vector<LoginStatus>{LoginStatus::ConfigParseError}));
            EXPECT_TRUE(log.Contains("[JsonConfigParser]ItemVO Error: "));
            EXPECT_EQ(JournalCount("ReadData items=0 shops=0"), 0);  // no ReadData on a failed group
        }
    }
}

// ---- the parser on its own ----

TEST_F(ConfigMgrTest, ParserReadsTheFileOncePerKindUntilReleased) {
    WriteLocal(R"({"LocalA":[{"id":1}],"LocalB":[{"id":2}]})");
    std::vector<std::string> done;
    auto note = [&](JsonConfigParser& p) {
        auto rows = p.ParseList<BaseVO>();
        done.push_back(p.tableName() + (rows ? ":" + std::to_string(rows->size()) : ":failed"));
    };
    JsonConfigParser first("Data/Config/Local_Config", "LocalA", true, note);
    std::filesystem::remove(packaged / "Data/Config/Local_Config.bytes");
    JsonConfigParser second("Data/Config/Local_Config", "LocalB", true, note);  // from the kept root
    EXPECT_EQ(done, (std::vector<std::string>{"LocalA:1", "LocalB:1"}));
    ASSERT_NE(second.GetParsedConfig(), nullptr);
    EXPECT_EQ(second.GetParsedConfig()->path, "Data/Config/Local_Config");
    EXPECT_FALSE(JsonConfigParser::IsConfigParsed(false));  // the client kind is separate

    JsonConfigParser::ReleaseLocalConfig();
    EXPECT_TRUE(log.Contains("[JsonConfigParser]LocalConfigJson AssetPath: Data/Config/Local_Config"));
    JsonConfigParser third("Data/Config/Local_Config", "LocalA", true, note);  // reads again: the file is gone
    EXPECT_TRUE(third.IsFailed());
    EXPECT_EQ(done.back(), "LocalA:failed");
}

TEST_F(ConfigMgrTest, DisposeEmptiesTablesAndInstanceStartsAnew) {
    AppSetting::ConfigRollbackEnabled = true;
    WriteClient(kItems);
    std::weak_ptr<ItemModel> old = ItemModel::InstancePtr();
    ConfigMgr::Instance().RegisterConfig("ItemVO", ItemModel::InstancePtr());
    ConfigMgr::Instance().ParseClientConfigs();
    auto row = ItemModel::Instance().GetVO(2);
    ASSERT_NE(row, nullptr);

    ConfigMgr::Instance().Dispose();
    EXPECT_EQ(JournalCount("ItemVO.OnModelDispose"), 1);
    EXPECT_FALSE(ItemModel::HasInstance());
    EXPECT_EQ(ItemModel::Instance().Count(), 0);
    EXPECT_EQ(ItemModel::Instance().GetVO(2), nullptr);
    EXPECT_NE(ItemModel::InstancePtr(), old.lock());
    EXPECT_EQ(ConfigMgr::Instance().ConfigCount(), 0u);  // a fresh manager
    Frame();  // the retired model goes at the end of the frame; a row kept by a caller outlives it
    EXPECT_EQ(old.lock(), nullptr);
    EXPECT_EQ(row->GetDataVOModel(), nullptr);
    EXPECT_EQ(row->name, "second");
}

// ---- client settings files on the device ----

constexpr const char* kKey = "settings-key";

// A platform channel whose native cipher is keyed: a text enciphered under one
// key deciphers under that key only. Records every decipherment asked for.
struct KeyedChannelCipher {
    std::vector<std::string> names;
    std::vector<std::string> keys;

    KeyedChannelCipher() {
        ChannelStringCipher::EncryptString = [](std::string_view name, std::string_view text, std::string_view key) {
            return JsonEncryptUtil::EncryptText(name, std::string(key) + "|" + std::string(text), {});
        };
        ChannelStringCipher::DecryptString = [this](std::string_view name, std::string_view text,
                                                    std::string_view key) -> std::optional<std::string> {
            names.emplace_back(name);
            keys.emplace_back(key);
            std::optional<std::string> plain = JsonEncryptUtil::DecryptText(name, text, {});
            const std::string prefix = std::string(key) + "|";
            if (!plain || plain->rfind(prefix, 0) != 0) return std::string();
            return plain->substr(prefix.size());
        };
    }
    ~KeyedChannelCipher() { ChannelStringCipher::Reset(); }
};

class ClientSettingsFileTest : public ConfigMgrTest {
protected:
    ClientSettingsFileTest() { RegisterTables(); }
    void StartRun() override {
        ConfigMgrTest::StartRun();
        RegisterTables();
    }
    void RegisterTables() {
        ModuleMgr::Instance().RegisterModel("ReaderModel", std::make_shared<ReaderModel>());
        ConfigMgr::Instance().RegisterConfig("ItemVO", ItemModel::InstancePtr());
        ConfigMgr::Instance().RegisterConfig("ShopVO", ShopModel::InstancePtr());
    }

    // The file the login road stores, enciphered through the channel under `key`.
    std::filesystem::path WriteSettings(const std::string& name, const std::string& json,
                                        const std::string& key = kKey) {
        return qxtest::WriteDeviceClientConfig(name, json, key);
    }
    void UseSettings(const std::string& name) {
        AppSetting::ClientConfigName = name;
        AppSetting::ClientConfigKey = kKey;
    }
};

const char* kDeviceTables = R"({"ItemVO":[{"id":7,"name":"from the device"}],"ShopVO":[{"id":1},{"id":2}]})";
const char* kBuiltInTables = R"({"ItemVO":[{"id":3,"name":"built in"}],"ShopVO":[]})";

TEST_F(ClientSettingsFileTest, ClientGroupReadsTheSettingsFileOnceThenReadDataThenItsMessage) {
    struct Case {
        const char* name;
        bool textMode;
        std::string folder;
    };
    const Case cases[] = {
        {"text mode", true, "WssConfig"},
        {"binary mode", false, "ObsoleteConfig"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AppRunFlags::ConnectionTextModeQuery = [&] { return c.textMode; };
        KeyedChannelCipher channel;
        const std::filesystem::path file = WriteSettings("Wabc123", kDeviceTables);
        EXPECT_EQ(file.parent_path().filename(), c.folder);
        UseSettings("Wabc123");

        ConfigMgr::Instance().ParseClientConfigs();
        EXPECT_EQ(ConfigMgr::Instance().ClientConfigState(), ConfigGroupState::Parsed);
        // Two tables, one decipherment: the second table completes from the kept root.
        EXPECT_EQ(channel.names, (std::vector<std::string>{file.generic_string()}));
        EXPECT_EQ(channel.keys, (std::vector<std::string>{kKey}));
        EXPECT_EQ(ItemModel::Instance().GetVO(7)->name, "from the device");
        EXPECT_EQ(ItemModel::Instance().ConfigPath(), std::string("Data/Config/Client_") + kVersion);
        EXPECT_EQ(Journal(), (std::vector<std::string>{"ItemVO.OnParseComplete", "ShopVO.OnParseComplete",
                                                       "ReadData items=1 shops=2", "ClientConfigParsed"}));
        EXPECT_TRUE(log.Contains("[JsonConfigParser]ClientConfigJson AssetPath: " + file.generic_string()));
        EXPECT_TRUE(log.Contains("[JsonConfigParser]ClientConfigJson Raw Count: 2"));
        EXPECT_TRUE(statuses.empty());
    }
}

TEST_F(ClientSettingsFileTest, UnusableSettingsFileEndsTheGroupAsFailedWithItsMessage) {
    WriteClient(kBuiltInTables);  // present, but the rollback switch is off
    struct Case {
        const char* name;
        std::optional<std::string> file;  // the JSON the file holds, enciphered under writtenKey
        std::string writtenKey;
        std::string settingsName;
        const char* reason;  // in the "[JsonConfigParser]ItemVO Error: " line
    };
    const Case cases[] = {
        {"no file under the name", std::nullopt, kKey, "Wmissing", "no client configuration file to read"},
        {"no name set", std::nullopt, kKey, "", "no client configuration file to read"},
        {"a name that is a path", std::string(kDeviceTables), kKey, "../WssConfig/Wabc",
         "no client configuration file to read"},
        {"enciphered under another key", std::string(kDeviceTables), "other-key", "Wabc",
         "does not decipher to JSON under the client configuration key"},
        {"damaged JSON", std::string(R"({"ItemVO":[{"id":7})"), kKey, "Wabc",
         "does not decipher to JSON under the client configuration key"},
        {"root not an object", std::string("[]"), kKey, "Wabc", "holds an array, not an object of tables"},
        {"table missing", std::string(R"({"ShopVO":[]})"), kKey, "Wabc", "has no table ItemVO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::filesystem::remove_all(PathConst::ConfigFolder());
        KeyedChannelCipher channel;
        if (c.file) WriteSettings("Wabc", *c.file, c.writtenKey);
        UseSettings(c.settingsName);
        ConfigMgr::Instance().ParseClientConfigs();

        EXPECT_EQ(ConfigMgr::Instance().ClientConfigState(), ConfigGroupState::Failed);
        EXPECT_EQ(ConfigMgr::Instance().ClientFailedTable(), "ItemVO");
        EXPECT_EQ(ItemModel::Instance().Count(), 0);
        EXPECT_EQ(statuses, (std::vector<LoginStatus>{LoginStatus::ConfigParseError}));
        EXPECT_EQ(Journal(), (std::vector<std::string>{"ConfigParseError"}));  // no ReadData, no ready message
        EXPECT_EQ(log.Count(LogType::Error, "[JsonConfigParser]ItemVO Error: "), 1);
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_FALSE(JsonConfigParser::IsConfigParsed(false));  // nothing half-read is kept as parsed
        EXPECT_FALSE(log.Contains("[JsonConfigParser]Read Rollback Config"));
        // The file was read but a table is missing: the file itself was fine.
        EXPECT_EQ(log.Contains("[JsonConfigParser]Error: No Read Config!"),
                  std::string(c.reason) != "has no table ItemVO");

        // A failed group may start again, here with a usable file.
        Journal().clear();
        statuses.clear();
        WriteSettings("Wgood", kDeviceTables);
        UseSettings("Wgood");
        ConfigMgr::Instance().ParseClientConfigs();
        EXPECT_EQ(ConfigMgr::Instance().ClientConfigState(), ConfigGroupState::Parsed);
        EXPECT_EQ(ItemModel::Instance().GetVO(7)->name, "from the device");
        EXPECT_EQ(JournalCount("ClientConfigParsed"), 1);
        EXPECT_TRUE(statuses.empty());
    }
}

TEST_F(ClientSettingsFileTest, RollbackReadsTheBuiltInFileWithoutReportingTheDeviceFile) {
    AppSetting::ConfigRollbackEnabled = true;
    WriteClient(kBuiltInTables);
    KeyedChannelCipher channel;
    WriteSettings("Wabc", kDeviceTables, "other-key");
    UseSettings("Wabc");
    ConfigMgr::Instance().ParseClientConfigs();

    EXPECT_EQ(ConfigMgr::Instance().ClientConfigState(), ConfigGroupState::Parsed);
    EXPECT_EQ(ItemModel::Instance().GetVO(3)->name, "built in");
    EXPECT_TRUE(log.Contains("[JsonConfigParser]ItemVO Error: " + JsonConfigParser::GetConfigFilePath("Wabc").value() +
                             " does not decipher to JSON under the client configuration key"));
    EXPECT_TRUE(log.Contains("[JsonConfigParser]Read Rollback Config"));
    // The stand-in worked: no error status, no parse-error message.
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(JournalCount("ConfigParseError"), 0);
    EXPECT_EQ(JournalCount("ClientConfigParsed"), 1);
    EXPECT_EQ(channel.names.size(), 1u);  // the built-in file never goes through the channel
}

TEST_F(ClientSettingsFileTest, DownloadSwitchReadsTheStoredHashFileElseTheBuiltInFile) {
    WriteClient(kBuiltInTables);
    struct Case {
        const char* name;
        std::optional<std::string> storedHash;
        bool fileExists;  // "Wabc123.bytes"
        const char* itemName;
        size_t decryptions;
    };
    const Case cases[] = {
        {"hash stored, file there", "abc123", true, "from the device", 1},
        {"hash stored, file missing", "abc123", false, "built in", 0},
        {"another hash stored", "def456", true, "built in", 0},
        {"no hash stored", std::nullopt, true, "built in", 0},
        {"empty hash stored", "", true, "built in", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AppSetting::ParseClientConfigAtInit = true;  // Init also starts the client group
        AppSetting::ClientConfigKey = kKey;
        std::filesystem::remove_all(PathConst::ConfigFolder());
        if (c.storedHash) PrefsUtil::WriteString(PrefsKeys::WssGameConfigLocalHash, *c.storedHash);
        KeyedChannelCipher channel;
        if (c.fileExists) WriteSettings("Wabc123", kDeviceTables);

        ConfigMgr::Instance().Init();
        EXPECT_EQ(ConfigMgr::Instance().ClientConfigState(), ConfigGroupState::Parsed);
        ASSERT_NE(ItemModel::Instance().GetFirstVO(), nullptr);
        EXPECT_EQ(ItemModel::Instance().GetFirstVO()->name, c.itemName);
        // A device file is deciphered under the client key; the built-in file never by the channel.
        EXPECT_EQ(channel.keys, std::vector<std::string>(c.decryptions, kKey));
        EXPECT_FALSE(log.Contains("[JsonConfigParser]Read Rollback Config"));  // no rollback switch needed
        EXPECT_TRUE(statuses.empty());
        PrefsUtil::DeleteKey(PrefsKeys::WssGameConfigLocalHash);
    }
}

TEST_F(ClientSettingsFileTest, ClientKindIsReadAgainAfterItsRelease) {
    KeyedChannelCipher channel;
    const std::filesystem::path file = WriteSettings("Wabc", kDeviceTables);
    UseSettings("Wabc");
    const std::string builtIn = std::string("Data/Config/Client_") + kVersion;
    std::vector<std::string> done;
    auto note = [&](JsonConfigParser& p) {
        auto rows = p.ParseList<ItemVO>();
        done.push_back(rows ? (*rows)[0]->name : "failed");
    };
    JsonConfigParser first(builtIn, "ItemVO", false, note);
    EXPECT_EQ(first.currentPath(), file.generic_string());
    EXPECT_EQ(first.builtInPath(), builtIn);
    JsonConfigParser second(builtIn, "ItemVO", false, note);
    EXPECT_EQ(channel.names.size(), 1u);

    JsonConfigParser::ReleaseClientConfig();
    WriteSettings("Wabc", R"({"ItemVO":[{"id":1,"name":"newer"}]})");
    JsonConfigParser third(builtIn, "ItemVO", false, note);
    EXPECT_EQ(channel.names.size(), 2u);
    EXPECT_EQ(done, (std::vector<std::string>{"from the device", "from the device", "newer"}));
}

// ---- collection texts ----

TEST(CollectionTextTest, Texts) {
    const std::vector<int> ints{1, 2, 3};
    const std::vector<std::string> texts{"a", "b"};
    const std::vector<bool> flags{true, false};
    const std::map<std::string, int> dict{{"x", 1}, {"y", 2}};
    const std::map<int, std::string> byId{{7, "seven"}};
    const std::vector<int>* noArray = nullptr;
    const std::map<std::string, int>* noDict = nullptr;
    struct Case {
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {CollectionText::ArrayText(ints), "{1, 2, 3}"},
        {CollectionText::ArrayText(&texts), "{a, b}"},
        {CollectionText::ArrayText(flags), "{True, False}"},
        {CollectionText::ArrayText(std::vector<int>{}), "{}"},
        {CollectionText::ArrayText(noArray), "null"},
        {CollectionText::ArrayText(nullptr), "null"},
        {CollectionText::DictText(dict), "{x:1, y:2}"},
        {CollectionText::DictText(byId), "{7:seven}"},
        {CollectionText::DictText(std::map<int, int>{}), "{}"},
        {CollectionText::DictText(noDict), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace

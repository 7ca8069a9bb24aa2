#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/assets/AppVersionMgr.h"
#include "framework/assets/AssetBundleRules.h"
#include "framework/assets/BundleNameRuleLookup.h"
#include "framework/assets/SharedBundleNames.h"
#include "framework/assets/TextureMapData.h"
#include "framework/core/AppInfo.h"
#include "framework/util/json/JsonUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class BundleNamingTest : public qxtest::FrameworkTest {
protected:
    BundleNamingTest() { AssetBundleRules::Init(); }
    int LookupErrors() const { return log.Count(engine::LogType::Error, "[BundleNameRuleLookup]"); }
};

TEST_F(BundleNamingTest, PackRuleTableHoldsTheSeventeenFoldersInOrder) {
    using enum BundlePackRule;
    const std::vector<AssetBundleRules::PackRuleRow> expected{
        {"Anim/", Multi_Group},         {"Atlas/", Multi_Group},        {"Audio/", Alone_ObjPath},
        {"Data/", Multi_Group},         {"Effect/", Alone_SecFolderPath}, {"Frames/", Alone_SecFolderPath},
        {"DynamicFont/", Single_Group}, {"Module/", Multi_Group},       {"Prefab/", Multi_Group},
        {"Skeleton/", Alone_SecFolderPath}, {"Sprite/", Alone_ObjPath}, {"Texture/", Alone_ObjPath},
        {"Video/", Alone_ObjPath},      {"Shader/", OneShared},         {"Material/", OneShared},
        {"StaticFont/", OneShared},     {"EffectLib/", OneShared},
    };
    EXPECT_EQ(AssetBundleRules::PackRuleTable(), expected);
    EXPECT_EQ(AssetBundleRules::SharedBundleTable(),
              (std::vector<AssetBundleRules::SharedBundleRow>{{"Shader/", "shared/staticshared"},
                                                              {"Material/", "shared/staticshared"},
                                                              {"StaticFont/", "shared/staticshared"},
                                                              {"EffectLib/", "shared/effectlibshared"}}));
    EXPECT_STREQ(SharedBundleNames::StaticShared, "shared/staticshared");
    EXPECT_STREQ(SharedBundleNames::EffectLibShared, "shared/effectlibshared");

    // A second Init replaces the tables rather than adding to them.
    AssetBundleRules::Init();
    EXPECT_EQ(AssetBundleRules::PackRuleTable().size(), 17u);
    EXPECT_EQ(AssetBundleRules::SharedBundleTable().size(), 4u);
}

TEST_F(BundleNamingTest, EveryRuleGivesItsBundleFileName) {
    const std::vector<std::pair<std::string, std::string>> table{
        {"Prefab/ui/button", "Prefab/ui.bytes"},
        {"Sprite/icons/coin", "Sprite/icons/coin.bytes"},
        {"StaticFont/main", "shared/staticshared.bytes"},
        {"Material/glow", "shared/staticshared.bytes"},
        {"Shader/Unlit/Color", "shared/staticshared.bytes"},
        {"EffectLib/fire/big", "shared/effectlibshared.bytes"},
        {"DynamicFont/a/b/c", "DynamicFont/DynamicFont.bytes"},
        {"DynamicFont/x", "DynamicFont/DynamicFont.bytes"},
        {"Anim/Hero/run", "Anim/Hero.bytes"},
        {"Atlas/Common/deep/leaf", "Atlas/Common.bytes"},
        {"Audio/bgm", "Audio/bgm.bytes"},
        {"Effect/hit/spark", "Effect/hit/spark.bytes"},
        {"Skeleton/boss", "Skeleton/boss.bytes"},
    };
    for (const auto& [path, bundle] : table) EXPECT_EQ(BundleNameRuleLookup::GetBundleFileName(path), bundle) << path;
    EXPECT_EQ(LookupErrors(), 0);
}

TEST_F(BundleNamingTest, PathsTheRulesDoNotCoverGiveNoNameAndAnError) {
    for (const char* path : {"Loose", "Unknown/thing", "anim/Hero/run", "Anim/Hero", "Data/"}) {
        log.Clear();
        EXPECT_EQ(BundleNameRuleLookup::GetBundleFileName(path), "") << path;
        EXPECT_EQ(LookupErrors(), 1) << path;
        EXPECT_TRUE(log.Contains(std::string(":") + path)) << "the error names the path " << path;
    }
}

TEST_F(BundleNamingTest, LookupStepsSplitThePath) {
    EXPECT_EQ(BundleNameRuleLookup::GetTopFolder("Anim/Hero/run"), "Anim/");
    EXPECT_EQ(BundleNameRuleLookup::GetTopFolder("Loose"), "");
    EXPECT_EQ(BundleNameRuleLookup::GetMultiGroupName("Anim/Hero/run"), "Anim/Hero");
    EXPECT_EQ(BundleNameRuleLookup::GetMultiGroupName("Anim/Hero"), "");
    EXPECT_EQ(BundleNameRuleLookup::GetSingleGroupName("DynamicFont/"), "DynamicFont/DynamicFont");
    EXPECT_EQ(BundleNameRuleLookup::GetSharedBundleName("Audio/"), "");
    EXPECT_FALSE(BundleNameRuleLookup::GetRule("Nope/").has_value());
}

TEST_F(BundleNamingTest, VersionManagerCopiesTheBuildRecordAndSplitsTheVersion) {
    AppInfo::AppName = "Q";
    AppInfo::Channel = ChannelType::NetCheck;
    AppInfo::ChannelName = "check";
    AppInfo::IsRelease = true;
    AppInfo::AppVersion = "1.4.27";
    AppInfo::BundleVersionCode = 5000000001;
    AppVersionMgr& version = AppVersionMgr::Instance();
    version.Init();
    EXPECT_EQ(version.GetAppName(), "Q");
    EXPECT_EQ(version.GetChannelType(), ChannelType::NetCheck);
    EXPECT_EQ(version.GetChannelName(), "check");
    EXPECT_TRUE(version.GetIsRelease());
    EXPECT_EQ(version.GetAppVersion(), "1.4.27");
    EXPECT_EQ(version.GetBundleVersionCode(), 5000000001);
    EXPECT_EQ(version.GetVersionParts(), (std::vector<std::string>{"1", "4", "27"}));
    EXPECT_EQ(AppVersionMgr::GetPatchNumber(version.GetVersionParts()), 27);
    EXPECT_EQ(AppVersionMgr::JoinVersion(version.GetVersionParts()), "1.4.27");
}

TEST_F(BundleNamingTest, PatchNumberOfOddVersions) {
    const std::vector<std::pair<std::string, int>> table{
        {"1.0.x", 0}, {"1.0", 0}, {"7", 0}, {"", 0}, {"1.0.3.9", 3}, {"2.1.-4", -4},
    };
    for (const auto& [text, patch] : table)
        EXPECT_EQ(AppVersionMgr::GetPatchNumber(AppVersionMgr::SplitVersion(text)), patch) << text;
    EXPECT_EQ(AppVersionMgr::SplitVersion("1..2"), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(AppVersionMgr::JoinVersion({}), "");
}

TEST_F(BundleNamingTest, TextureMapReadsBothMapsUnderTheirJsonNames) {
    const auto map = JsonUtil::FromJson<TextureMapData>(
        R"({"nameMap":{"a":"b"},"textureMap":{"Texture/bg/sky":"t_01","Texture/bg/sea":"t_02"}})");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->nameMap, (std::map<std::string, std::string>{{"a", "b"}}));
    EXPECT_EQ(map->textureMap,
              (std::map<std::string, std::string>{{"Texture/bg/sky", "t_01"}, {"Texture/bg/sea", "t_02"}}));
    const auto empty = JsonUtil::FromJson<TextureMapData>("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->textureMap.empty());
}

}  // namespace

/*
 * Checks twelve card and reward tables in two steps: first their descriptors, then the rows in the
 * source JSON files. The second test joins those files into one client root, loads it into the
 * shared model instances and walks the rows. Its expectations mirror what the lookups rely on,
 * such as ascending levels, array lengths and ids without gaps. Editing the data can therefore
 * fail this test with no code changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PlayTableTest.h"
#include "game/data/CardLocalVOModel.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/GPCardVOModel.h"
#include "game/data/ItemCommonDataVOModel.h"
#include "game/data/ItemGetDataVOModel.h"
#include "game/data/KVGpCardConstVOModel.h"
#include "game/data/KVGpCardConstVOStatic.h"
#include "game/data/KVGpCardVOModel.h"
#include "game/data/PpCardSortVOModel.h"
#include "game/data/PpCardVOModel.h"
#include "game/data/PropRedeemVOModel.h"
#include "game/data/RedeemVOModel.h"
#include "game/data/RewardsMaxVOModel.h"

using namespace ProjectApp;
using engine::LogType;
using ZendricCore::ConfigIdentifyType;
using ZendricCore::DataVOModel;

namespace {

using RewardCardTablesDataTest = qxtest::PlayTableTest;

TEST_F(RewardCardTablesDataTest, TablesDeclareTheirRegistryEntries) {
    struct Case {
        // A pointer to the base lets twelve model types share one array, and the shared ownership
        // keeps each model alive while the cases exist.
        std::shared_ptr<DataVOModel> model;
        const char* voName;
        const char* descName;
        bool stringKey;
        bool staticField;
    };
    // KVGpCardConst is the one row with both flags set: it is looked up by text key and also feeds
    // a set of static constants.
    const Case cases[] = {
        {CardLocalVOModel::InstancePtr(), "CardLocal", "通用配置表/本地配置表/B_激励本地化_A.xlsx", false,
         false},
        {CharacterCardVOModel::InstancePtr(), "CharacterCard", "_Excel/通用PP/J_角色卡兑换条件表_A.xlsx",
         false, false},
        {GPCardVOModel::InstancePtr(), "GPCard", "_Excel/通用配置表/G_谷歌卡表_A.xlsx", false, false},
        {ItemCommonDataVOModel::InstancePtr(), "ItemCommonData", "_Excel/通用PP/S_实物碎片模块通用表_A.xlsx",
         false, false},
        {ItemGetDataVOModel::InstancePtr(), "ItemGetData", "_Excel/通用PP/S_实物碎片模块产出数值表_A.xlsx",
         false, false},
        {KVGpCardConstVOModel::InstancePtr(), "KVGpCardConst", "_Excel/通用PP/S_实物卡常量表_A.xlsx", true,
         true},
        {KVGpCardVOModel::InstancePtr(), "KVGpCard", "_Excel/通用PP/S_实物卡产出数值表_A.xlsx", false, false},
        {PpCardSortVOModel::InstancePtr(), "PpCardSort", "_Excel/通用PP/P_实物卡排列顺序表_A.xlsx", false,
         false},
        {PpCardVOModel::InstancePtr(), "PpCard", "_Excel/通用PP/P_实物卡货币兑换条件表_A.xlsx", false, false},
        {PropRedeemVOModel::InstancePtr(), "PropRedeem", "_Excel/游戏配置表/D_道具购买表_A.xlsx", false,
         false},
        {RedeemVOModel::InstancePtr(), "Redeem", "_Excel/通用配置表/P_PP卡兑换_A.xlsx", false, false},
        {RewardsMaxVOModel::InstancePtr(), "RewardsMax", "_Excel/通用配置表/Z_总产出上限表_A.xlsx", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voName);
        EXPECT_EQ(c.model->VOName(), c.voName);
        EXPECT_EQ(c.model->DescName(), c.descName);
        EXPECT_EQ(c.model->FileName(), "Config");
        EXPECT_EQ(c.model->IdentifyType(), ConfigIdentifyType::All);
        EXPECT_EQ(c.model->HasStringKey(), c.stringKey);
        EXPECT_EQ(c.model->HasStaticField(), c.staticField);
        EXPECT_FALSE(c.model->IsFieldStringKeyDict());
        ASSERT_FALSE(c.model->HeadFields().empty());
        EXPECT_EQ(c.model->HeadFields().front(), "id");
    }
    // The staticKey column names the constant to set and staticValue carries its new value; key
    // remains the ordinary lookup key.
    EXPECT_EQ(KVGpCardConstVOModel::Instance().HeadFields(),
              (std::vector<std::string>{"id", "key", "staticKey", "staticValue"}));
}

// The client root made of the built-in source files of these tables.
std::string SourceRoot(const std::vector<std::string>& tables) {
    std::string root = "{";
    for (const std::string& name : tables) {
        const std::filesystem::path file =
            qxtest::SourceAssets() / "Data/Config/Source/Client" / (name + ".json");
        // Binary mode keeps the bytes as they are on disk, with no newline translation.
        std::ifstream in(file, std::ios::binary);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a missing file is only
        // recorded here. Its text is then empty, which leaves nothing after the colon and makes
        // the whole root invalid JSON.
        EXPECT_TRUE(in.good()) << "missing " << file;
        std::stringstream text;
        text << in.rdbuf();
        // A length above 1 means a table already follows the opening brace, so the first entry
        // gets no comma.
        if (root.size() > 1) root += ",";
        root += "\"" + name + "\":" + text.str();
    }
    return root + "}";
}

// Sorts a copy and compares it with 1 to 13. A wrong length, a gap or a duplicate all fail: with
// two 5s and no 6 the sorted list runs 5, 5, 7 where 5, 6, 7 is needed.
bool IsPermutationOfTheCardKinds(const std::vector<int>& sort) {
    std::vector<int> sorted = sort;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> kinds(13);
    for (int i = 0; i < 13; ++i) kinds[static_cast<size_t>(i)] = i + 1;
    return sorted == kinds;
}

// The built-in rows load and hold what the lookups expect of them: ascending
// bands, arrays long enough, a cap for every login day, the exchange defaults.
TEST_F(RewardCardTablesDataTest, BuiltInRowsLoadAndSuitTheirLookups) {
    // These names and the model types given to LoadClient below describe the same twelve tables,
    // so a table added to one list belongs in the other.
    const std::string root =
        SourceRoot({"CardLocal", "CharacterCard", "GPCard", "ItemCommonData", "ItemGetData", "KVGpCardConst",
                    "KVGpCard", "PpCardSort", "PpCard", "PropRedeem", "Redeem", "RewardsMax"});
    // The extra parentheses hide the commas of the template list from the macro. Everything after
    // this reads rows, so a failed load ends the test.
    ASSERT_TRUE((LoadClient<CardLocalVOModel, CharacterCardVOModel, GPCardVOModel, ItemCommonDataVOModel,
                            ItemGetDataVOModel, KVGpCardConstVOModel, KVGpCardVOModel, PpCardSortVOModel,
                            PpCardVOModel, PropRedeemVOModel, RedeemVOModel, RewardsMaxVOModel>(root)));

    for (const auto& row : CardLocalVOModel::Instance().GetVOList()) {
        SCOPED_TRACE("CardLocal " + row->Name);
        EXPECT_FALSE(row->Codename.empty());
        EXPECT_FALSE(row->currency.empty());
        EXPECT_GT(row->redeemValue, 0.0f);
        EXPECT_TRUE(IsPermutationOfTheCardKinds(row->cardSort));
    }
    EXPECT_EQ(CardLocalVOModel::Instance().CurrencyFor("US"), "$");
    // Checked first because the next line dereferences the first row.
    ASSERT_GT(PpCardSortVOModel::Instance().Count(), 0);
    EXPECT_EQ(PpCardSortVOModel::Instance().GetFirstVO()->Codename, std::vector<std::string>{"en"});
    for (const auto& row : PpCardSortVOModel::Instance().GetVOList()) {
        SCOPED_TRACE("PpCardSort " + row->Name);
        EXPECT_TRUE(IsPermutationOfTheCardKinds(row->cardSort));
    }

    ASSERT_GT(PpCardVOModel::Instance().Count(), 0);
    EXPECT_TRUE(PpCardVOModel::Instance().GetFirstVO()->IsMainCard());
    for (const auto& card : PpCardVOModel::Instance().GetVOList()) {
        SCOPED_TRACE("PpCard " + std::to_string(card->id));
        // The sizes are asserted because the comparisons below index elements 0 and 1.
        ASSERT_EQ(card->rankBy1.size(), 2u);
        ASSERT_EQ(card->rankAddBy2.size(), 2u);
        ASSERT_EQ(card->rankRemoveBy3.size(), 2u);
        ASSERT_EQ(card->rankBy4.size(), 2u);
        // These four comparisons form one strict chain: rankBy4[0] < rankBy4[1] < rankBy3 <
        // rankBy1[0] < rankBy1[1]. No two thresholds of a card may be equal.
        EXPECT_LT(card->rankBy4[0], card->rankBy4[1]);
        EXPECT_LT(card->rankBy4[1], card->rankBy3);
        EXPECT_LT(card->rankBy3, card->rankBy1[0]);
        EXPECT_LT(card->rankBy1[0], card->rankBy1[1]);
        EXPECT_GT(card->consumeValue, 0);
        EXPECT_GT(card->taskByDay, 0);
    }

    const auto& bands = KVGpCardVOModel::Instance().GetVOList();
    ASSERT_FALSE(bands.empty());
    for (size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE("KVGpCard " + std::to_string(bands[i]->id));
        EXPECT_FALSE(bands[i]->mainRewardRange.empty());
        EXPECT_FALSE(bands[i]->amazonRewardRange.empty());
        EXPECT_FALSE(bands[i]->goldRewardRange.empty());
        // One card kind is needed for each pass level slot; a shorter array makes
        // PassLevelCardKinds log an error.
        EXPECT_EQ(bands[i]->cardType.size(), KVGpCardVOModel::PassLevelSlotCount);
        // The main draw includes its average, so a low end equal to it still leaves one value. The
        // gift card and gold draws stop one below theirs, so for these two the low end must be
        // strictly smaller or no value would be left.
        EXPECT_LE(bands[i]->mainRewardRange[0], bands[i]->mainRewardAverage);
        EXPECT_LT(bands[i]->amazonRewardRange[0], bands[i]->amazonRewardAverage);
        EXPECT_LT(bands[i]->goldRewardRange[0], bands[i]->goldRewardAverage);
        // The first band has no predecessor to compare with.
        if (i == 0) continue;
        // Main levels must rise strictly, while gift card and gold levels may repeat between rows.
        // The lookup takes the first row that reaches the balance, so ascending order is what
        // makes that row the closest one.
        EXPECT_LT(bands[i - 1]->mainRewardLevel, bands[i]->mainRewardLevel);
        EXPECT_LE(bands[i - 1]->amazonRewardLevel, bands[i]->amazonRewardLevel);
        EXPECT_LE(bands[i - 1]->goldRewardLevel, bands[i]->goldRewardLevel);
    }
    // Every cash balance up to the last day's cap has a band row.
    const float lastCap = RewardsMaxVOModel::Instance().GetLastVO()->allCashRewardsMax;
    // Looking up the largest cap is enough: a row whose level reaches it also reaches each smaller
    // balance. The last cap is the largest because the caps are checked to rise further down.
    EXPECT_NE(KVGpCardVOModel::Instance().FindMainBand(lastCap), nullptr);

    EXPECT_EQ(KVGpCardConstVOStatic::maxReward, 10000000);
    EXPECT_EQ(KVGpCardConstVOStatic::redeem5ByGoin, 12000000);
    EXPECT_EQ(KVGpCardConstVOStatic::getRedeem5, 50);
    EXPECT_EQ(KVGpCardConstVOStatic::redeem10ByGoin, 20000000);
    EXPECT_EQ(KVGpCardConstVOStatic::getRedeem10, 100);
    EXPECT_EQ(KVGpCardConstVOStatic::characterBuyByDiamond, 1000);
    // The six values above equal the defaults that hold without rows, so the row count is what
    // shows that the table really was filled.
    EXPECT_EQ(KVGpCardConstVOModel::Instance().Count(), 6);

    // Each of the character groups 1 to 3 needs at least one row.
    for (int group = 1; group <= 3; ++group) {
        EXPECT_FALSE(CharacterCardVOModel::Instance().GetCharactersByType(group).empty()) << group;
    }
    EXPECT_GT(GPCardVOModel::Instance().Count(), 1);
    ASSERT_NE(GPCardVOModel::Instance().GetCurrentCard(0), nullptr);

    // One task per item kind 0 to 9, each inside the bands.
    const float topBalance = ItemGetDataVOModel::Instance().GetLastVO()->itemBalance;
    for (int type = 0; type <= 9; ++type) {
        SCOPED_TRACE("item kind " + std::to_string(type));
        const auto item = ItemCommonDataVOModel::Instance().FindByType(type);
        ASSERT_NE(item, nullptr);
        EXPECT_GT(item->maxCount, 0.0f);
        // A remaining amount above the last itemBalance makes FindBand log an error and fall back
        // to the first row. Keeping maxCount within that level avoids this even when nothing has
        // been collected yet.
        EXPECT_LE(item->maxCount, topBalance);
    }
    const auto& itemBands = ItemGetDataVOModel::Instance().GetVOList();
    for (size_t i = 0; i < itemBands.size(); ++i) {
        SCOPED_TRACE("ItemGetData " + std::to_string(itemBands[i]->id));
        // Both ends of the range are read by the draw, so a row with one element would yield 0 and
        // an error line.
        ASSERT_EQ(itemBands[i]->itemRange.size(), 2u);
        EXPECT_LE(itemBands[i]->itemRange[0], itemBands[i]->itemRange[1]);
        if (i > 0) {
            EXPECT_LT(itemBands[i - 1]->itemBalance, itemBands[i]->itemBalance);
        }
    }

    // Login days 1 to N each have their own cap, rising with the day.
    const auto& caps = RewardsMaxVOModel::Instance().GetVOList();
    for (size_t i = 0; i < caps.size(); ++i) {
        // GetCapRow uses the login day as a row id, so the ids must run from 1 without a gap:
        // index 0 holds id 1, index 1 holds id 2.
        EXPECT_EQ(caps[i]->id, static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_LT(caps[i - 1]->allCashRewardsMax, caps[i]->allCashRewardsMax);
        }
    }
    EXPECT_GT(PropRedeemVOModel::Instance().Count(), 0);
    EXPECT_GT(RedeemVOModel::Instance().Count(), 0);
    // Kept last so that it covers the load and all the lookups above.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace

/*
 * Pins the numbers and colours of the card board, then tests how a card order is chosen for a
 * language. The order tests write a client config into a temporary directory, register the card
 * sort table and have it parsed before they ask. With no table loaded, or an empty one, the
 * built-in order 1 to 13 comes back. Otherwise the first row that lists the language decides, and
 * the first row of all serves a language listed nowhere.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/util/engineutil/ColorConst.h"
#include "game/board/KVGameConst.h"
#include "game/data/PpCardSortVOModel.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

using namespace ProjectApp;
using engine::LogType;
using ZendricCore::ColorConst;

namespace {

using Cell = KVGameConst::CellOffset;

TEST(KVGameConstTest, NumbersOfTheBoard) {
    EXPECT_EQ(KVGameConst::MAX_CARDINDEX, 12);
    EXPECT_FALSE(KVGameConst::SHOW_GAME_LOG);
    EXPECT_FLOAT_EQ(KVGameConst::BLOCK_ROT_DURATION, 0.8f);
    EXPECT_EQ(KVGameConst::BOARD_DIMENSION, 5);
    EXPECT_FLOAT_EQ(KVGameConst::BLOCK_SIZE, 1.85f);
    EXPECT_FLOAT_EQ(KVGameConst::NormalBtnDelay, 2.0f);
    EXPECT_FLOAT_EQ(KVGameConst::RevivalDuration, 10.0f);
    EXPECT_EQ(KVGameConst::START_EACH_BLOCK_MIN_COUNT, 2);
    EXPECT_EQ(KVGameConst::MIN_ELIMINATE_COUNT, 3);

    EXPECT_EQ(std::vector<int>(KVGameConst::DEFULT_SORT.begin(), KVGameConst::DEFULT_SORT.end()),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // The fall numbers run to 5 but the fill numbers stop at 4, so the two lists cannot stand in
    // for each other.
    EXPECT_EQ(std::vector<int>(KVGameConst::FALL_BLOCK_NUMS.begin(), KVGameConst::FALL_BLOCK_NUMS.end()),
              (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::vector<int>(KVGameConst::FILL_BLOCK_NUMS.begin(), KVGameConst::FILL_BLOCK_NUMS.end()),
              (std::vector<int>{1, 2, 3, 4}));
    // Up, down, left, right: the neighbour order of every board walk.
    EXPECT_EQ(std::vector<Cell>(KVGameConst::FOUR_DIRECTS.begin(), KVGameConst::FOUR_DIRECTS.end()),
              (std::vector<Cell>{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}));
    EXPECT_FALSE(KVGameConst::POOL_ROOT);
}

TEST(KVGameConstTest, BlockColoursAreTheFourteenTextsInOrder) {
    const char* texts[] = {"fa9966ff", "2ea8dfff", "8c81c3ff", "feb11bff", "7ca23fff", "bd3393ff", "e1a77aff",
                           "bdbfbaff", "aad7b8ff", "8bcd20ff", "82c7d4ff", "5ad07fff", "ffae83ff", "986db2ff"};
    const auto& colors = KVGameConst::BLOCK_COLORS();
    // Asserted first because the loop runs over the size of the table but also indexes texts; a
    // longer table would read past the array.
    ASSERT_EQ(colors.size(), std::size(texts));
    for (size_t i = 0; i < colors.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        // The expected value comes from the parser itself, so the first colour is also checked
        // below against fractions worked by hand.
        EXPECT_EQ(colors[i], ColorConst::ParseHexRGBA(texts[i]));
    }
    // Each byte over 255: "fa9966ff" is (250, 153, 102, 255).
    EXPECT_FLOAT_EQ(colors[0].r, 250.0f / 255.0f);
    EXPECT_FLOAT_EQ(colors[0].g, 153.0f / 255.0f);
    EXPECT_FLOAT_EQ(colors[0].b, 102.0f / 255.0f);
    EXPECT_FLOAT_EQ(colors[0].a, 1.0f);
}

class KVGameConstCardSortTest : public qxtest::FrameworkTest {
protected:
    // Takes the rows, a JSON array, through the whole load path: it wraps them under the table's
    // name, writes them as the client file of one version, registers the model and parses. The
    // data path, the version and the file have to be in place before the parse, and the version
    // text is the same in the setting and in the file call.
    void LoadCardSort(const std::string& rows) {
        const std::filesystem::path packaged = temp.path() / "packaged";
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = "20220507150813";
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;  // read the built-in client file
        qxtest::WriteClientConfig(packaged, "20220507150813", R"({"PpCardSort":)" + rows + "}");
        ZendricCore::ConfigMgr::Instance().RegisterConfig("PpCardSort", PpCardSortVOModel::InstancePtr());
        ZendricCore::ConfigMgr::Instance().ParseClientConfigs();
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // own checks.
        ASSERT_EQ(ZendricCore::ConfigMgr::Instance().ClientConfigState(), ZendricCore::ConfigGroupState::Parsed);
    }
};

TEST_F(KVGameConstCardSortTest, OrderByLanguage) {
    const std::vector<int> builtIn{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Both checks of the unloaded state must come before LoadCardSort, since the table is filled
    // from then on.
    EXPECT_EQ(KVGameConst::CARD_SORT("en"), builtIn);  // before the table loads
    EXPECT_TRUE(KVGameConst::GetVoList().empty());

    LoadCardSort(R"([
        {"id":1,"Name":"west","Codename":["fr","en"],"cardSort":[3,1,2]},
        {"id":2,"Name":"north","Codename":["de","en"],"cardSort":[2,3,1]},
        {"id":3,"Name":"east","Codename":["id"],"cardSort":[9,8]}
    ])");
    struct Case {
        const char* language;
        std::vector<int> order;
    };
    // The code de is missing from the first row, so the second row's {2, 3, 1} is used. Orders of
    // two or three entries come back as written and are not filled up to 13.
    const Case cases[] = {
        {"en", {3, 1, 2}},  // listed twice: the earlier row
        {"de", {2, 3, 1}},
        {"id", {9, 8}},
        {"pt", {3, 1, 2}},  // listed nowhere: the first row
        {"", {3, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(KVGameConst::CARD_SORT(c.language), c.order);
    }
    // Asserted because index 2 is read next. Finding id 3 there shows that the rows keep the order
    // of the file.
    ASSERT_EQ(KVGameConst::GetVoList().size(), 3u);
    EXPECT_EQ(KVGameConst::GetVoList()[2]->id, 3);
}

TEST_F(KVGameConstCardSortTest, AnEmptyTableGivesTheBuiltInOrder) {
    // An empty array still parses, so the helper's own check passes. The table then has no first
    // row to fall back on, and the built-in order is returned without an error in the log.
    LoadCardSort("[]");
    EXPECT_EQ(KVGameConst::CARD_SORT("en"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace

/*
 * Pins the exact JSON text of the small player records and what comes back when such text is read.
 * The write tests compare whole strings, so a renamed, moved or added member fails them, while the
 * read tests parse text and check the values that come out. Enciphering the game id needs the
 * application's key and IV, so that test runs on a fixture that sets them before the body and
 * resets them after it. The other tests use no fixture and share no state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/AppStrings.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/BlockInfo.h"
#include "game/data/player/CharacterData.h"
#include "game/data/player/ChristmasSpinData.h"
#include "game/data/player/ChristmasTaskDate.h"
#include "game/data/player/FinishSigns.h"
#include "game/data/player/GuideBalance.h"
#include "game/data/player/MainCardData.h"
#include "game/data/player/RedeemData.h"
#include "support/TestHost.h"

using namespace ProjectApp;
using ZendricCore::JsonUtil;

namespace {

// Compares the whole text, so key order, the nested cell object and the absence of spaces are all
// part of the check. The third block, {{2, 4}, 8, 3}, must come out with x 2, y 4, number 8 and
// type 3, the kind being a bare integer and not a name.
TEST(SavedRecordsTest, ASavedBoardIsAnArrayOfCellNumberAndKindAsANumber) {
    const std::vector<BlockInfo> board = {
        {{0, 0}, 2, 0},
        {{4, 1}, 64, 1},
        {{2, 4}, 8, 3},  // an almighty block
    };
    EXPECT_EQ(JsonUtil::ToJson(board),
              R"([{"cell":{"x":0,"y":0},"number":2,"type":0},)"
              R"({"cell":{"x":4,"y":1},"number":64,"type":1},)"
              R"({"cell":{"x":2,"y":4},"number":8,"type":3}])");
}

// Both texts describe the same block. The second adds two derived members inside the cell:
// sqrt(3*3 + 1*1) = 3.1622777 and its square, 10. The reader must skip them and still produce the
// same cell, number and kind.
TEST(SavedRecordsTest, ACellIsReadFromItsXAndYWhateverElseTheWriterAdded) {
    const char* texts[] = {
        R"({"cell":{"x":3,"y":1},"number":32,"type":2})",
        R"({"cell":{"x":3,"y":1,"magnitude":3.1622777,"sqrMagnitude":10},"number":32,"type":2})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::optional<BlockInfo> block = JsonUtil::FromJson<BlockInfo>(text);
        // ASSERT leaves the test body on failure, because the lines below dereference the optional
        // and must not do so when it is empty.
        ASSERT_TRUE(block);
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(block->cell, (BlockInfo::Cell{3, 1}));
        EXPECT_EQ(block->number, 32);
        EXPECT_EQ(block->type, 2);
    }
}

// One row per record: a label for the failure trace, a function that builds and writes the record,
// and the exact text wanted. The function returns plain text and so hides the record's type, which
// lets unrelated types share one table.
struct RecordForm {
    const char* name;
    std::function<std::string()> write;
    const char* json;
};

// Each stored record writes its members by field name, in field order.
TEST(SavedRecordsTest, EveryStoredRecordWritesItsFieldsInOrder) {
    // The beginTime of 5000000000 is above 4294967295, so that row also fails if the time is cut
    // to 32 bits. The RedeemData row sets six members; the other five must still be written with
    // their defaults, the counts and the time as 0 and gameID as an empty text.
    const std::vector<RecordForm> rows = {
        {"FinishSigns", [] { return JsonUtil::ToJson(FinishSigns{3, true}); }, R"({"day":3,"isFinish":true})"},
        {"MainCardData",
         [] { return JsonUtil::ToJson(MainCardData{2, 1, 4, 6, 5000000000, 150}); },
         R"({"cardIndex":2,"redeemState":1,"taskState":4,"cardType":6,"beginTime":5000000000,"curRank":150})"},
        {"RedeemData",
         [] {
             RedeemData r;
             r.idByVo = 7;
             r.giftNameByVo = "PayPal";
             r.gameRewardByVo = 50;
             r.finishState = 4;
             r.timeText = "3d";
             r.redeemTime = "2026/12/30";
             return JsonUtil::ToJson(r);
         },
         R"({"idByVo":7,"giftNameByVo":"PayPal","gameRewardByVo":50,"finishState":4,"pendingCount":0,)"
         R"("processingCount":0,"verifyCount":0,"time":0,"timeText":"3d","gameID":"",)"
         R"("redeemTime":"2026/12/30"})"},
        {"CharacterData",
         [] { return JsonUtil::ToJson(CharacterData{11, 1, 2, 30, "00:29:30", ""}); },
         R"({"idByVo":11,"finishState":1,"characterCount":2,"characterWaitTime":30,)"
         R"("characterTimeText":"00:29:30","redeemTime":""})"},
        {"ChristmasTaskDate", [] { return JsonUtil::ToJson(ChristmasTaskDate{5, 2.5f, 0.75f}); },
         R"({"typeByVo":5,"maxCountByVo":2.5,"curCount":0.75})"},
        {"ChristmasSpinData", [] { return JsonUtil::ToJson(ChristmasSpinData{9, true}); },
         R"({"type":9,"finish":true})"},
        {"GuideBalance", [] { return JsonUtil::ToJson(GuideBalance{}); }, R"({"guideFinish":false,"guideCount":0})"},
    };
    for (const RecordForm& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.write(), row.json);
    }
}

// The application's key and IV, as the application sets them at start.
class SealedGameIdTest : public ::testing::Test {
protected:
    // The key and IV are shared by the whole process, so they are set before a test body writes or
    // reads a game id, and the destructor resets them for the tests that follow.
    SealedGameIdTest() { ZendricCore::AppStrings::Set("0123456789abcdef", "fedcba9876543210"); }
    ~SealedGameIdTest() override { ZendricCore::AppStrings::Reset(); }
    qxtest::LogRecorder log;
};

// Looks at the raw text first: part of the typed id must not be found in it, though the gameID key
// must be there with a text value. Reading that text under the same key and IV must then give the
// typed id back unchanged.
TEST_F(SealedGameIdTest, TheTypedGameIdIsStoredEncipheredAndReadBackPlain) {
    RedeemData request;
    request.idByVo = 2;
    request.gameID.value = "player.name@example.com";
    const std::string text = JsonUtil::ToJson(std::vector<RedeemData>{request});
    EXPECT_EQ(text.find("player.name"), std::string::npos);
    EXPECT_NE(text.find(R"("gameID":")"), std::string::npos);

    const auto back = JsonUtil::FromJson<std::vector<RedeemData>>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ((*back)[0].gameID.value, "player.name@example.com");

    // A member that does not decipher costs only itself, not the request list.
    const auto damaged =
        JsonUtil::FromJson<std::vector<RedeemData>>(R"([{"idByVo":5,"gameID":"plain-id","finishState":1}])");
    ASSERT_TRUE(damaged);
    ASSERT_EQ(damaged->size(), 1u);
    EXPECT_EQ((*damaged)[0].idByVo, 5);
    EXPECT_EQ((*damaged)[0].finishState, 1);
    EXPECT_EQ((*damaged)[0].gameID.value, "");
    // One damaged member gives exactly one warning, and the warning must not quote the stored
    // text, so a game id does not end up in the log.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "does not decipher"), 1);
    EXPECT_FALSE(log.Contains("plain-id"));
}

// 10.5 and 3.25 have exact float forms, so plain equality is enough here. A pass through an
// integer on either side would give 10 and 3.
TEST(SavedRecordsTest, SeasonalTaskAmountsKeepTheirFractions) {
    const std::string text = JsonUtil::ToJson(std::vector<ChristmasTaskDate>{{1, 10.5f, 3.25f}});
    const auto back = JsonUtil::FromJson<std::vector<ChristmasTaskDate>>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ((*back)[0].maxCountByVo, 10.5f);
    EXPECT_EQ((*back)[0].curCount, 3.25f);
}

TEST(SavedRecordsTest, MissingMembersKeepTheirDefaultsAndNullTextsReadAsEmpty) {
    const auto request = JsonUtil::FromJson<RedeemData>(R"({"idByVo":3,"gameID":null,"timeText":null})");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->idByVo, 3);
    EXPECT_EQ(request->finishState, 0);
    EXPECT_EQ(request->gameID.value, "");
    EXPECT_EQ(request->timeText, "");

    const auto card = JsonUtil::FromJson<MainCardData>(R"({"cardIndex":4,"beginTime":4102444800})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardIndex, 4);
    // 4102444800 is above 2147483647, so this fails if the time is read through a signed 32-bit
    // integer.
    EXPECT_EQ(card->beginTime, 4102444800);
    EXPECT_EQ(card->curRank, 0);
}

}  // namespace

// Won seasonal pieces across the end of the application: a piece shown in
// the reward popup, waiting behind it or flying to its task when the
// application ends is offered again at the next game start and paid once;
// a piece paid before the end is not paid again; damaged records of owed
// pieces are logged and dropped.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SeasonalTest.h"
#include "engine/store/KeyValueStore.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/player/OwedSeasonalPieces.h"
#include "game/defs/CtrlMsg.h"
#include "game/features/engagement/seasonal/ChristmasSpinBoard.h"

namespace {

using namespace ProjectApp;
using seasonaltest::SeasonalTest;

class ChristmasOwedPieceTest : public SeasonalTest {
protected:
    static constexpr const char* kOwedKey = "christmasOwedPieces";

    // The application ends (as a kill ends it: the store keeps what was
    // written, nothing more is paid) and starts again on the same device:
    // new controllers over the store, then the game start. `whileStopped`
    // runs between the two, with no controller running.
    void Restart(const std::function<void()>& whileStopped = {}) {
        // What the store held when the application ended; the old run's
        // screens and flights are torn down below, and what they would still
        // write is not the device's.
        std::vector<std::pair<std::string, std::string>> stored;
        for (const char* key : {kOwedKey, "christmasTaskList", "christmasSpinArray"})
            stored.emplace_back(key, host->store().GetString(key));
        StopControllers();
        for (const auto& [key, text] : stored) host->store().SetString(key, text);
        if (whileStopped) whileStopped();
        StartControllers();
        ZendricCore::CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownAfter, ZendricCore::Payload{});
        Frame(0.05f);
    }

    std::string StoredOwed() { return host->store().GetString(kOwedKey); }
    // The item type of the open popup's piece; -1 without a popup.
    int ShownType() {
        ChristmasRewardUI* popup = rewardCtrl.screen();
        return popup && popup->task() ? popup->task()->typeByVo : -1;
    }
    void CollectShown() {
        ASSERT_NE(rewardCtrl.screen(), nullptr);
        ASSERT_TRUE(Click(rewardCtrl.screen()->binding()->btn_main.get()));
    }
    float CollectedPieces() { return Task(1).curCount + Task(2).curCount + Task(9).curCount; }
};

TEST_F(ChristmasOwedPieceTest, PiecesShownOrWaitingWhenTheApplicationEndsAreOfferedAgainInOrderAndPaidOnce) {
    StoreBoard({{1, false}, {2, false}, {10, false}, {9, false}, {3, false}, {4, false}});
    ASSERT_TRUE(ChristmasSpinBoard::FinishSlot(0));
    ASSERT_TRUE(ChristmasSpinBoard::FinishSlot(1));
    ASSERT_TRUE(ChristmasSpinBoard::FinishSlot(2));  // the lucky puzzle: a drawn item's piece
    ASSERT_EQ(ShownType(), 1);
    ASSERT_EQ(rewardCtrl.waitingCount(), 2u);
    const std::vector<ChristmasOwedPiece> owedAtWin = local->ChristmasOwedPieces();
    ASSERT_EQ(owedAtWin.size(), 3u);
    const int luckyType = owedAtWin[2].typeByVo;
    ASSERT_TRUE(luckyType == 1 || luckyType == 2 || luckyType == 9) << luckyType;
    // Each piece is in the store from the moment it is won.
    EXPECT_EQ(StoredOwed(), R"([{"id":1,"typeByVo":1},{"id":2,"typeByVo":2},{"id":3,"typeByVo":)" +
                                std::to_string(luckyType) + "}]");

    Restart();
    EXPECT_TRUE(Board()[0].finish && Board()[1].finish && Board()[2].finish) << "the slots stay won";
    EXPECT_EQ(CollectedPieces(), 0);
    EXPECT_EQ(ShownType(), 1) << "the first piece won is offered first";
    EXPECT_EQ(rewardCtrl.waitingCount(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Info, "3 seasonal pieces won before are offered again"), 1);

    CollectShown();
    EXPECT_EQ(ShownType(), 2);
    // This one is closed without a collect: it pays nothing now and stays owed.
    Post(UICtrlMsg::CloseChristmasReward);
    EXPECT_EQ(ShownType(), luckyType);
    CollectShown();
    EXPECT_EQ(rewardCtrl.screen(), nullptr);
    Advance(6.0f);
    const float firstRun = CollectedPieces();
    // Two collections, each 1 to 2 (every task has more than 3 to go).
    EXPECT_GE(firstRun, 2.0f);
    EXPECT_LE(firstRun, 4.0f);
    EXPECT_EQ(StoredOwed(), R"([{"id":2,"typeByVo":2}])");

    Restart();
    EXPECT_EQ(CollectedPieces(), firstRun);
    EXPECT_EQ(ShownType(), 2) << "the piece closed uncollected";
    EXPECT_EQ(rewardCtrl.waitingCount(), 0u);
    const float watchBefore = Task(2).curCount;
    CollectShown();
    Advance(6.0f);
    EXPECT_GE(Task(2).curCount - watchBefore, 1.0f);
    EXPECT_LE(Task(2).curCount - watchBefore, 2.0f);
    EXPECT_EQ(StoredOwed(), "[]");
    // (The game start also enters the board, whose world finds no prop model here.)
    for (const char* writer : {OwedSeasonalPieces::tag, ChristmasRewardUICtrl::tag, "[GameFlowHelper]"})
        EXPECT_EQ(log.Count(engine::LogType::Error, writer), 0) << writer;
}

TEST_F(ChristmasOwedPieceTest, APiecePaidBeforeTheApplicationEndsIsNotPaidAgain) {
    enum class Flight { Lands, CutShort };
    for (const Flight flight : {Flight::Lands, Flight::CutShort}) {
        SCOPED_TRACE(flight == Flight::Lands ? "the piece lands" : "the flight is cut short");
        Task(1).curCount = 0;
        local->SaveChristmasTaskList();
        Post(UICtrlMsg::OpenChristmasReward, ChristmasTaskDate(Task(1)));
        CollectShown();
        if (flight == Flight::Lands) {
            Advance(3.0f);
        } else {
            Frame(0.05f);
            Post(UICtrlMsg::CloseRewardTransitionByIPhone);
            Frame(0.05f);
        }
        const float paid = Task(1).curCount;
        EXPECT_GE(paid, 1.0f);
        EXPECT_LE(paid, 2.0f);
        EXPECT_EQ(StoredOwed(), "[]") << "the pay settles the piece";

        Restart();
        EXPECT_EQ(rewardCtrl.screen(), nullptr) << "nothing is offered again";
        Advance(4.0f);
        EXPECT_EQ(Task(1).curCount, paid);
    }
}

TEST_F(ChristmasOwedPieceTest, APieceStillFlyingWhenTheApplicationEndsIsOfferedAgainAndPaidOnce) {
    enum class Source { SeasonalPopup, PopupAfterAGame };
    for (const Source source : {Source::SeasonalPopup, Source::PopupAfterAGame}) {
        SCOPED_TRACE(source == Source::SeasonalPopup ? "seasonal popup" : "popup after a game");
        for (int type : {1, 2, 9}) Task(type).curCount = 0;
        local->SaveChristmasTaskList();
        if (source == Source::SeasonalPopup) {
            Post(UICtrlMsg::OpenChristmasReward, ChristmasTaskDate(Task(1)));
            CollectShown();
        } else {
            GameFlowHelper::Instance().OpenIPhonePassReward({});
            ASSERT_NE(congratulationCtrl.screen(), nullptr);
            const int shown = videosShown;
            congratulationCtrl.screen()->Claim();
            if (videosShown > shown) AnswerVideo(true);
        }
        Frame(0.05f);
        ASSERT_EQ(OpenCount("RewardTrasitionByIPoneUI"), 1) << "the piece flies";
        const std::vector<ChristmasOwedPiece> owed = local->ChristmasOwedPieces();
        ASSERT_EQ(owed.size(), 1u);
        const int type = owed[0].typeByVo;

        Restart();
        EXPECT_EQ(CollectedPieces(), 0) << "the flight had not landed";
        EXPECT_EQ(ShownType(), type);
        CollectShown();
        Advance(3.0f);
        const float paid = CollectedPieces();
        EXPECT_GE(paid, 1.0f);
        EXPECT_LE(paid, 2.0f);
        EXPECT_EQ(Task(type).curCount, paid);
        EXPECT_EQ(StoredOwed(), "[]");

        Restart();
        EXPECT_EQ(rewardCtrl.screen(), nullptr);
        EXPECT_EQ(CollectedPieces(), paid);
    }
}

TEST_F(ChristmasOwedPieceTest, DamagedOwedRecordsAreLoggedAndDroppedWithoutACrash) {
    // A stored text that cannot be read at all is emptied by the local save
    // data (its error names the key); each damaged record of a readable list
    // is dropped with an error of its own, and the others are kept. A piece
    // won afterwards gets an id no kept record has.
    enum class Text { Unreadable, Readable };
    struct Case {
        const char* stored;
        Text text;
        int recordErrors;
        std::vector<int> offered;
        const char* storedAfter;
        int32_t nextId;
    };
    const Case cases[] = {
        {"[{\"id\":1,", Text::Unreadable, 0, {}, "[]", 1},
        {R"([{"id":"one","typeByVo":1}])", Text::Unreadable, 0, {}, "[]", 1},
        {R"({"id":1,"typeByVo":1})", Text::Unreadable, 0, {}, "[]", 1},
        // An id of 0, a repeated id, an item type without a task and a record without an id.
        {R"([{"id":0,"typeByVo":1},{"id":3,"typeByVo":2},{"id":3,"typeByVo":1},)"
         R"({"id":4,"typeByVo":7},{"typeByVo":9},{"id":5,"typeByVo":9}])",
         Text::Readable, 4, {2, 9}, R"([{"id":3,"typeByVo":2},{"id":5,"typeByVo":9}])", 6},
        // No id above the largest integer: the smallest free one.
        {R"([{"id":1,"typeByVo":2},{"id":2147483647,"typeByVo":1}])", Text::Readable, 0, {2, 1},
         R"([{"id":1,"typeByVo":2},{"id":2147483647,"typeByVo":1}])", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const int keyErrorsBefore = log.Count(engine::LogType::Error, kOwedKey);
        const int recordErrorsBefore = log.Count(engine::LogType::Error, OwedSeasonalPieces::tag);
        Restart([&] { host->store().SetString(kOwedKey, c.stored); });
        EXPECT_EQ(log.Count(engine::LogType::Error, OwedSeasonalPieces::tag) - recordErrorsBefore, c.recordErrors);
        EXPECT_EQ(log.Count(engine::LogType::Error, kOwedKey) > keyErrorsBefore, c.text == Text::Unreadable);
        EXPECT_EQ(StoredOwed(), c.storedAfter);
        std::vector<int> offered;
        while (rewardCtrl.screen()) {
            offered.push_back(ShownType());
            Post(UICtrlMsg::CloseChristmasReward);
        }
        EXPECT_EQ(offered, c.offered);
        Post(UICtrlMsg::OpenChristmasReward, ChristmasTaskDate(Task(1)));
        const std::vector<ChristmasOwedPiece>& owed = local->ChristmasOwedPieces();
        ASSERT_FALSE(owed.empty());
        EXPECT_EQ(owed.back().id, c.nextId);
        Post(UICtrlMsg::CloseChristmasReward);
        host->store().SetString(kOwedKey, "[]");
    }
}

}  // namespace

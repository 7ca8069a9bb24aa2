/*
 * Follows a redeem card through seeding, start, task window and queue. A stored card goes with the
 * table row at the same position, and its redeemState runs from 0 (idle) to 1 (task running) or
 * straight to 2 (queued), with 3 for a task whose window ended unmet. Each case writes its own
 * table and card list, calls `kv` directly and reads the list back. The device clock stands still
 * unless moved, so window starts can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CashoutFixture.h"
#include "game/data/PpCardVOModel.h"

using namespace ProjectApp;

namespace {

// One PpCard row: the task, the price currency, the task targets and days,
// and the rank columns.
std::string CardRow(int id, int taskType, int consumeType, const std::string& ranks = {}) {
    // The targets the transition cases rely on are fixed here: level 12, main cash 50 and a window
    // of 3 days. A given `ranks` replaces all the rank columns and is written as JSON members
    // without a leading comma.
    return "{\"id\":" + std::to_string(id) + ",\"taskType\":" + std::to_string(taskType) +
           ",\"consumeType\":" + std::to_string(consumeType) +
           ",\"consumeValue\":300,\"reward\":300,\"levelCount\":12,\"mainCardValue\":50,\"taskByDay\":3" +
           (ranks.empty() ? std::string(",\"rankBy1\":[1000,2000],\"rankAddBy2\":[10,20],\"rankBy3\":100,"
                                        "\"rankRemoveBy3\":[1,3],\"rankBy4\":[5,50]")
                          : "," + ranks) +
           "}";
}

// The order of the rows matters, because a card finds its row by position and not by id.
std::string Table(const std::vector<std::string>& rows) {
    std::string json = "{\"PpCard\":[";
    for (size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
    return json + "]}";
}

class MainCardQueueTest : public cashouttest::CashoutFixture {
protected:
    // Has to agree with taskByDay 3 in CardRow: 3 times 86400 is 259200 seconds.
    static constexpr int64_t kTaskSeconds = 3 * 86400;

    MainCardData& Card(size_t index) { return local->MainRedeemDataList().at(index); }
    // The stored list: idle cards before position `position`, which holds a
    // card in a state, its window begun `ago` seconds before now.
    MainCardData& PutCard(int state, int taskState, int64_t ago, int rank = 500, size_t position = 0) {
        // Replaces the whole stored list, so a reference taken from Card() before this call should
        // not be used after it. The returned one points into the new list.
        std::vector<MainCardData> list(position + 1);
        for (size_t i = 0; i < list.size(); ++i) list[i].cardIndex = static_cast<int>(i);
        MainCardData& card = list.back();
        card.redeemState = state;
        card.taskState = taskState;
        card.beginTime = NowSeconds() - ago;
        card.curRank = rank;
        local->SetMainRedeemDataList(list);
        return Card(position);
    }
};

TEST_F(MainCardQueueTest, SeedingAppendsMissingCardsAndKeepsTheStoredOnes) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(Table({CardRow(1, 0, 0), CardRow(2, 1, 0), CardRow(3, 2, 0),
                                                 CardRow(4, 2, 1), CardRow(5, 1, 2)})));
    // Three cards for five rows, filled with values that no row would produce, so a card that was
    // rewritten differs in at least one field.
    std::vector<MainCardData> stored(3);
    for (int i = 0; i < 3; ++i) {
        stored[i].cardIndex = i;
        stored[i].redeemState = i + 1;
        stored[i].taskState = 7;  // not the row's: seeding never rewrites a card
        stored[i].cardType = 4;
        stored[i].beginTime = 1234 + i;
        stored[i].curRank = 42 + i;
    }
    local->SetMainRedeemDataList(stored);

    kv->SeedMainCards();
    const std::vector<MainCardData>& cards = local->MainRedeemDataList();
    ASSERT_EQ(cards.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i].cardIndex, stored[i].cardIndex);
        EXPECT_EQ(cards[i].redeemState, stored[i].redeemState);
        EXPECT_EQ(cards[i].taskState, stored[i].taskState);
        EXPECT_EQ(cards[i].cardType, stored[i].cardType);
        EXPECT_EQ(cards[i].beginTime, stored[i].beginTime);
        EXPECT_EQ(cards[i].curRank, stored[i].curRank);
    }
    // The task kinds of rows 4 and 5, the two rows without a stored card.
    const int taskTypes[] = {2, 1};
    for (int i = 3; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i].cardIndex, i);
        EXPECT_EQ(cards[i].redeemState, 0);
        EXPECT_EQ(cards[i].taskState, taskTypes[i - 3]);
        EXPECT_EQ(cards[i].cardType, 0);
        EXPECT_EQ(cards[i].beginTime, 0);
        // The starting rank is drawn from rankBy1, with 1000 included and 2000 excluded.
        EXPECT_GE(cards[i].curRank, 1000);
        EXPECT_LT(cards[i].curRank, 2000);
    }
    // Saved: a new process reads the five cards.
    EXPECT_EQ(ZendricCore::PrefsUtil::ReadObject<std::vector<MainCardData>>("mainRedeemDataList")->size(), 5u);

    // A full list is left alone.
    kv->SeedMainCards();
    // Had the second call drawn on the table again, the list would have grown past the five rows.
    EXPECT_EQ(local->MainRedeemDataList().size(), 5u);
}

TEST_F(MainCardQueueTest, SeedingWithoutATableDoesNothing) {
    kv->SeedMainCards();
    EXPECT_TRUE(local->MainRedeemDataList().empty());
}

// A met target wins over an ended window, and the end itself counts as ended: a level of 11 at
// exactly kTaskSeconds expires. Task 0 checks the level, 1 the main cash, and 2 has nothing to
// check.
TEST_F(MainCardQueueTest, TaskTransitions) {
    struct Case {
        const char* name;
        int consumeType;
        int taskState;
        int state;
        int64_t ago;  // seconds since the window began
        float mainCash;
        int highestNumber;
        int expected;
    };
    // Level target 12, main cash target 50, a 3-day task window.
    const Case cases[] = {
        {"no task goes to the queue", 0, 2, 1, 0, 0, 0, 2},
        {"cash met a second before the end", 0, 1, 1, kTaskSeconds - 1, 50, 0, 2},
        {"cash short a second after the end", 0, 1, 1, kTaskSeconds + 1, 49.9f, 0, 3},
        {"cash short inside the window", 0, 1, 1, kTaskSeconds - 1, 49.9f, 0, 1},
        {"cash met after the end", 0, 1, 1, kTaskSeconds + 1, 80, 0, 2},
        {"level met after the end", 0, 0, 1, kTaskSeconds + 100, 0, 12, 2},
        {"level short inside the window", 0, 0, 1, kTaskSeconds - 1, 0, 11, 1},
        {"level short at the end", 0, 0, 1, kTaskSeconds, 0, 11, 3},
        {"unknown task waits", 0, 5, 1, kTaskSeconds + 1, 80, 12, 1},
        {"gift-card price: level check for a cash task", 1, 1, 1, 0, 80, 12, 2},
        {"gold price: level check for a card without task", 2, 2, 1, kTaskSeconds + 1, 0, 3, 3},
        {"idle stays", 0, 2, 0, kTaskSeconds + 1, 80, 12, 0},
        {"expired stays", 0, 2, 3, kTaskSeconds + 1, 80, 12, 3},
    };
    // Row n is priced in currency n; the card's own task kind decides, not the row's.
    ASSERT_TRUE(LoadClient<PpCardVOModel>(Table({CardRow(1, 0, 0), CardRow(2, 0, 1), CardRow(3, 0, 2)})));
    // For a row not priced in main cash the level is checked whatever the card's task. The
    // gift-card case passes on level 12, and the gold case expires on level 3 although a card
    // without a task would otherwise queue.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cards->SetMainReward(c.mainCash);
        local->SetHighestNumber(c.highestNumber);
        // Puts the card on the row with the wanted currency, since row positions 0 to 2 hold
        // currencies 0 to 2.
        const size_t position = static_cast<size_t>(c.consumeType);
        PutCard(c.state, c.taskState, c.ago, 500, position);
        // Cleared after the setup, because setting the balance posts messages of its own.
        ClearCounts();

        kv->TickMainCards(1);
        const MainCardData& card = Card(position);
        EXPECT_EQ(card.redeemState, c.expected);
        const bool changed = c.expected != c.state;
        EXPECT_EQ(UICount(10088), changed ? 1 : 0);
        EXPECT_EQ(CtrlCount(28), changed ? 1 : 0);
        // A change of state restarts the window and is saved at once, so a restart of the game
        // finds the new state.
        if (changed) {
            EXPECT_EQ(card.beginTime, NowSeconds());  // the new window starts now
            EXPECT_EQ(ZendricCore::PrefsUtil::ReadObject<std::vector<MainCardData>>("mainRedeemDataList")
                          ->at(position)
                          .redeemState,
                      c.expected);
        }
    }
}

// Above rankBy3 a step takes 10 to 19 off: 500 becomes 481 to 490, or 462 to 480 after two steps,
// and 105 stops at 100. At 100 the rank instead rises by 1 or 2. Below rankBy4's 50 it is drawn
// anew from 5 to 49.
TEST_F(MainCardQueueTest, RankSteps) {
    struct Case {
        const char* name;
        int rank;
        int multiplier;
        int low;   // the rank after the step lies in [low, high]
        int high;
    };
    // rankBy1 (1000, 2000), rankAddBy2 (10, 20), rankBy3 100, rankRemoveBy3 (1, 3), rankBy4 (5, 50).
    const Case cases[] = {
        {"fast phase", 500, 1, 481, 490},
        {"never past rankBy3", 105, 1, 100, 100},
        {"two steps at once", 500, 2, 462, 480},
        {"multiplier 0 keeps the rank", 500, 0, 500, 500},
        {"pushed back above rankBy4", 100, 1, 101, 102},
        {"redrawn below rankBy4", 20, 1, 5, 49},
        {"at rankBy4 it stays", 50, 1, 50, 50},
    };
    ASSERT_TRUE(LoadClient<PpCardVOModel>(Table({CardRow(1, 2, 0)})));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Steps are random, so each case is repeated, with a fresh card whose minute has just
        // passed.
        for (int draw = 0; draw < 40; ++draw) {
            PutCard(2, 2, 60, c.rank);
            ClearCounts();
            kv->TickMainCards(c.multiplier);
            ASSERT_GE(Card(0).curRank, c.low);
            ASSERT_LE(Card(0).curRank, c.high);
            ASSERT_EQ(Card(0).beginTime, NowSeconds());  // the window restarts
            ASSERT_EQ(Card(0).redeemState, 2);
            ASSERT_EQ(UICount(10088), 1);
            // The controller message belongs to a change of state. A rank step only posts the UI
            // message, even when multiplier 0 leaves the rank as it was.
            ASSERT_EQ(CtrlCount(28), 0);
        }
    }
}

TEST_F(MainCardQueueTest, QueuedCardWaitsForItsMinute) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(Table({CardRow(1, 2, 0)})));
    // Kept to show that an early tick leaves the window alone. Restarting it on each tick would
    // mean that the minute never passes.
    const int64_t begun = NowSeconds() - 59;
    PutCard(2, 2, 59, 500);
    kv->TickMainCards(1);
    EXPECT_EQ(Card(0).curRank, 500);
    EXPECT_EQ(Card(0).beginTime, begun);
    EXPECT_EQ(UICount(10088), 0);

    // Brings the wait to exactly 60 seconds, which is enough for a step.
    AdvanceSeconds(1);
    kv->TickMainCards(1);
    EXPECT_GE(Card(0).curRank, 481);
    EXPECT_LE(Card(0).curRank, 490);
}

TEST_F(MainCardQueueTest, CardsWithoutARowAreSkipped) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(Table({CardRow(1, 2, 0)})));
    MainCardData queued;
    queued.redeemState = 2;
    queued.curRank = 500;
    // Two queued cards for a single row. beginTime is left at its default, which lies far more
    // than a minute back, so the first card steps at once.
    local->SetMainRedeemDataList({queued, queued});
    kv->TickMainCards(1);
    EXPECT_LT(Card(0).curRank, 500);
    // The card without a row keeps its rank and is logged, and the tick still handles the card
    // that has one.
    EXPECT_EQ(Card(1).curRank, 500);
    EXPECT_TRUE(log.Contains("ppcardVoList is error, _index = 1"));
}

TEST_F(MainCardQueueTest, StartOfACard) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(Table({CardRow(1, 2, 0), CardRow(2, 0, 0)})));
    kv->SeedMainCards();
    local->SetLastRedeemIndex(6);
    // Moves the clock off the fixture's start time, so the beginTime checks below can't be met by
    // an older value.
    AdvanceSeconds(10);

    // Row 1 has no task, so its card goes straight to the queue. Row 2 has a level task, so its
    // card starts in state 1.
    EXPECT_TRUE(kv->StartMainCard(Card(0)));
    EXPECT_EQ(Card(0).redeemState, 2);
    EXPECT_TRUE(kv->StartMainCard(Card(1)));
    EXPECT_EQ(Card(1).redeemState, 1);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Card(i).beginTime, NowSeconds());
        // The card keeps the last redeem index, 6, as its cardType at the moment it starts.
        EXPECT_EQ(Card(i).cardType, 6);
    }
    // Only an idle card starts.
    EXPECT_FALSE(kv->StartMainCard(Card(0)));
    EXPECT_EQ(ZendricCore::PrefsUtil::ReadObject<std::vector<MainCardData>>("mainRedeemDataList")->at(1).redeemState,
              1);
}

TEST_F(MainCardQueueTest, FirstIdleMainCardStopsAtAMissingRow) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(Table({CardRow(1, 2, 2), CardRow(2, 2, 0), CardRow(3, 2, 0)})));
    kv->SeedMainCards();
    // Position 0 is out because its row is priced in gold, and this takes out position 1 by making
    // it busy, which leaves position 2.
    Card(1).redeemState = 1;
    ASSERT_NE(kv->GetFirstIdleMainCard(), nullptr);
    EXPECT_EQ(kv->GetFirstIdleMainCard()->cardIndex, 2);  // the gold card is no main card
}

// The search ends with null and a log line at the first card whose row is missing, even though
// idle cards follow, so callers have to check the pointer.
TEST_F(MainCardQueueTest, FirstIdleMainCardWithoutTheFirstRowIsNone) {
    local->SetMainRedeemDataList(std::vector<MainCardData>(3));  // idle cards, no table
    EXPECT_EQ(kv->GetFirstIdleMainCard(), nullptr);
    EXPECT_TRUE(log.Contains("ppcardVoList is null"));
}

}  // namespace

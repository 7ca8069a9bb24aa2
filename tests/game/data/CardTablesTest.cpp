/*
 * Checks the look-ups and derived values of five card tables: which row answers a country,
 * language, position or id, what is returned when none does, and how a card's rank moves. The
 * tests load a few JSON rows with LoadClient, then query the shared model instance and compare the
 * result with values worked out from those rows, often together with the captured error lines.
 * Random draws come from a generator with a fixed seed and are held against ranges, whose upper
 * end in the table is exclusive. The tables do not treat repeated ids, missing matches and empty
 * lists alike, so a rule proved for one must not be carried over to another.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlayTableTest.h"
#include "engine/runtime/Random.h"
#include "game/data/CardLocalVOModel.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/GPCardVOModel.h"
#include "game/data/PpCardSortVOModel.h"
#include "game/data/PpCardVOModel.h"

using namespace ProjectApp;
using engine::LogType;

namespace {

// Passed in by the caller as the fallback order. No row in these tests holds this list, so getting
// it back proves that no row supplied an order.
const std::vector<int> kDefaultSort{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

using CardTablesTest = qxtest::PlayTableTest;

// ---- CardLocal ----

TEST_F(CardTablesTest, CardLocalFirstRowWithACodeInTheCountryWins) {
    ASSERT_TRUE(LoadClient<CardLocalVOModel>(R"({"CardLocal":[
        {"id":1,"Codename":["US"],"redeemValue":1.5,"currency":"US$","cardSort":[1,2,3]},
        {"id":2,"Codename":["PH","US"],"redeemValue":55,"currency":"P","cardSort":[5,1]},
        {"id":3,"Codename":["BR"],"redeemValue":5,"currency":"R$","cardSort":[2,1]}
    ]})"));
    const CardLocalVOModel& table = CardLocalVOModel::Instance();
    struct Case {
        const char* country;
        const char* currency;
        float redeemValue;
        std::vector<int> sort;
    };
    // A row matches when the country text contains one of its codes, so "xUSx" finds "US". US
    // stands in rows 1 and 2 and takes the first, with 1.5 and not 55. Without a match the
    // currency is "$", the value 1 and the order the one passed in.
    const Case cases[] = {
        {"US", "US$", 1.5f, {1, 2, 3}},  // in two rows: the first one
        {"PH", "P", 55.0f, {5, 1}},       {"BR", "R$", 5.0f, {2, 1}},
        {"xUSx", "US$", 1.5f, {1, 2, 3}},  // contained, not equal
        {"us", "$", 1.0f, kDefaultSort},   // case as stored
        {"FR", "$", 1.0f, kDefaultSort},  {"", "$", 1.0f, kDefaultSort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // The three getters are checked for the same country because they must all answer from the
        // same row.
        EXPECT_EQ(table.CurrencyFor(c.country), c.currency);
        EXPECT_FLOAT_EQ(table.RedeemValueFor(c.country), c.redeemValue);
        EXPECT_EQ(table.CardSortFor(c.country, kDefaultSort), c.sort);
    }
    // A country that no row names is an ordinary result and writes no error line.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Any text contains the empty text, so a row with an empty code catches every country, even an
// empty one. Its place matters, since the first match wins: JP still gets row 4 only because that
// row stands before the catch-all.
TEST_F(CardTablesTest, CardLocalEmptyCodeMatchesEveryCountryAndEmptyOrderFallsBack) {
    ASSERT_TRUE(LoadClient<CardLocalVOModel>(R"({"CardLocal":[
        {"id":4,"Codename":["JP"],"currency":"Y","cardSort":[]},
        {"id":5,"Codename":[""],"currency":"E","redeemValue":2,"cardSort":[3]}
    ]})"));
    const CardLocalVOModel& table = CardLocalVOModel::Instance();
    EXPECT_EQ(table.CurrencyFor(""), "E");
    EXPECT_EQ(table.CurrencyFor("DE"), "E");
    EXPECT_EQ(table.CardSortFor("DE", kDefaultSort), std::vector<int>{3});

    // The JP row matches but has no order to give.
    EXPECT_EQ(table.CurrencyFor("JP"), "Y");
    // The fallback is the list passed in, not the next matching row: row 5 matches JP too and
    // would have given {3}.
    EXPECT_EQ(table.CardSortFor("JP", kDefaultSort), kDefaultSort);
    EXPECT_EQ(log.Count(LogType::Error, "[CardLocalVOModel]CardSortFor: row 4 has an empty cardSort"), 1);
}

// An unloaded table answers like a loaded one without a match, so callers need not check for
// loading first.
TEST_F(CardTablesTest, CardLocalBeforeLoadingGivesTheDefaults) {
    const CardLocalVOModel& table = CardLocalVOModel::Instance();
    EXPECT_EQ(table.CurrencyFor("US"), "$");
    EXPECT_FLOAT_EQ(table.RedeemValueFor("US"), 1.0f);
    EXPECT_EQ(table.CardSortFor("US", kDefaultSort), kDefaultSort);
}

// ---- PpCardSort ----

TEST_F(CardTablesTest, PpCardSortFirstLanguageMatchElseRowZero) {
    // A language that no row names gets the order of row 0, so "ja" gives {1, 2} and not the list
    // passed in. CardLocal differs here: it goes straight to the passed list.
    ASSERT_TRUE(LoadClient<PpCardSortVOModel>(R"({"PpCardSort":[
        {"id":1,"Name":"English","Codename":["en"],"cardSort":[1,2]},
        {"id":2,"Name":"Latin","Codename":["pt","es"],"cardSort":[2,1]},
        {"id":3,"Name":"Spanish","Codename":["es"],"cardSort":[3,1]}
    ]})"));
    struct Case {
        const char* language;
        std::vector<int> sort;
    };
    const Case cases[] = {
        {"en", {1, 2}}, {"pt", {2, 1}}, {"es", {2, 1}},  // in two rows: the earlier one
        {"ja", {1, 2}},                                  // in none: row 0
        {"EN", {1, 2}},                                  // equality, not containment: row 0 as well
        {"", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(PpCardSortVOModel::Instance().CardSortFor(c.language, kDefaultSort), c.sort);
    }
}

// Three ways to end up without an order: the table is not loaded, it is loaded with no rows, or
// the matching row has an empty cardSort. The first two leave no row 0 to fall back on.
TEST_F(CardTablesTest, PpCardSortWithoutRowsOrOrderUsesTheDefault) {
    // Not loaded: 1 to 13.
    EXPECT_EQ(PpCardSortVOModel::Instance().CardSortFor("en", kDefaultSort), kDefaultSort);

    // An empty list is a successful load, not a failed one.
    ASSERT_TRUE(LoadClient<PpCardSortVOModel>(R"({"PpCardSort":[]})"));
    EXPECT_EQ(PpCardSortVOModel::Instance().FindByLanguage("en"), nullptr);
    EXPECT_EQ(PpCardSortVOModel::Instance().CardSortFor("en", kDefaultSort), kDefaultSort);

    Restart();
    ASSERT_TRUE(
        LoadClient<PpCardSortVOModel>(R"({"PpCardSort":[{"id":7,"Codename":["en"],"cardSort":[]}]})"));
    EXPECT_EQ(PpCardSortVOModel::Instance().CardSortFor("en", kDefaultSort), kDefaultSort);
    EXPECT_EQ(log.Count(LogType::Error, "[PpCardSortVOModel]CardSortFor: row 7 has an empty cardSort"), 1);
}

// ---- PpCard ----

constexpr const char* kCards = R"({"PpCard":[
    {"id":11,"taskType":0,"consumeType":0,"consumeValue":300,"reward":300,"levelCount":12,"taskByDay":3,
     "rankBy1":[3000,5000],"rankAddBy2":[10,20],"rankBy3":100,"rankRemoveBy3":[1,6],"rankAddBy3_Video":[1,3],
     "rankBy4":[20,80]},
    {"id":12,"taskType":2,"consumeType":1,"consumeValue":500,"reward":10,"levelTask":10,"taskByDay":1},
    {"id":11,"taskType":1,"consumeType":2,"mainCardValue":500}
]})";

TEST_F(CardTablesTest, PpCardByPositionAndById) {
    // Before the table has loaded.
    EXPECT_EQ(PpCardVOModel::Instance().GetCardAt(0), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "ppcardVoList is null"), 1);
    // Drops the expected error of the unloaded table, so that the zero count below speaks for the
    // valid look-up alone.
    log.Clear();

    ASSERT_TRUE(LoadClient<PpCardVOModel>(kCards));
    const PpCardVOModel& table = PpCardVOModel::Instance();
    ASSERT_NE(table.GetCardAt(1), nullptr);
    EXPECT_EQ(table.GetCardAt(1)->id, 12);
    EXPECT_FALSE(table.GetCardAt(1)->IsMainCard());
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // The table has three rows, so 3 is the first position past the end and -1 lies just before
    // the start. Both give null and log the index they were asked for.
    for (int index : {3, -1}) {
        SCOPED_TRACE(index);
        log.Clear();
        EXPECT_EQ(table.GetCardAt(index), nullptr);
        EXPECT_TRUE(log.Contains("ppcardVoList is error, _index = " + std::to_string(index)));
    }

    // A repeated id finds the later row, as every table's id look-up does.
    ASSERT_NE(table.GetCardById(11), nullptr);
    // The row's index is its zero-based position, so 2 identifies the third row. The first row has
    // id 11 as well, and the id alone could not tell them apart.
    EXPECT_EQ(table.GetCardById(11)->index, 2);
    EXPECT_EQ(table.GetCardById(99), nullptr);

    const PpCardVO& first = *table.GetCardAt(0);
    EXPECT_TRUE(first.IsMainCard());
    // taskByDay counts days and the result is in seconds: 3 days give 259200.
    EXPECT_EQ(first.WaitingSeconds(), 3 * 86400);
    // The highest rank is rankBy1[1] itself, 5000, although a first rank drawn from the same pair
    // stops at 4999.
    EXPECT_EQ(first.HighestRank(), 5000);
}

// A rank above rankBy3 (100) is in the fast phase, where each step takes off a draw from
// rankAddBy2. From 100 down the slow phase applies, and rankBy4 (20, 80) decides there: above 80
// the rank is pushed back up, at 80 it stays, below 80 it is drawn anew.
TEST_F(CardTablesTest, PpCardRankMoves) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(kCards));
    const PpCardVO& card = *PpCardVOModel::Instance().GetCardAt(0);
    engine::Random random(3);

    std::set<int> firstRanks;
    // Many draws make a value outside the range likely to show. The checks below bound the results
    // but do not demand that 3000 or 4999 itself turns up.
    for (int i = 0; i < 2000; ++i) firstRanks.insert(card.DrawFirstRank(random));
    EXPECT_GE(*firstRanks.begin(), 3000);
    EXPECT_LE(*firstRanks.rbegin(), 4999);

    struct Case {
        const char* what;
        int rank;
        int advanceCount;
        int low;  // every result lies in [low, high]
        int high;
    };
    // One fast step takes off 10 to 19, so 500 ends at 481 to 490, and three steps take off 30 to
    // 57, giving 443 to 470. From 105 a step would reach 86 to 95, but the phase stops at 100. In
    // the slow phase rankRemoveBy3 [1,6] adds 1 to 5, so 100 becomes 101 to 105.
    const Case cases[] = {
        {"fast phase: 500 less 10 to 19", 500, 1, 481, 490},
        {"fast phase, three steps", 500, 3, 443, 470},
        {"fast phase stops at rankBy3", 105, 1, 100, 100},
        {"no step above rankBy3", 500, 0, 500, 500},
        {"slow phase at rankBy3: pushed back 1 to 5", 100, 1, 101, 105},
        {"slow phase just above rankBy4[1]", 81, 1, 82, 86},
        {"at rankBy4[1] the rank stays", 80, 1, 80, 80},
        {"below rankBy4[1]: redrawn from 20 to 79", 50, 1, 20, 79},
        {"far below: redrawn as well", 1, 1, 20, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 200; ++i) {
            const int rank = card.AdvanceRank(c.rank, c.advanceCount, random);
            // ASSERT ends the test at the first result outside the range, where EXPECT could
            // repeat the same failure up to 200 times.
            ASSERT_GE(rank, c.low);
            ASSERT_LE(rank, c.high);
        }
    }

    // Takes a fixed step and no random source, so exact results can be checked. 25 less 10 would
    // be 15 and is held at 20, the lower end of rankBy4.
    EXPECT_EQ(card.LowerRankBy(60, 10), 50);
    EXPECT_EQ(card.LowerRankBy(25, 10), 20);  // not below rankBy4[0]
    EXPECT_EQ(card.LowerRankBy(15, 10), 15);  // already below it: stays
    EXPECT_EQ(card.LowerRankBy(60, -5), 60);  // a negative step does not raise it
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// A pair with fewer than two elements cannot be drawn from. The row is still used: the first and
// highest rank fall back to rankBy3, the moves return the rank they were given, and the log names
// the method, card and field.
TEST_F(CardTablesTest, PpCardShortRankPairsKeepTheRankAndLog) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(R"({"PpCard":[
        {"id":21,"rankBy1":[3000],"rankAddBy2":[10],"rankBy3":100,"rankRemoveBy3":[],"rankBy4":[20]}
    ]})"));
    const PpCardVO& card = *PpCardVOModel::Instance().GetCardAt(0);
    engine::Random random(5);
    struct Case {
        const char* what;
        int got;
        int expected;
        const char* logLine;
    };
    // The calls run while this array is being built, so all the log lines exist before the loop
    // looks at them. Each line differs in method or field, which is why a count of one per line
    // holds. AdvanceRank appears twice: 500 is in the fast phase and needs rankAddBy2, 90 is in
    // the slow phase and needs rankBy4.
    const Case cases[] = {
        {"first rank falls back to rankBy3", card.DrawFirstRank(random), 100,
         "[PpCardVOModel]DrawFirstRank: card 21 has 1 element(s) in rankBy1, 2 needed"},
        {"highest rank falls back to rankBy3", card.HighestRank(), 100,
         "[PpCardVOModel]HighestRank: card 21 has 1 element(s) in rankBy1, 2 needed"},
        {"fast phase keeps the rank", card.AdvanceRank(500, 1, random), 500,
         "[PpCardVOModel]AdvanceRank: card 21 has 1 element(s) in rankAddBy2, 2 needed"},
        {"slow phase keeps the rank", card.AdvanceRank(90, 1, random), 90,
         "[PpCardVOModel]AdvanceRank: card 21 has 1 element(s) in rankBy4, 2 needed"},
        {"direct step keeps the rank", card.LowerRankBy(90, 10), 90,
         "[PpCardVOModel]LowerRankBy: card 21 has 1 element(s) in rankBy4, 2 needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
        EXPECT_EQ(log.Count(LogType::Error, c.logLine), 1);
    }
}

// The push-back may not lift a rank above rankBy1[1]. From 100 the draw gives 101 to 105, and the
// cap of 102 turns the four higher results into 102.
TEST_F(CardTablesTest, PpCardSlowPhaseIsCappedAtTheHighestRank) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(R"({"PpCard":[
        {"id":22,"rankBy1":[50,102],"rankAddBy2":[1,2],"rankBy3":100,"rankRemoveBy3":[1,6],"rankBy4":[20,80]},
        {"id":23,"rankBy1":[300,400],"rankAddBy2":[1,2],"rankBy3":100,"rankRemoveBy3":[4],"rankBy4":[20,80]}
    ]})"));
    engine::Random random(5);
    std::set<int> ranks;
    for (int i = 0; i < 200; ++i)
        ranks.insert(PpCardVOModel::Instance().GetCardAt(0)->AdvanceRank(100, 1, random));
    // Exact equality needs both values to turn up within the 200 draws; the fixed seed makes the
    // outcome repeatable.
    EXPECT_EQ(ranks, (std::set<int>{101, 102}));

    // A push-back pair too short to draw from keeps the rank.
    EXPECT_EQ(PpCardVOModel::Instance().GetCardAt(1)->AdvanceRank(90, 1, random), 90);
    // 90 lies above rankBy4[1] (80), so the slow phase has to push it back and needs
    // rankRemoveBy3, which has a single element in this row.
    EXPECT_EQ(log.Count(LogType::Error, "card 23 has 1 element(s) in rankRemoveBy3, 2 needed"), 1);
}

// ---- CharacterCard ----

TEST_F(CardTablesTest, CharacterCardGradesGroupsAndIds) {
    ASSERT_TRUE(LoadClient<CharacterCardVOModel>(R"({"CharacterCard":[
        {"id":1,"characterName":"Rowan","characterLevel":"B","characterType":1,"redeemCount":3,"waitTime":30},
        {"id":2,"characterName":"Elira","characterLevel":"A","characterType":2,"redeemCount":5,"waitTime":60},
        {"id":3,"characterName":"Vex","characterLevel":"S","characterType":1,"redeemCount":10,"waitTime":120},
        {"id":4,"characterName":"Odd","characterLevel":"SS","characterType":1},
        {"id":1,"characterName":"Again","characterLevel":"","characterType":3}
    ]})"));
    const CharacterCardVOModel& table = CharacterCardVOModel::Instance();
    struct Case {
        int position;
        int grade;
        bool special;
    };
    // Addressed by position because id 1 occurs twice. B, A and S give 0, 1 and 2, and of these
    // only S is special; an unknown grade such as "SS" and an empty one count as 0.
    const Case cases[] = {{0, 0, false}, {1, 1, false}, {2, 2, true}, {3, 0, false}, {4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(table.GetVOByIndex(c.position)->GradeLevel(), c.grade);
        EXPECT_EQ(table.GetVOByIndex(c.position)->IsSpecialGrade(), c.special);
    }

    std::vector<std::string> group1;
    for (const auto& row : table.GetCharactersByType(1)) group1.push_back(row->characterName);
    // The group keeps the order of the table, and a type without rows gives an empty list.
    EXPECT_EQ(group1, (std::vector<std::string>{"Rowan", "Vex", "Odd"}));
    EXPECT_TRUE(table.GetCharactersByType(9).empty());

    // The earlier row wins here, the opposite of PpCard, where a repeated id finds the later one.
    ASSERT_NE(table.GetCharacterById(1), nullptr);
    EXPECT_EQ(table.GetCharacterById(1)->characterName, "Rowan");  // the first of the repeated id
    EXPECT_EQ(table.GetCharacterById(7), nullptr);

    const CharacterCardVO& vex = *table.GetCharacterById(3);
    // waitTime is in minutes: 120 times 60 gives 7200 seconds.
    EXPECT_EQ(vex.WaitSeconds(), 7200);
    // Finished means that the count has reached redeemCount, here 10, so 9 is not enough and 10
    // is.
    EXPECT_FALSE(vex.IsFinishedAt(9));
    EXPECT_TRUE(vex.IsFinishedAt(10));
    // The address ends in the row's id, 3, and not in its position, which is 2.
    EXPECT_EQ(vex.IconUrl(), "ui://KV511_CharactorRedeem/icon_3");
    EXPECT_EQ(vex.GameIdUrl(), "ui://KV511_CharactorRedeem/gameID_3");
}

// ---- GPCard ----

TEST_F(CardTablesTest, GPCardCurrentCardAndTheLastGrant) {
    std::string rows;
    for (int id = 1; id <= 10; ++id) {
        if (!rows.empty()) rows += ",";
        // The card value is twice the id, so a value read back tells which row was found: 18 can
        // only be id 9.
        rows += R"({"id":)" + std::to_string(id) + R"(,"card":)" + std::to_string(id * 2) + "}";
    }
    ASSERT_TRUE(LoadClient<GPCardVOModel>(R"({"GPCard":[)" + rows + "]}"));
    const GPCardVOModel& table = GPCardVOModel::Instance();

    struct Case {
        int storedId;
        float card;  // 0: no current card
        bool canAdd;
    };
    // Having a current card and being able to add one are separate: id 10, the last of 10 rows,
    // still has its card of 20 but allows no further one. Id 11 is past the table and has neither.
    const Case cases[] = {
        {0, 2.0f, true},                                          // a stored 0 reads as 1
        {1, 2.0f, true},   {9, 18.0f, true}, {10, 20.0f, false},  // 10 rows, id 10: reach max
        {11, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedId);
        // The line about reaching the maximum may be left from the previous case, so the log
        // starts empty for each stored id.
        log.Clear();
        const auto current = table.GetCurrentCard(c.storedId);
        if (c.card == 0.0f) {
            EXPECT_EQ(current, nullptr);
        } else {
            ASSERT_NE(current, nullptr);
            EXPECT_FLOAT_EQ(current->card, c.card);
        }
        EXPECT_EQ(table.CanAddGooglePlayCard(c.storedId), c.canAdd);
        // Comparing with the negated flag checks both directions at once: the line must be there
        // when adding is refused and must be absent when it is allowed.
        EXPECT_EQ(log.Contains("[GPCardCongratulationUICtrl] CanAddGooglePlayCard  GooglePlayCardID:" +
                               std::to_string(c.storedId) + ", reach max return false"),
                  !c.canAdd);
    }
}

}  // namespace

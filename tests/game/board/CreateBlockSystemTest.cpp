/*
 * Deals random boards and single blocks through the fixture's creator and checks the fill rules:
 * which numbers appear, where the first blocks may lie, and that no three equal blocks join.
 * Boards are either dealt from a seed or drawn as text with LayOut, then read back with At. Ids
 * run on from one board to the next, so tests compare them with the counter instead of fixed
 * numbers. The later tests call the weighted and list pickers directly with a seeded generator of
 * their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/runtime/Random.h"
#include "game/board/BoardRandom.h"
#include "game/board/ListRandomUtil.h"
#include "game/board/RandomUtil.h"

namespace {

using ProjectApp::Block;
using ProjectApp::BlockType;
using ProjectApp::BoardCell;

class CreateBlockSystemTest : public boardtest::BoardFixture {
protected:
    // The size of the connected group of equal numbers through the cell, made
    // of blocks that are not Almighty.
    int PlainGroupSize(BoardCell start) const {
        // The start cell must hold a block, because its number is compared with that of the
        // neighbours.
        const Block* first = At(start.x, start.y);
        std::vector<BoardCell> seen{start};
        // The list is both the result and the work queue: cells pushed at the end are visited
        // later by this same loop. An index stays valid when the vector grows, where an iterator
        // would not.
        for (size_t i = 0; i < seen.size(); ++i) {
            for (const auto& d : ProjectApp::KVGameConst::FOUR_DIRECTS) {
                const BoardCell next = seen[i] + d;
                // There is no bounds check here, so a search from an edge cell relies on the null
                // result to drop neighbours off the board.
                const Block* b = board().GetBlock(next.x, next.y);
                if (!b || b->Type == BlockType::Almighty || b->Number != first->Number) continue;
                if (std::find(seen.begin(), seen.end(), next) == seen.end()) seen.push_back(next);
            }
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(CreateBlockSystemTest, NewBoardsAreFullWithTwoSeedsOfEachNumberAndNoPlainGroupOfThree) {
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        ProjectApp::BoardRandom::SeedRules(seed);
        // Blocks take ids in creation order: the seeds are the first ten of the board.
        const int firstId = ProjectApp::CreateBlockSystem::blockIdCounter() + 1;
        creator().InitBoard();
        std::map<int, int> seedCounts;
        int blocks = 0;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                const Block* block = At(x, y);
                ASSERT_NE(block, nullptr);
                ++blocks;
                // If the counter stood at 100, firstId is 101 and the seeds are ids 101 to 110.
                if (block->id < firstId + 10) {
                    ++seedCounts[block->Number];
                    if (block->Number == 5) {
                        EXPECT_LE(y, 2);
                    }
                } else {
                    EXPECT_LE(block->Number, 4);  // the fill's numbers, or 0
                }
                if (block->Type != BlockType::Almighty) {
                    ASSERT_LT(PlainGroupSize({x, y}), 3) << "at (" << x << ", " << y << ")";
                }
            }
        }
        EXPECT_EQ(blocks, 25);
        EXPECT_EQ(seedCounts, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
        if (HasFatalFailure()) return;
    }
}

TEST_F(CreateBlockSystemTest, ACellWhereEveryNumberWouldCompleteAGroupGetsAnAlmightyBlock) {
    // The last string is row y = 0 and x runs from the left, so the gap in "1 1 . 2 2" is (2, 1).
    LayOut({
        ". . . . .",
        ". . 3 . .",
        ". . 3 . .",
        "1 1 . 2 2",
        ". . 4 4 .",
    });
    // Every fill number has a pair next to (2, 1): 3s above, 1s left, 2s right, 4s below.
    Block* block = creator().CreateWithoutGroup(2, 1, ProjectApp::KVGameConst::FILL_BLOCK_NUMS);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Number, 0);
    EXPECT_EQ(block->Type, BlockType::Almighty);

    // With one number free, that number is taken.
    LayOut({
        ". . . . .",
        ". . 3 . .",
        ". . 3 . .",
        "1 1 . 2 2",
        ". . . 4 .",
    });
    // The 4 at (3, 0) touches (2, 1) by a corner, which does not join a group, so 4 stays free.
    // The draw is random, hence the repeats.
    for (int i = 0; i < 20; ++i) {
        block = creator().CreateWithoutGroup(2, 1, ProjectApp::KVGameConst::FILL_BLOCK_NUMS);
        EXPECT_EQ(block->Number, 4);
    }
}

TEST_F(CreateBlockSystemTest, SeedDrawsAreBoundedAndEndInAScanThenAnError) {
    LayOut({
        "1 1 2 2 3",
        "3 4 4 1 1",
        "2 2 3 3 4",
        "4 1 1 2 .",
        "2 3 3 4 4",
    });
    // Only (4,1) is free; the reject rule refuses it, so no cell is acceptable.
    const auto rejectAll = [](BoardCell cell) { return cell.y == 1; };
    EXPECT_EQ(creator().CreateAtRandomCell(5, rejectAll), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "CreateAtRandomCell"), 1);
    // Without a rule the same cell is acceptable. It is one of 25, so a bounded number of random
    // draws can miss it and the final scan has to find it.
    Block* placed = creator().CreateAtRandomCell(5, nullptr);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Cell, (BoardCell{4, 1}));
}

TEST_F(CreateBlockSystemTest, PooledBlocksGetRisingIdsAndComeBackAsNormalBlocks) {
    LayOut({". . . . .", ". . . . .", ". . . . .", ". . . . .", "0 . . . ."});
    Block* almighty = At(0, 0);
    EXPECT_EQ(almighty->Type, BlockType::Almighty);
    // The picture holds a single block, so the counter still equals that block's id and the next
    // one must get one more.
    const int before = ProjectApp::CreateBlockSystem::blockIdCounter();
    EXPECT_EQ(almighty->id, before);
    // Disposing empties the cell and moves the view under the pool's holder. The block object
    // itself lives on, so the pointer can still be compared below.
    almighty->Dispose();
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(almighty->View->parent(), creator().poolHolder.get());
    Block* again = creator().CreateBlock(1, 1, 3);
    EXPECT_EQ(again, almighty);  // the pool hands the same block out again
    EXPECT_EQ(again->id, before + 1);
    EXPECT_EQ(again->Type, BlockType::Normal);
    EXPECT_FALSE(again->disposed);
    EXPECT_TRUE(again->View->activeSelf());
    EXPECT_EQ(again->View->parent(), board().Root.get());
    EXPECT_EQ(creator().poolHolder->name(), "[Block]");
    EXPECT_EQ(creator().poolHolder->parent(), nullptr);
}

TEST(RandomUtilTest, RandomByWeightPicksByRunningSumsAndTheLastValueWhenAllWeightsAreZero) {
    engine::Random random(7);
    const std::vector<int> values{10, 20, 30};
    EXPECT_EQ(ProjectApp::RandomUtil::RandomByWeight(random, values, std::vector<int>{0, 0, 0}), 30);
    EXPECT_EQ(ProjectApp::RandomUtil::RandomByWeight(random, values, std::vector<int>{0, 5, 0}), 20);
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[ProjectApp::RandomUtil::RandomByWeight(random, values, std::vector<int>{1, 0, 3})];
    EXPECT_EQ(counts[20], 0);
    // The weights sum to 4, so 4000 draws should give 4000 * 1/4 = 1000 tens and 3000 thirties.
    // The spread is about 27, which leaves 150 as a wide margin.
    EXPECT_NEAR(counts[10], 1000, 150);
    EXPECT_NEAR(counts[30], 3000, 150);
}

TEST(RandomUtilTest, MismatchedArraysAreLoggedAsAParamsError) {
    qxtest::LogRecorder log;
    engine::Random random(7);
    const std::vector<int> values{10, 20, 30};
    // With two weights for three values the error is logged, yet a value is still picked from the
    // part both lists cover, so 30 cannot come out.
    const int picked = ProjectApp::RandomUtil::RandomByWeight(random, values, std::vector<int>{1, 1});
    EXPECT_EQ(log.Count(engine::LogType::Error, "[RandomUtil]: RandomByWeight params error"), 1);
    EXPECT_TRUE(picked == 10 || picked == 20);
    EXPECT_EQ(ProjectApp::RandomUtil::RandomByWeight(random, std::vector<int>{}, std::vector<int>{}), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[RandomUtil]: RandomByWeight params error"), 2);
}

TEST(ListRandomUtilTest, AnEmptyListGivesTheDefaultAndTakingRemovesThePickedItem) {
    engine::Random random(3);
    std::vector<int> empty;
    EXPECT_EQ(ProjectApp::ListRandomUtil::RandomItem(random, empty), 0);
    EXPECT_EQ(ProjectApp::ListRandomUtil::TakeRandomItem(random, empty), 0);
    std::vector<int> items{1, 2, 3, 4};
    std::vector<int> taken;
    while (!items.empty()) taken.push_back(ProjectApp::ListRandomUtil::TakeRandomItem(random, items));
    // The picks come in random order. Sorted, they must equal the starting list, which shows that
    // no item was lost or taken twice.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace

#pragma once
// The PpCard table: the redeem card queue, one card per row in file order
// (row n is queue card n). Each row gives the card's task, its price and the
// ranges its queue rank moves in. Client table, read after the client
// configuration is ready; rows are read-only and shared.
//
// The rank moves are drawn here from a source the caller gives, so a seeded
// source repeats them. Draws from [a, b) are whole numbers from a up to b - 1.
// A rank pair shorter than two elements cannot be drawn from: the move then
// keeps the rank (the first rank falls back to `rankBy3`) and logs an error
// naming the card, instead of reading past the pair.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct PpCardVO : ZendricCore::BaseVO {
    PpCardVO() = default;
    explicit PpCardVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int taskType = 0;                   // TaskReachLevel, TaskReachMainCash or TaskNone
    int consumeType = 0;                // price currency: ConsumeMainCash, ConsumeGiftCard or ConsumeGold
    int consumeValue = 0;               // price in that currency
    int reward = 0;                     // order level of the card, also its face value
    int levelCount = 0;                 // block number to reach for a level task
    int mainCardValue = 0;              // main cash balance to reach for a cash task
    int levelTask = 0;                  // block number a task-free card needs to redeem
    int taskByDay = 0;                  // days of the waiting stage
    std::vector<int> rankBy1;           // first rank drawn from [0], [1]); [1] is also the highest rank
    std::vector<int> rankAddBy2;        // fast-phase step per advance, drawn from [0], [1])
    int rankBy3 = 0;                    // rank between the fast phase (above) and the slow phase
    std::vector<int> rankRemoveBy3;     // slow-phase push back, drawn from [0], [1])
    std::vector<int> rankAddBy3_Video;  // not read
    std::vector<int> rankBy4;           // final range: redrawn from [0], [1]) below [1]
    ZC_JSON_DERIVED_RECORD(PpCardVO, ZendricCore::BaseVO, taskType, consumeType, consumeValue, reward,
                           levelCount, mainCardValue, levelTask, taskByDay, rankBy1, rankAddBy2, rankBy3,
                           rankRemoveBy3, rankAddBy3_Video, rankBy4);

    static constexpr int TaskReachLevel = 0;
    static constexpr int TaskReachMainCash = 1;
    static constexpr int TaskNone = 2;
    static constexpr int ConsumeMainCash = 0;
    static constexpr int ConsumeGiftCard = 1;
    static constexpr int ConsumeGold = 2;
    static constexpr int SecondsPerDay = 86400;

    // A main card is paid in main cash.
    bool IsMainCard() const { return consumeType == ConsumeMainCash; }
    // The waiting stage in seconds.
    int64_t WaitingSeconds() const { return static_cast<int64_t>(taskByDay) * SecondsPerDay; }

    // The first queue rank, drawn from [rankBy1[0], rankBy1[1]).
    int DrawFirstRank(engine::Random& random) const;
    // The highest rank, rankBy1[1] (rankBy3 when the pair is short).
    int HighestRank() const;
    // One queue advance of `advanceCount` steps from `rank`:
    // above rankBy3 the rank drops by advanceCount times a draw from rankAddBy2,
    // not below rankBy3 and never up; from rankBy3 down to above rankBy4[1] it rises by a draw
    // from rankRemoveBy3, capped at the highest rank; below rankBy4[1] it is
    // redrawn from rankBy4; at rankBy4[1] it stays.
    int AdvanceRank(int rank, int advanceCount, engine::Random& random) const;
    // A direct rank step of the developer tools: `step` lower, not below
    // rankBy4[0] (a rank already below it stays; a negative step lowers nothing).
    int LowerRankBy(int rank, int step) const;
};

struct PpCardVOField {
    static constexpr const char* id = "id";
    static constexpr const char* taskType = "taskType";
    static constexpr const char* consumeType = "consumeType";
    static constexpr const char* consumeValue = "consumeValue";
    static constexpr const char* reward = "reward";
    static constexpr const char* levelCount = "levelCount";
    static constexpr const char* mainCardValue = "mainCardValue";
    static constexpr const char* levelTask = "levelTask";
    static constexpr const char* taskByDay = "taskByDay";
    static constexpr const char* rankBy1 = "rankBy1";
    static constexpr const char* rankAddBy2 = "rankAddBy2";
    static constexpr const char* rankBy3 = "rankBy3";
    static constexpr const char* rankRemoveBy3 = "rankRemoveBy3";
    static constexpr const char* rankAddBy3_Video = "rankAddBy3_Video";
    static constexpr const char* rankBy4 = "rankBy4";
};

class PpCardVOModel : public ZendricCore::BaseVOModel<PpCardVOModel, PpCardVO> {
public:
    std::string DescName() const override { return "_Excel/通用PP/P_实物卡货币兑换条件表_A.xlsx"; }
    std::string VOName() const override { return "PpCard"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {PpCardVOField::id,
                PpCardVOField::taskType,
                PpCardVOField::consumeType,
                PpCardVOField::consumeValue,
                PpCardVOField::reward,
                PpCardVOField::levelCount,
                PpCardVOField::mainCardValue,
                PpCardVOField::levelTask,
                PpCardVOField::taskByDay,
                PpCardVOField::rankBy1,
                PpCardVOField::rankAddBy2,
                PpCardVOField::rankBy3,
                PpCardVOField::rankRemoveBy3,
                PpCardVOField::rankAddBy3_Video,
                PpCardVOField::rankBy4};
    }

    // The card of queue position `index`. Null, after the error line
    // "ppcardVoList is null" before the table has loaded, or
    // "ppcardVoList is error, _index = " and the position when out of range.
    VOPtr GetCardAt(int index) const;
    // The row with that id, as every table's id look-up answers (of rows
    // that repeat an id, the later one); null when none.
    VOPtr GetCardById(int id) const;
};

}  // namespace ProjectApp

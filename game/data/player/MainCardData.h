#pragma once
// One main gift card of the redeem queue, stored in "mainRedeemDataList" (one
// entry per row of the main-card table, by row index). The cash-out
// controller creates the entries and moves their states and ranks.

#include <cstdint>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct MainCardData {
    // Index of the card's row in the main-card table.
    int32_t cardIndex = 0;
    // 0 not requested, 1 requested and its task running, 2 waiting in the
    // redeem queue, 3 done.
    int32_t redeemState = 0;
    // The task kind copied from the card's row when the entry was made.
    int32_t taskState = 0;
    // The redeem option chosen when the request was made.
    int32_t cardType = 0;
    // Unix seconds of the last state change or queue step; the task and queue
    // timers count from it.
    int64_t beginTime = 0;
    // The card's current place in the redeem queue.
    int32_t curRank = 0;

    ZC_JSON_RECORD(MainCardData, cardIndex, redeemState, taskState, cardType, beginTime, curRank);
};

}  // namespace ProjectApp

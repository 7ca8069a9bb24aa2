#pragma once
// Redeem progress of one character card, stored in "characterRedeemDataList"
// (one entry per row of the character card table), driven by the cash-out
// controller and the character screens.

#include <cstdint>
#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct CharacterData {
    // Id of the character card row.
    int32_t idByVo = 0;
    // 0 a piece can be collected, 1 waiting before the next piece, 2 enough
    // pieces to redeem, 3 redeemed.
    int32_t finishState = 0;
    // Pieces collected.
    int32_t characterCount = 0;
    // Seconds waited so far in state 1.
    int32_t characterWaitTime = 0;
    // Remaining wait as a countdown text.
    std::string characterTimeText;
    // Date text of the redeem request.
    std::string redeemTime;

    ZC_JSON_RECORD(CharacterData, idByVo, finishState, characterCount, characterWaitTime, characterTimeText,
                   redeemTime);
};

}  // namespace ProjectApp

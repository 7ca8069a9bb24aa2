#pragma once
// One PayPal or gift-card redeem request made on the device, stored in the
// list "redeemDataList" and shown in the request screens. Texts never set are
// written as empty texts; reading accepts null for them as well. The game id
// the player typed is an account of theirs, so it is stored enciphered.

#include <cstdint>
#include <string>

#include "framework/util/json/JsonRecord.h"
#include "game/data/player/SealedText.h"

namespace ProjectApp {

struct RedeemData {
    // Id of the PayPal card row the request is for.
    int32_t idByVo = 0;
    // Gift name and reward amount shown in the request history.
    std::string giftNameByVo;
    int32_t gameRewardByVo = 0;
    // 0 none, 1 pending, 2 processing, 3 verify, 4 in review, 5 failed.
    int32_t finishState = 0;
    // Kept for the stored form; no operation reads or writes these four.
    int32_t pendingCount = 0;
    int32_t processingCount = 0;
    int32_t verifyCount = 0;
    int32_t time = 0;
    // Time text shown beside the request.
    std::string timeText;
    // The game id the player typed for the request (plain in memory).
    SealedText gameID;
    // Date text of the moment the request was made.
    std::string redeemTime;

    ZC_JSON_RECORD(RedeemData, idByVo, giftNameByVo, gameRewardByVo, finishState, pendingCount, processingCount,
                   verifyCount, time, timeText, gameID, redeemTime);
};

}  // namespace ProjectApp

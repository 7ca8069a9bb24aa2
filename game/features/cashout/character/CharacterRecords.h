#pragma once
// The character redeem records as the character screens use them: the stored
// record of a card, the texts a player reads for a record's state and game,
// and the one claim that moves a record on.
//
// A claim is the payment's side of a character card: it adds one to the
// card's count and moves the record out of "claimable" (to "redeemable" when
// the count reaches the card's redeemCount, else to "waiting"), saves the
// list, runs the cash-out controller's character tick once and posts the
// refresh of the character screen. It applies only to a stored record that is
// claimable, so that a payment answered twice, or after the record moved on,
// never counts twice. A buy takes the card price in gift cards only when the
// claim applies, and then always claims: the cost is taken whole with its
// gain, or not at all.
//
// Without the local save data nothing is found and nothing claims. Main thread only.

#include <cstdint>
#include <string>

#include "game/data/player/CharacterData.h"
#include "game/net/InputCheckHelper.h"

namespace ProjectApp::CharacterRecords {

// The states of CharacterData::finishState the screens show.
inline constexpr int32_t kClaimable = 0;
inline constexpr int32_t kWaiting = 1;
inline constexpr int32_t kRedeemable = 2;
inline constexpr int32_t kInReview = 3;

// The stored record of the card; null when none (or no local save data).
CharacterData* Find(int32_t idByVo);

// The text of a language key in the current language (the key itself without the language controller).
std::string Text(const std::string& key);
// The word of the record's state on its card button: "Claim", "Redeem",
// "In Review", or the wait's countdown text; other states give none.
std::string StateText(const CharacterData& record);
// The outside game of a card type: 1 "Mobile legends", 2 "Free Fire", 3 "Roblox" (others the first).
std::string GameName(int32_t characterType);
// The game of the record's card, by the card's type (the first game without a card row).
std::string GameNameOfRecord(const CharacterData& record);

// The gift-card price of one buy (the exchange constant characterBuyByDiamond).
int32_t BuyPrice();

// One claim of the stored record of the card; false (nothing changed) unless it is claimable.
bool Claim(int32_t idByVo);

enum class BuyResult {
    Bought,        // the price was taken and the card claimed
    NotEnough,     // the gift-card balance is below the price; nothing changed
    NotClaimable,  // no claimable record, or no balances to take from; nothing changed
};
// A claim paid with gift cards.
BuyResult Buy(int32_t idByVo);

// The check of a game ID typed twice (InputCheckHelper::CheckTypedTwice).
using GameIdCheck = InputCheckHelper::TypedTwice;
GameIdCheck CheckGameIds(const std::string& first, const std::string& again);

// Puts a redeemable record in review, stamped with the device's local time
// ("yyyy/MM/dd HH:mm:ss"), saves the list and posts the screen's refresh;
// false (nothing changed) unless the stored record is redeemable. The game ID
// itself goes nowhere: the device keeps no copy and sends nothing.
bool SubmitForReview(int32_t idByVo);

}  // namespace ProjectApp::CharacterRecords

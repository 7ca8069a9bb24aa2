#pragma once
// Which PayPal cards the redeem screen offers and the device's records of
// them. The PayPal cards are the PpCard rows priced in gift cards, in table
// order; the rows carry no card sort, so every sort 1..13 offers the same
// cards. Each card has one RedeemData record in the local save data
// ("redeemDataList"); EnsureRecords adds a record, not yet redeemed, for a
// card that has none, so the screen has a card to show on a first start.
// The records stay on the device: no server message carries them.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/PpCardVOModel.h"
#include "game/data/player/RedeemData.h"

namespace ProjectApp {
class KVLocalDataCtrl;
}  // namespace ProjectApp

namespace ProjectApp::PaypalRedeemRecords {

inline constexpr int FirstSort = 1;
inline constexpr int LastSort = 13;

// The PayPal cards of a sort number (1..13); none for another number.
std::vector<PpCardVOModel::VOPtr> CardRows(int sortNumber);
// Adds the missing records and saves the list when it added any.
void EnsureRecords(KVLocalDataCtrl& local);
// The first stored record of the card; null when none.
RedeemData* FindRecord(std::vector<RedeemData>& records, int32_t cardId);
// The records of one card, in stored order.
std::vector<RedeemData> RecordsOfCard(const std::vector<RedeemData>& records, int32_t cardId);
// "PayPal $10" for a card worth 10.
std::string GiftName(const PpCardVO& row);

}  // namespace ProjectApp::PaypalRedeemRecords

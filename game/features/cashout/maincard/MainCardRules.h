#pragma once
// The rules the main-card screens share: which cards the redeem list shows,
// each card's title picture, its cost in its own kind of money and whether
// the player can pay it, the task window's time left, and the money texts
// with their currency.
//
// The cost kinds are the PpCard row's `consumeType`: main cash (0), gift
// cards (1) and gold (2). A main-cash card without a task (`taskState` 2)
// costs nothing: it needs a block number instead (`levelTask`). Balances are
// read from GpCardCtrl, the chosen payment kind and the highest block number
// from the local save data; without them a balance reads 0. Cards are found
// by their position in the local list ("mainRedeemDataList"), so that a
// screen always works on the stored card, never on a copy.
//
// Pure reads and text making, no state; main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/PpCardVOModel.h"
#include "game/data/player/MainCardData.h"

namespace ProjectApp::MainCardRules {

// The payment kind a fresh player starts with: the seventh entry of the
// country's card order when it has more than six, else 0.
inline constexpr size_t kDefaultSortPosition = 6;
// The title picture of an idle card while no payment kind was chosen.
inline constexpr int kUnchosenTitleKind = 5;
// The currency words of the two balances that have no currency sign.
inline constexpr const char* kGoldWord = "GOLD";
inline constexpr const char* kGiftCardWord = "GIFT CARDS";

// The stored card at a position of the list; null without the local save data or past the end.
MainCardData* StoredCard(int cardIndex);
// The card's PpCard row; null without the cash-out controller or the row.
PpCardVOModel::VOPtr RowOf(int cardIndex);

// The positions of the cards the list shows, in list order: every card with
// a row, except a main-cash card whose previous main-cash card is still idle,
// so that main-cash cards appear one at a time, each once the one before it
// has been started.
std::vector<int> VisibleCards(const std::vector<MainCardData>& cards);

// The payment kind a fresh player gets (see kDefaultSortPosition).
int DefaultRedeemIndex(const std::vector<int>& sort);

// The card's title picture: the gift-card title for a gift-card card, else
// the main-card title of the kind it was started with, or of the chosen kind
// (kUnchosenTitleKind while none is) while idle.
std::string TitleUrl(const MainCardData& card, const PpCardVO& row, int lastRedeemIndex);

// The balance of a cost kind; 0 for an unknown kind.
double Balance(int consumeType);
// Whether the card's start takes money: every card but a main-cash card without a task.
bool HasCost(const MainCardData& card, const PpCardVO& row);
// Whether the player meets the card's requirement now: the block number for a
// task-free card (`levelTask` against `highestNumber`), else the balance of
// its cost kind against `consumeValue`.
bool RequirementMet(const MainCardData& card, const PpCardVO& row);
// Whether the balance of the card's cost kind covers its cost (true when it has none).
bool CostCovered(const MainCardData& card, const PpCardVO& row);

// Seconds left of a started card's task window at `now`, within 0..taskByDay days.
int64_t TaskSecondsLeft(const MainCardData& card, const PpCardVO& row, int64_t now);

// Money texts with their currency: "$3.00" (main cash at the redeem rate),
// "$1.50" (a main cash balance), "1,000 GOLD", "300 GIFT CARDS".
std::string RedeemCashText(double value);
std::string BalanceCashText(double value);
std::string GoldText(double value);
std::string GiftCardText(double value);
// The small icon of the card's cost kind; empty for an unknown kind.
std::string CostIconUrl(const PpCardVO& row);
// The cost of the card in its own money, as its button shows it.
std::string CostText(const PpCardVO& row);

// The text with every "{name}" of the pairs replaced by its value.
std::string FillTemplate(std::string_view text,
                         const std::vector<std::pair<std::string, std::string>>& values);

// The language text of a key; the key itself without the language controller.
std::string LanguageText(const std::string& key);

}  // namespace ProjectApp::MainCardRules

#pragma once
// The game's shared words and number formats: fixed button texts and effect
// prefab paths, button words in the current language, the money and number
// formatters of the reward and cash-out screens, the currency symbol and
// redeem multiplier of the player's country, and two colour tables.
//
// Every function is a pure lookup or formatter without state of its own. The
// language words and the language-dependent separator read LanguageCtrl;
// without a running controller a word is its key and the separator is ",".
// The player's country is the IP country of the last login reply
// (GameCommonHelper); the country rows are those of the CardLocal table, and
// without a match or before the table exists the answers are "$" and 1.
//
// Non-finite amounts format as 0, and amounts beyond the 64-bit range as its
// nearest end, so a bad value shows as a number, never as undefined output.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Render.h"
#include "game/data/CardLocalVOModel.h"

namespace ProjectApp::KVStrConst {

inline constexpr const char* COLLECT = "COLLECT";
inline constexpr const char* DOUBEL = "DOUBLE COLLECT";
inline constexpr const char* ExitToRetaion_Tx1 =
    "You haven' t redeemed Rp{0}.\nPlay more and earn more coins!";
inline constexpr const char* tips = "TIPS";
inline constexpr const char* yes = "YES";
inline constexpr const char* no = "NO";
inline constexpr const char* ok = "OK";
inline constexpr const char* cancel = "CANCEL";
inline constexpr const char* no_thanks = "NO, THANKS!";
inline constexpr const char* get = "GET";
inline constexpr const char* giveUP = "GIVE UP";
inline constexpr const char* Effect_hand = "Prefab/Effect/effect_hand";
inline constexpr const char* Effect_character = "Prefab/Effect/effect_character";
inline constexpr const char* Effect_panel = "Prefab/Effect/effect_panel";

// The reward kinds GetRewardColor tells apart, by the numbers the reward
// records carry (0 main cash, 1 gold, 2 gift card).
inline constexpr int32_t kRewardTypeGold = 1;
inline constexpr int32_t kRewardTypeGiftCard = 2;

// Button words in the current language.
std::string TIPS();
std::string YES();
std::string NO();
std::string OK();
std::string CANCEL();
std::string NO_THANKS();
std::string GET();
std::string GiveUP();

// The value truncated toward zero and grouped in thousands, with "." between
// the groups when the current language is "@in" and "," otherwise.
std::string ConverLong(float value);
// The value grouped in thousands from the right with the separator between
// the groups; a minus sign stays in front of the digits ("-1,234").
std::string ConverLong(int64_t value, std::string_view separator);
// The value rounded down and grouped with ",".
std::string ConverByGold(float value);
// The value rounded down, in plain digits.
std::string ConverByAmazon(float value);
// The value rounded down in plain digits for the countries whose money has
// no cents in use (ID, IN, RU, TH, PH, VN, JP, KR anywhere in the IP
// country), else with two decimals after a point.
std::string ConverByMainCard(float value);

// The currency symbol of the player's country row; "$" without one.
std::string Money();
// The redeem multiplier of the player's country row; 1 without one.
float RewardByRedeem();

// The colour of a reward kind, taken as its number (see kRewardTypeGold):
// white for gift cards, yellow for gold, green for everything else.
engine::Color GetRewardColor(int32_t rewardType);
// The colour of a palette index; indices outside the palette give light blue.
engine::Color GetColor(int index);

// The rows of the CardLocal table in table order; empty before it exists.
std::vector<CardLocalVOModel::VOPtr> GetVoList();

}  // namespace ProjectApp::KVStrConst

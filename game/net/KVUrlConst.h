#pragma once
// Addresses of the images of the common UI package ("ui://A000_common/..."),
// the order of the redeem card kinds for the player's country, and whether
// the game's texts stay English.
//
// Every function is a pure lookup without state of its own. The player's
// country is the IP country of the last login reply (GameCommonHelper); its
// card order comes from the first matching row of the CardLocal table, and
// defultSort stands in without a match or before the table exists.
//
// Main thread only.

#include <array>
#include <string>
#include <vector>

#include "game/data/CardLocalVOModel.h"

namespace ProjectApp::KVUrlConst {

inline constexpr const char* christmasDebrisUrl = "ui://A000_common/debris_";
inline constexpr const char* christmasItemUrl = "ui://A000_common/item_";
inline constexpr const char* OpenedChestUrl = "ui://A000_common/icon_box";
inline constexpr const char* VideoIconUrl = "ui://A000_common/icon_ad";
inline constexpr const char* PhoneUrl = "ui://A000_common/icon_phone";
inline constexpr const char* CoinIconUrl = "ui://A000_common/card_coinis";
inline constexpr const char* CoinBigGift = "ui://A000_common/coin_bigGift";
inline constexpr const char* christmasDebris_yellow = "ui://A000_common/debris_yellow";
inline constexpr const char* x1 = "ui://A000_common/icon_star_";
// The card order of every country without a row of its own.
inline constexpr std::array<int, 10> defultSort{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

inline constexpr const char* GpCardSmallIconUrl = "ui://A000_common/mainCardSmall";
inline constexpr const char* GpCardMiddleIconUrl = "ui://A000_common/redeem_middle";
inline constexpr const char* GpCardBigIconUrl = "ui://A000_common/redeem_big";
inline constexpr const char* MainCardBig = "ui://A000_common/mainCardBig";
inline constexpr const char* AmazonTitle = "ui://A000_common/redeem_title_11";
inline constexpr const char* AmazonCardBig = "ui://A000_common/redeem_big_11";
inline constexpr const char* AmazonIcon = "ui://A000_common/redeem_small_11";
inline constexpr const char* GoldBig = "ui://A000_common/icon_box";
inline constexpr const char* CoinSmallIconUrl = "ui://A000_common/card_coinis";

// The title image of card kind i; kinds outside 1..10 take the nearest end.
std::string MainCardTitle(int i);
// The same address for a position of the card order.
std::string GetSortUrl(int index);

// The card order of the player's country row; defultSort without one.
std::vector<int> GetSort();

// False when the application's default language has texts of its own
// ("hi_IN", "vi", "th", "ko", "pl", "es", "tr", "ru", "ms", "fr", "de", "ar",
// "pt", "uk", "ro", "ja", "@in"); true for every other language.
bool IsUseEn();

// The rows of the CardLocal table in table order; empty before it exists.
std::vector<CardLocalVOModel::VOPtr> GetVoList();

}  // namespace ProjectApp::KVUrlConst

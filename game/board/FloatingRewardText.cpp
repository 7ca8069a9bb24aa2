/*
 * Builds the label by reward type: a plus sign, then the amount in the wording KVStrConst gives
 * that balance, or PieceAmountText for pieces. The two-argument form only looks up the IP country
 * and passes it on to the other.
 */
#include "game/board/FloatingRewardText.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "game/net/GameCommonHelper.h"
#include "game/net/KVStrConst.h"

namespace ProjectApp::FloatingRewardText {

namespace {

constexpr std::array<std::string_view, 3> kBareNumberCountries{"PH", "RU", "TH"};

// Matches anywhere in the text, so an empty country matches no entry and keeps the money sign.
bool ShowsBareNumber(std::string_view ipCountry) {
    for (std::string_view country : kBareNumberCountries)
        if (ipCountry.find(country) != std::string_view::npos) return true;
    return false;
}

// 0.5 gives "0.50", while 12.7 is floored to "12".
std::string PieceAmountText(float amount) {
    if (amount < 1.0f) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
        return text;
    }
    return std::to_string(static_cast<long long>(std::floor(amount)));
}

}  // namespace

std::string For(GameRewardType type, float amount) {
    return For(type, amount, GameCommonHelper::Instance().GetIpCountry());
}

std::string For(GameRewardType type, float amount, std::string_view ipCountry) {
    switch (type) {
        case GameRewardType::rewardMain:
            return "+" + (ShowsBareNumber(ipCountry) ? std::string{} : KVStrConst::Money()) +
                   KVStrConst::ConverByMainCard(amount);
        case GameRewardType::rewardGold: return "+" + KVStrConst::ConverByGold(amount);
        case GameRewardType::rewardAmazon: return "+" + KVStrConst::ConverByAmazon(amount);
        case GameRewardType::iphone: return "+" + PieceAmountText(amount);
    }
    // Reached only by a type outside the four cases: the text is empty, without even the plus.
    return {};
}

}  // namespace ProjectApp::FloatingRewardText

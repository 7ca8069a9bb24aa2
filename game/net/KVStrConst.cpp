/*
 * Formats amounts and looks up words, currency data and colours for display. The float formatters
 * first bring the value to an integer, by truncation or by rounding down, and SaturatedInt64
 * guards that conversion; only the two-decimal money form skips it. Grouping is done in one place,
 * the integer overload of ConverLong. Country-dependent answers take the IP country from
 * GameCommonHelper on each call, and the table lookups first check that CardLocalVOModel exists.
 */
#include "game/net/KVStrConst.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/util/engineutil/ColorConst.h"
#include "game/data/LanguageVOSKey.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/LanguageCtrl.h"

namespace ProjectApp::KVStrConst {

namespace {

// The language whose numbers group with "." rather than ",".
constexpr std::string_view kDotGroupingLanguage = "@in";

// Countries whose money is shown without cents.
constexpr std::array<std::string_view, 8> kWholeMoneyCountries{"ID", "IN", "RU", "TH",
                                                               "PH", "VN", "JP", "KR"};

constexpr const char* kRewardGiftCardColor = "FFFFFFff";
constexpr const char* kRewardGoldColor = "F0FF00ff";
constexpr const char* kRewardOtherColor = "94F235ff";

struct PaletteEntry {
    int index;
    const char* color;
};
// Rows are found by their index member, not by position; 0, 2 and 3 have no row and get
// kPaletteOtherColor.
constexpr std::array<PaletteEntry, 16> kPalette{{
    {1, "2B87F5ff"},
    {4, "FEA20Cff"},
    {5, "0579C3ff"},
    {6, "FECA80ff"},
    {7, "3993F9ff"},
    {8, "69DD9Fff"},
    {9, "2B81E0ff"},
    {10, "FFD582ff"},
    {11, "53DCC2ff"},
    {12, "CD308Aff"},
    {13, "000000ff"},
    {14, "2986F4ff"},
    {15, "2986F4ff"},
    {16, "2276CFff"},
    {17, "2C8FF3ff"},
    {18, "DF0117ff"},
}};
constexpr const char* kPaletteOtherColor = "7DCAE9ff";

std::string Word(const char* key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language ? language->GetText(key) : std::string(key);
}

// An integral double as int64, held to the type's range; NaN and infinities
// have no number to show and read as 0.
int64_t SaturatedInt64(double integral) {
    if (!std::isfinite(integral)) return 0;
    // 2^63 is exact as a double; every double below it converts without overflow.
    constexpr double kLimit = 9223372036854775808.0;
    // The bounds differ on purpose: 2^63 itself doesn't fit in int64_t and converting it would be
    // undefined, while -2^63 is exactly the minimum and converts normally.
    if (integral >= kLimit) return std::numeric_limits<int64_t>::max();
    if (integral < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(integral);
}

// Rounds toward minus infinity, so -1.5 becomes -2, where the float overload of ConverLong
// truncates it to -1.
int64_t Floored(float value) {
    return SaturatedInt64(std::floor(static_cast<double>(value)));
}

// Matches a code anywhere in the text and by exact letter case: "THA" counts through "TH", "th"
// does not. An empty country matches nothing and so is shown with decimals.
bool IsWholeMoneyCountry(std::string_view ipCountry) {
    for (std::string_view code : kWholeMoneyCountries) {
        if (ipCountry.find(code) != std::string_view::npos) return true;
    }
    return false;
}

// Two decimals after a point, whatever the C locale says.
std::string TwoDecimals(float value) {
    // The widest float, 3.4e38, takes 39 digits before the point.
    std::array<char, 64> text{};
    // The longest result takes 43 characters (sign, 39 digits, point, two decimals), so the buffer
    // always suffices and the error code needs no check. to_chars writes no terminating zero,
    // hence the end is taken from written.ptr.
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), std::isfinite(value) ? value : 0.0f,
                      std::chars_format::fixed, 2);
    return std::string(text.data(), written.ptr);
}

}  // namespace

std::string TIPS() {
    return Word(LanguageVOSKey::TIPS);
}
std::string YES() {
    return Word(LanguageVOSKey::YES);
}
std::string NO() {
    return Word(LanguageVOSKey::NO);
}
std::string OK() {
    return Word(LanguageVOSKey::OK);
}
std::string CANCEL() {
    return Word(LanguageVOSKey::CANCEL);
}
std::string NO_THANKS() {
    return Word(LanguageVOSKey::NO__THANKS_);
}
std::string GET() {
    return Word(LanguageVOSKey::GET);
}
std::string GiveUP() {
    return Word(LanguageVOSKey::GIVE_UP);
}

std::string ConverLong(float value) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    const bool dotGrouping = language && language->GetLanguage() == kDotGroupingLanguage;
    // 1234.9 gives "1,234", or "1.234" when the language is "@in". The int64_t argument and the
    // separator select the overload below.
    return ConverLong(SaturatedInt64(std::trunc(static_cast<double>(value))), dotGrouping ? "." : ",");
}

std::string ConverLong(int64_t value, std::string_view separator) {
    const std::string text = std::to_string(value);
    // The sign is not a digit: it takes no place in the groups.
    const size_t firstDigit = value < 0 ? 1 : 0;
    const size_t digitCount = text.size() - firstDigit;
    std::string grouped(text, 0, firstDigit);
    for (size_t i = 0; i < digitCount; ++i) {
        // A separator goes in wherever a multiple of three digits remains. For -1234567 there are
        // 7 digits, so it comes before i = 1 (6 left) and i = 4 (3 left), giving "-1,234,567". The
        // i > 0 test keeps "123" from starting with one.
        if (i > 0 && (digitCount - i) % 3 == 0) grouped += separator;
        grouped += text[firstDigit + i];
    }
    return grouped;
}

std::string ConverByGold(float value) {
    // The comma is fixed here, whatever the current language.
    return ConverLong(Floored(value), ",");
}

std::string ConverByAmazon(float value) {
    return std::to_string(Floored(value));
}

std::string ConverByMainCard(float value) {
    // 12.99 shows as "12" in a whole-money country and as "12.99" elsewhere; the cents are
    // dropped, not rounded to the nearest unit.
    if (IsWholeMoneyCountry(GameCommonHelper::Instance().GetIpCountry())) return ConverByAmazon(value);
    return TwoDecimals(value);
}

std::string Money() {
    // Checked before Instance() is touched, so a call made before the table exists gets the
    // default; RewardByRedeem and GetVoList follow the same order.
    if (!CardLocalVOModel::HasInstance()) return CardLocalVOModel::DefaultCurrency;
    return CardLocalVOModel::Instance().CurrencyFor(GameCommonHelper::Instance().GetIpCountry());
}

float RewardByRedeem() {
    if (!CardLocalVOModel::HasInstance()) return CardLocalVOModel::DefaultRedeemValue;
    return CardLocalVOModel::Instance().RedeemValueFor(GameCommonHelper::Instance().GetIpCountry());
}

engine::Color GetRewardColor(int32_t rewardType) {
    switch (rewardType) {
        case kRewardTypeGiftCard:
            return ZendricCore::ColorConst::ParseHexRGBA(kRewardGiftCardColor);
        case kRewardTypeGold:
            return ZendricCore::ColorConst::ParseHexRGBA(kRewardGoldColor);
        // Main cash (0) has no case of its own and shares this colour with unknown kinds.
        default:
            return ZendricCore::ColorConst::ParseHexRGBA(kRewardOtherColor);
    }
}

engine::Color GetColor(int index) {
    for (const PaletteEntry& entry : kPalette) {
        if (entry.index == index) return ZendricCore::ColorConst::ParseHexRGBA(entry.color);
    }
    return ZendricCore::ColorConst::ParseHexRGBA(kPaletteOtherColor);
}

std::vector<CardLocalVOModel::VOPtr> GetVoList() {
    if (!CardLocalVOModel::HasInstance()) return {};
    return CardLocalVOModel::Instance().GetVOList();
}

}  // namespace ProjectApp::KVStrConst

#pragma once
// The KVGpCard table: reward draws by balance band. Each of the three balances
// (main cash, gift-card, gold) has its own level column; its band row is the
// first row, in file order, whose level is at least the balance (the levels
// are expected in ascending order). Client table, read after the client
// configuration is ready; rows are read-only and shared.
//
// The draws take the balance and a random source from the caller, so they do
// not depend on the balances' owner and a seeded source repeats them. Without
// a band row a draw uses its fixed fallback range; a band row whose range
// array has no element 0 uses the fallback too, after an error line, instead
// of reading past the array.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct KVGpCardVO : ZendricCore::BaseVO {
    KVGpCardVO() = default;
    explicit KVGpCardVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    float mainRewardLevel = 0;           // upper end of a main-cash band
    std::vector<float> mainRewardRange;  // [0]: lower end of the main-cash draw
    float mainRewardAverage = 0;         // upper end of that draw, included
    int amazonRewardLevel = 0;           // upper end of a gift-card band
    std::vector<int> amazonRewardRange;  // [0]: lower end of the gift-card draw
    int amazonRewardAverage = 0;         // upper end of that draw, excluded
    int goldRewardLevel = 0;             // upper end of a gold band
    std::vector<int> goldRewardRange;    // [0]: lower end of the gold draw
    int goldRewardAverage = 0;           // upper end of that draw, excluded
    std::vector<int> cardType;           // reward kinds of the four pass-level slots
    int cardBonusType = 0;               // not read
    ZC_JSON_DERIVED_RECORD(KVGpCardVO, ZendricCore::BaseVO, mainRewardLevel, mainRewardRange,
                           mainRewardAverage, amazonRewardLevel, amazonRewardRange, amazonRewardAverage,
                           goldRewardLevel, goldRewardRange, goldRewardAverage, cardType, cardBonusType);
};

struct KVGpCardVOField {
    static constexpr const char* id = "id";
    static constexpr const char* mainRewardLevel = "mainRewardLevel";
    static constexpr const char* mainRewardRange = "mainRewardRange";
    static constexpr const char* mainRewardAverage = "mainRewardAverage";
    static constexpr const char* amazonRewardLevel = "amazonRewardLevel";
    static constexpr const char* amazonRewardRange = "amazonRewardRange";
    static constexpr const char* amazonRewardAverage = "amazonRewardAverage";
    static constexpr const char* goldRewardLevel = "goldRewardLevel";
    static constexpr const char* goldRewardRange = "goldRewardRange";
    static constexpr const char* goldRewardAverage = "goldRewardAverage";
    static constexpr const char* cardType = "cardType";
    static constexpr const char* cardBonusType = "cardBonusType";
};

class KVGpCardVOModel : public ZendricCore::BaseVOModel<KVGpCardVOModel, KVGpCardVO> {
public:
    // The fallback draws, [min, max) whole numbers.
    static constexpr int FallbackMainMin = 4;
    static constexpr int FallbackMainMax = 8;
    static constexpr int FallbackAmazonMin = 10;
    static constexpr int FallbackAmazonMax = 20;
    static constexpr int FallbackGoldMin = 600;
    static constexpr int FallbackGoldMax = 1000;
    // The pass-level reward screen's four slots.
    static constexpr size_t PassLevelSlotCount = 4;
    using PassLevelKinds = std::array<int, PassLevelSlotCount>;

    std::string DescName() const override { return "_Excel/通用PP/S_实物卡产出数值表_A.xlsx"; }
    std::string VOName() const override { return "KVGpCard"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {KVGpCardVOField::id,
                KVGpCardVOField::mainRewardLevel,
                KVGpCardVOField::mainRewardRange,
                KVGpCardVOField::mainRewardAverage,
                KVGpCardVOField::amazonRewardLevel,
                KVGpCardVOField::amazonRewardRange,
                KVGpCardVOField::amazonRewardAverage,
                KVGpCardVOField::goldRewardLevel,
                KVGpCardVOField::goldRewardRange,
                KVGpCardVOField::goldRewardAverage,
                KVGpCardVOField::cardType,
                KVGpCardVOField::cardBonusType};
    }

    // The band rows: first row whose level is at least the balance; null when none.
    VOPtr FindMainBand(double mainCash) const;
    VOPtr FindAmazonBand(double giftCardBalance) const;
    VOPtr FindGoldBand(double goldBalance) const;

    // Main cash: a decimal from mainRewardRange[0] to mainRewardAverage, both
    // included; fallback a whole number from 4 to 7.
    float DrawMainReward(double mainCash, engine::Random& random) const;
    // Gift-card units: from amazonRewardRange[0] up to amazonRewardAverage - 1;
    // fallback 10 to 19.
    int DrawAmazonReward(double giftCardBalance, engine::Random& random) const;
    // Gold: from goldRewardRange[0] up to goldRewardAverage - 1; fallback 600 to 999.
    int DrawGoldReward(double goldBalance, engine::Random& random) const;

    // The reward kinds of the four pass-level slots from the main-cash band
    // row's `cardType`: 0 and 2 as they are, any other value as 1; a slot the
    // array does not reach is 1, after an error line. Nothing without a band row.
    std::optional<PassLevelKinds> PassLevelCardKinds(double mainCash) const;
};

}  // namespace ProjectApp

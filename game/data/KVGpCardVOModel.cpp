/*
 * Picks a reward band for a balance and draws from it. The band finders share FirstBandRow and
 * differ only in the level column they read. Each draw method takes its band row, checks that the
 * range has a lower end, and otherwise uses fixed fallback limits. PassLevelCardKinds starts from
 * the main band as well, but turns the row's card types into a fixed number of slots.
 */
#include "game/data/KVGpCardVOModel.h"

#include "framework/core/LogUtil.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

// The first row whose level (read by `level`) is at least the balance.
template <typename Rows, typename Level>
typename Rows::value_type FirstBandRow(const Rows& rows, double balance, Level level) {
    // The first match wins, so levels need ascending order: with 100, 500 and 1000, a balance of
    // 500 gives the second row and 501 the third. A higher level placed earlier would hide the
    // lower ones after it. Above the last level, or without rows, the result is null.
    for (const auto& row : rows) {
        if (static_cast<double>(level(*row)) >= balance) return row;
    }
    return nullptr;
}

// Whether the band row's range has its element 0; logs the row and column when not.
template <typename T>
bool HasLowerEnd(const KVGpCardVO& row, const std::vector<T>& range, const char* column) {
    if (!range.empty()) return true;
    LogUtil::LogErrorFormat("[KVGpCardVOModel]row {0} has no element 0 in {1}, the fallback draw used",
                            row.id, column);
    return false;
}

}  // namespace

KVGpCardVOModel::VOPtr KVGpCardVOModel::FindMainBand(double mainCash) const {
    return FirstBandRow(GetVOList(), mainCash, [](const KVGpCardVO& row) { return row.mainRewardLevel; });
}

KVGpCardVOModel::VOPtr KVGpCardVOModel::FindAmazonBand(double giftCardBalance) const {
    return FirstBandRow(GetVOList(), giftCardBalance,
                        [](const KVGpCardVO& row) { return row.amazonRewardLevel; });
}

KVGpCardVOModel::VOPtr KVGpCardVOModel::FindGoldBand(double goldBalance) const {
    return FirstBandRow(GetVOList(), goldBalance, [](const KVGpCardVO& row) { return row.goldRewardLevel; });
}

float KVGpCardVOModel::DrawMainReward(double mainCash, engine::Random& random) const {
    const VOPtr row = FindMainBand(mainCash);
    // The null test comes first because HasLowerEnd takes the row by reference. A balance above
    // every band falls back without a log line, while an empty range logs one.
    if (row && HasLowerEnd(*row, row->mainRewardRange, KVGpCardVOField::mainRewardRange)) {
        // The upper limit is the average column, not element 1 of the range, so a range of one
        // element is enough.
        return random.Range(row->mainRewardRange[0], row->mainRewardAverage);
    }
    return static_cast<float>(random.Range(FallbackMainMin, FallbackMainMax));
}

int KVGpCardVOModel::DrawAmazonReward(double giftCardBalance, engine::Random& random) const {
    const VOPtr row = FindAmazonBand(giftCardBalance);
    if (row && HasLowerEnd(*row, row->amazonRewardRange, KVGpCardVOField::amazonRewardRange)) {
        return random.Range(row->amazonRewardRange[0], row->amazonRewardAverage);
    }
    return random.Range(FallbackAmazonMin, FallbackAmazonMax);
}

int KVGpCardVOModel::DrawGoldReward(double goldBalance, engine::Random& random) const {
    const VOPtr row = FindGoldBand(goldBalance);
    if (row && HasLowerEnd(*row, row->goldRewardRange, KVGpCardVOField::goldRewardRange)) {
        return random.Range(row->goldRewardRange[0], row->goldRewardAverage);
    }
    return random.Range(FallbackGoldMin, FallbackGoldMax);
}

std::optional<KVGpCardVOModel::PassLevelKinds> KVGpCardVOModel::PassLevelCardKinds(double mainCash) const {
    const VOPtr row = FindMainBand(mainCash);
    // No value means no band was found; a row with too few card types still yields a full set.
    if (!row) return std::nullopt;
    if (row->cardType.size() < PassLevelSlotCount) {
        LogUtil::LogErrorFormat(
            "[KVGpCardVOModel]row {0} has {1} element(s) in cardType, {2} needed; kind 1 used", row->id,
            row->cardType.size(), PassLevelSlotCount);
    }
    PassLevelKinds kinds{};
    for (size_t slot = 0; slot < PassLevelSlotCount; ++slot) {
        const int kind = slot < row->cardType.size() ? row->cardType[slot] : 1;
        // Kinds other than 0 and 2 become 1, as do slots beyond the list: cardType {2, 5} gives 2,
        // then 1, and 1 in any further slot.
        kinds[slot] = (kind == 0 || kind == 2) ? kind : 1;
    }
    return kinds;
}

}  // namespace ProjectApp

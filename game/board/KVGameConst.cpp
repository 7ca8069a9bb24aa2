/*
 * Parses the block colours on first use and passes card order and row requests on to
 * PpCardSortVOModel.
 */
#include "game/board/KVGameConst.h"

#include "framework/util/engineutil/ColorConst.h"
#include "game/data/PpCardSortVOModel.h"

namespace ProjectApp {

namespace {

// RRGGBBAA, each byte divided by 255.
constexpr std::array<const char*, 14> kBlockColorTexts{"fa9966ff", "2ea8dfff", "8c81c3ff", "feb11bff", "7ca23fff",
                                                       "bd3393ff", "e1a77aff", "bdbfbaff", "aad7b8ff", "8bcd20ff",
                                                       "82c7d4ff", "5ad07fff", "ffae83ff", "986db2ff"};

}  // namespace

const std::array<engine::Color, 14>& KVGameConst::BLOCK_COLORS() {
    // The lambda runs once, at the first call, and later calls return the same array. Index 0
    // holds the colour of block number 1, so the order of the texts matters.
    static const std::array<engine::Color, 14> colors = [] {
        std::array<engine::Color, 14> parsed{};
        for (size_t i = 0; i < parsed.size(); ++i) {
            parsed[i] = ZendricCore::ColorConst::ParseHexRGBA(kBlockColorTexts[i]);
        }
        return parsed;
    }();
    return colors;
}

std::vector<int> KVGameConst::CARD_SORT(std::string_view languageCode) {
    // DEFULT_SORT goes along as the order to use when the table has no rows.
    return PpCardSortVOModel::Instance().CardSortFor(languageCode, DEFULT_SORT);
}

const std::vector<std::shared_ptr<PpCardSortVO>>& KVGameConst::GetVoList() {
    return PpCardSortVOModel::Instance().GetVOList();
}

}  // namespace ProjectApp

/*
 * Builds redeem title addresses from card numbers and answers questions about card order and
 * language from the table, login country and settings as they stand at the moment of the call.
 */
#include "game/net/KVUrlConst.h"

#include <algorithm>
#include <string_view>

#include "framework/core/AppSetting.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/KVStrConst.h"

namespace ProjectApp::KVUrlConst {

namespace {

constexpr const char* kCardTitlePrefix = "ui://A000_common/redeem_title_";
constexpr int kFirstCardTitle = 1;
constexpr int kLastCardTitle = 10;

// Default languages that have texts of their own.
constexpr std::array<std::string_view, 17> kTranslatedLanguages{
    "hi_IN", "vi", "th", "ko", "pl", "es", "tr", "ru", "ms", "fr", "de", "ar", "pt", "uk", "ro", "ja", "@in"};

}  // namespace

std::string MainCardTitle(int i) {
    // The clamp keeps the number on an image in 1..10: 0 gives redeem_title_1 and 14 gives
    // redeem_title_10.
    return kCardTitlePrefix + std::to_string(std::clamp(i, kFirstCardTitle, kLastCardTitle));
}

std::string GetSortUrl(int index) {
    return MainCardTitle(index);
}

std::vector<int> GetSort() {
    // The table is asked for only once it exists; until then the caller gets its own copy of the
    // default order.
    if (!CardLocalVOModel::HasInstance()) return {defultSort.begin(), defultSort.end()};
    return CardLocalVOModel::Instance().CardSortFor(GameCommonHelper::Instance().GetIpCountry(), defultSort);
}

bool IsUseEn() {
    // The match is exact, so "vi" answers false but "vi_VN" answers true.
    const std::string& language = ZendricCore::AppSetting::DefaultLanguage;
    return std::find(kTranslatedLanguages.begin(), kTranslatedLanguages.end(), language) ==
           kTranslatedLanguages.end();
}

std::vector<CardLocalVOModel::VOPtr> GetVoList() {
    return KVStrConst::GetVoList();
}

}  // namespace ProjectApp::KVUrlConst

/*
 * Replaces the built-in prices with the loaded table's values, finding each by its static key and
 * converting the row's text to an int. A constant takes part only through its own ApplyInt line,
 * so a new one needs a key, a default and a line here.
 */
#include "game/data/KVGpCardConstVOStatic.h"

#include <optional>
#include <string>

#include "framework/util/text/ConvertUtil.h"
#include "game/data/KVGpCardConstVOModel.h"
#include "game/data/KVGpCardConstVOStaticKey.h"

namespace ProjectApp {

namespace {

// Overwrites `constant` with the value of the row named `name`, read through
// its text form.
void ApplyInt(const KVGpCardConstVOModel& table, const char* name, int& constant) {
    if (const std::optional<std::string> text = table.GetStaticValueText(name)) {
        constant = ZendricCore::ConvertUtil::ToInt(*text);
    }
}

}  // namespace

void KVGpCardConstVOStatic::InitStaticField() {
    const KVGpCardConstVOModel& table = KVGpCardConstVOModel::Instance();
    // Key and variable must name the same constant: all of them are int references, so the
    // compiler accepts a mismatched pair.
    ApplyInt(table, KVGpCardConstVOStaticKey::maxReward, maxReward);
    ApplyInt(table, KVGpCardConstVOStaticKey::redeem5ByGoin, redeem5ByGoin);
    ApplyInt(table, KVGpCardConstVOStaticKey::getRedeem5, getRedeem5);
    ApplyInt(table, KVGpCardConstVOStaticKey::redeem10ByGoin, redeem10ByGoin);
    ApplyInt(table, KVGpCardConstVOStaticKey::getRedeem10, getRedeem10);
    ApplyInt(table, KVGpCardConstVOStaticKey::characterBuyByDiamond, characterBuyByDiamond);
}

}  // namespace ProjectApp

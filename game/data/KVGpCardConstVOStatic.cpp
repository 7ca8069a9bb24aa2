#include "game/data/KVGpCardConstVOStatic.h"

#include <string>

#include "framework/util/text/ConvertUtil.h"
#include "game/data/KVGpCardConstVOModel.h"
#include "game/data/KVGpCardConstVOStaticKey.h"

namespace ProjectApp {

namespace {

// Overwrites `constant` with the value of the row named `name`, read through
// its text form (a text's characters, any other value's JSON text).
void ApplyInt(const KVGpCardConstVOModel& table, const char* name, int& constant) {
    const ZendricCore::JsonValue* value = table.GetStaticValue(name);
    if (!value) return;
    const auto text = value->GetString();
    constant = ZendricCore::ConvertUtil::ToInt(text ? std::string(*text) : value->Dump());
}

}  // namespace

void KVGpCardConstVOStatic::InitStaticField() {
    const KVGpCardConstVOModel& table = KVGpCardConstVOModel::Instance();
    ApplyInt(table, KVGpCardConstVOStaticKey::maxReward, maxReward);
    ApplyInt(table, KVGpCardConstVOStaticKey::redeem5ByGoin, redeem5ByGoin);
    ApplyInt(table, KVGpCardConstVOStaticKey::getRedeem5, getRedeem5);
    ApplyInt(table, KVGpCardConstVOStaticKey::redeem10ByGoin, redeem10ByGoin);
    ApplyInt(table, KVGpCardConstVOStaticKey::getRedeem10, getRedeem10);
    ApplyInt(table, KVGpCardConstVOStaticKey::characterBuyByDiamond, characterBuyByDiamond);
}

}  // namespace ProjectApp

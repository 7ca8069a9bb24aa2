/*
 * Fills three hooks of the player-record manager with functions that look up the InfoModel on
 * every call and pass the request on to it.
 */
#include "game/shell/PlayerRecordServices.h"

#include <memory>

#include "framework/module/ModuleMgr.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/net/InfoModel.h"

namespace ProjectApp::PlayerRecordServices {

namespace {

std::shared_ptr<InfoModel> Info() {
    return ZendricCore::ModuleMgr::Instance().GetModel<InfoModel>(InfoModel::kModelName);
}

}  // namespace

// The lambdas capture nothing and are assigned, not appended, so repeated calls simply replace the
// hooks with equal ones.
void Install() {
    PreferencesMgrHooks::StoreInfoUsd = [](double usd) {
        if (const std::shared_ptr<InfoModel> info = Info()) info->StoreUsd(usd);
    };
    PreferencesMgrHooks::StoreInfoSpecCoin = [](float specCoin) {
        if (const std::shared_ptr<InfoModel> info = Info()) info->StoreSpecCoin(specCoin);
    };
    // The module registry keeps the model, so the section outlives this call.
    PreferencesMgrHooks::PersonalQuery = []() -> const Protocol::Personal* {
        const std::shared_ptr<InfoModel> info = Info();
        return info ? info->Personal() : nullptr;
    };
}

}  // namespace ProjectApp::PlayerRecordServices

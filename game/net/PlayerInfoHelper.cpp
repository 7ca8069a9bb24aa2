/*
 * Each question locks the model it needs for the length of the call, checks the pointers on the
 * way to the wanted field, and then copies or computes a plain value. The four wake-up counts
 * share one null-checked path, FromSummary, and differ only in the small function they hand to it.
 * Nothing is cached here, so an answer follows what the model holds at that moment.
 */
#include "game/net/PlayerInfoHelper.h"

#include "framework/module/ModuleMgr.h"
#include "game/net/ConfCurrency.h"

namespace ProjectApp {

// Only assigns the two weak references, so a later call rebinds them to whatever the registry then
// returns.
void PlayerInfoHelper::Init() {
    ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
    infoModel_ = modules.GetModel<InfoModel>(InfoModel::kModelName);
    loginModel_ = modules.GetModel<LoginModel>(LoginModel::kModelName);
}

std::optional<Protocol::Personal> PlayerInfoHelper::GetPersonal() const {
    const std::shared_ptr<InfoModel> info = infoModel();
    // The local shared pointer keeps the model alive until the section has been copied out.
    if (!info || !info->Personal()) return std::nullopt;
    return *info->Personal();
}

std::optional<Protocol::InviteWakeup> PlayerInfoHelper::GetInviteWakeup() const {
    const std::shared_ptr<InfoModel> info = infoModel();
    if (!info || !info->InviteWakeup()) return std::nullopt;
    return *info->InviteWakeup();
}

std::optional<Protocol::Conf> PlayerInfoHelper::GetConf() const {
    const std::shared_ptr<LoginModel> login = loginModel();
    if (!login || !login->GetConf()) return std::nullopt;
    return *login->GetConf();
}

bool PlayerInfoHelper::IsInvited() const {
    const std::shared_ptr<InfoModel> info = infoModel();
    return info && info->Personal() && info->Personal()->invited == 1;
}

std::string PlayerInfoHelper::GetInviteCode() const {
    const std::shared_ptr<LoginModel> login = loginModel();
    return login ? login->GetInviteCode() : std::string();
}

// `pick` is a plain function pointer, so only lambdas without captures can be passed. It runs only
// when a summary exists and needs no null check of its own.
int32_t PlayerInfoHelper::FromSummary(int32_t (*pick)(const Protocol::InviteWakeup_summary&)) const {
    const std::shared_ptr<InfoModel> info = infoModel();
    const Protocol::InviteWakeup* wakeup = info ? info->InviteWakeup() : nullptr;
    return wakeup && wakeup->summary ? pick(*wakeup->summary) : 0;
}

int32_t PlayerInfoHelper::GetWakeUpCount() const {
    return FromSummary([](const Protocol::InviteWakeup_summary& s) { return s.count; });
}

int32_t PlayerInfoHelper::GetWakeUpInactiveCount() const {
    // A count of 10 with 3 active gives 7.
    return FromSummary([](const Protocol::InviteWakeup_summary& s) { return s.count - s.active; });
}

int32_t PlayerInfoHelper::GetWakeUpTotal() const {
    return FromSummary([](const Protocol::InviteWakeup_summary& s) { return s.total; });
}

int32_t PlayerInfoHelper::GetWakeUpPending() const {
    return FromSummary([](const Protocol::InviteWakeup_summary& s) { return s.pending; });
}

double PlayerInfoHelper::GetInviteReward() const {
    const std::shared_ptr<LoginModel> login = loginModel();
    const Protocol::Conf* conf = login ? login->GetConf() : nullptr;
    if (!conf || !conf->invite) return 0;
    // An invite value of 2 at a rate of 5 gives 10.
    return conf->invite->USD * ConfCurrency::UsdRate(conf);
}

}  // namespace ProjectApp

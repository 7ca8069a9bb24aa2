#pragma once
// Answers questions about the player from the kept player information
// (InfoModel) and the last login reply (LoginModel): the invitation code,
// whether the player was invited, the wake-up counts and the invitation
// reward. Init binds the two models by their registry names; before it, or
// once a model is gone, every answer is the neutral one (none, false, 0, the
// empty text). Counts of a missing wake-up section or summary are 0.
//
// A lazy singleton; the models stay owned by the module registry (only weak
// references are kept). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"

namespace ProjectApp {

class PlayerInfoHelper : public ZendricCore::Singleton<PlayerInfoHelper> {
public:
    // Binds "InfoModel" and "LoginModel" from the module registry.
    void Init();

    std::shared_ptr<InfoModel> infoModel() const { return infoModel_.lock(); }
    std::shared_ptr<LoginModel> loginModel() const { return loginModel_.lock(); }

    // Copies of the sections; none while they are none.
    std::optional<Protocol::Personal> GetPersonal() const;
    std::optional<Protocol::InviteWakeup> GetInviteWakeup() const;
    std::optional<Protocol::Conf> GetConf() const;

    // The personal section exists and its `invited` is 1.
    bool IsInvited() const;
    // The login reply's invite code.
    std::string GetInviteCode() const;

    int32_t GetWakeUpCount() const;
    // count - active.
    int32_t GetWakeUpInactiveCount() const;
    int32_t GetWakeUpTotal() const;
    int32_t GetWakeUpPending() const;

    // The invitation reward in the local currency: `conf.invite.USD` times the
    // configuration's dollar rate (ConfCurrency); 0 without a configuration or
    // its invite settings.
    double GetInviteReward() const;

private:
    // The picked count of the wake-up summary; 0 without one.
    int32_t FromSummary(int32_t (*pick)(const Protocol::InviteWakeup_summary&)) const;

    std::weak_ptr<InfoModel> infoModel_;
    std::weak_ptr<LoginModel> loginModel_;
};

}  // namespace ProjectApp

#pragma once
// The last login reply applied in this run, with what every feature reads
// from it: the server operation configuration, the invite code, the login
// counters and whether this is the account's very first login. The login
// controller is its only writer (Apply); nothing is held before the first
// login, and nothing is saved (every run starts empty).
//
// Registered as "LoginModel"; its module hooks do nothing. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/module/ModuleBases.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp {

class LoginModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "LoginModel";

    // Keeps the reply's payload (its player record already merged and its
    // configuration completed from the cache by the caller) and reads the
    // counters from it; `localUnixSeconds` is the device clock at the time.
    void Apply(const Protocol::S2C_reg_login_data& data, int64_t localUnixSeconds);

    // None before the first login of the run.
    const std::optional<Protocol::S2C_reg_login_data>& loginData() const { return loginData_; }
    int32_t loginTime() const { return loginTime_; }
    int32_t loginDays() const { return loginDays_; }
    int32_t loginCount() const { return loginCount_; }
    // The first login of the account: its first day and its first login.
    bool isNewUser() const { return isNewUser_; }

    // The operation configuration of the last reply; null without one.
    const Protocol::Conf* GetConf() const;
    // The reply's invite code; empty without a reply or a code.
    std::string GetInviteCode() const;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

private:
    std::optional<Protocol::S2C_reg_login_data> loginData_;
    int32_t loginTime_ = 0;
    int32_t loginDays_ = 0;
    int32_t loginCount_ = 0;
    bool isNewUser_ = false;
};

}  // namespace ProjectApp

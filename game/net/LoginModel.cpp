#include "game/net/LoginModel.h"

#include <limits>

namespace ProjectApp {

void LoginModel::Apply(const Protocol::S2C_reg_login_data& data, int64_t localUnixSeconds) {
    loginData_ = data;
    // The login time is kept in 32 bits as the reply's own times are; clamp
    // rather than wrap should the clock run past 2038.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    loginTime_ =
        static_cast<int32_t>(localUnixSeconds < 0 ? 0 : (localUnixSeconds > kMax ? kMax : localUnixSeconds));
    loginDays_ = data.login_days;
    loginCount_ = data.login_cnt;
    isNewUser_ = data.login_days == 1 && data.login_cnt == 1;
}

const Protocol::Conf* LoginModel::GetConf() const {
    if (!loginData_ || !loginData_->conf) return nullptr;
    return &*loginData_->conf;
}

std::string LoginModel::GetInviteCode() const {
    if (!loginData_) return {};
    return loginData_->invite_code.value_or("");
}

}  // namespace ProjectApp

#pragma once
// The login-day count of the development peer's login reply (`login_days`):
// the calendar days, on the peer's clock in UTC, from the day the account was
// made to the day of the login, both counted; 1 on the first day. It needs no
// state of its own beyond the account's registration time, so it survives a
// restart of the peer, and it changes exactly when a login falls on a later
// day than the one before, which is when the client starts its daily
// features (the seven-day sign-in among them) again. A login dated before
// the registration counts as the first day.

#include <cstdint>

namespace ProjectTools::LoginDays {

inline constexpr int64_t kSecondsPerDay = 86400;

int32_t Count(int64_t registeredAt, int64_t now);

}  // namespace ProjectTools::LoginDays

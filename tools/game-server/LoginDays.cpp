#include "tools/game-server/LoginDays.h"

#include <algorithm>
#include <limits>

namespace ProjectTools::LoginDays {

namespace {

// Floor division, so that a time before 1970 falls on its own day.
int64_t DayOf(int64_t seconds) {
    return seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

}  // namespace

int32_t Count(int64_t registeredAt, int64_t now) {
    const int64_t days = std::max<int64_t>(0, DayOf(now) - DayOf(registeredAt)) + 1;
    return static_cast<int32_t>(std::min<int64_t>(days, std::numeric_limits<int32_t>::max()));
}

}  // namespace ProjectTools::LoginDays

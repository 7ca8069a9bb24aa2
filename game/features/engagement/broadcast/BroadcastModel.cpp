/*
 * Keeps waiting announcements sorted as they are inserted, so that taking the next one is just a
 * removal from the front. Records enter through EnqueueBroadcast, which checks for a text, and
 * leave through TakeNextText, which builds the shown wording at that moment. The reward named in a
 * check-in therefore follows the gifts switch as it stands when the text starts, not when it
 * arrived.
 */
#include "game/features/engagement/broadcast/BroadcastModel.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

namespace {

constexpr std::string_view kCheckIn = "Check In";
constexpr char kSeparator = '/';

}  // namespace

bool BroadcastModel::EnqueueBroadcast(const Protocol::S2C_broadcast_data& record) {
    if (!record.msg || !record.msg->def) {
        ZendricCore::LogUtil::LogWarningFormat("{0}a broadcast without a text: ignored", tag);
        return false;
    }
    // The strict comparison keeps arrival order among equals: with 5, 3, 3, 1 queued, a new 3 goes
    // in before the 1, behind both older 3s. If no queued record is lower, the position is the
    // end.
    const auto before = std::find_if(queue_.begin(), queue_.end(),
                                     [&](const Protocol::S2C_broadcast_data& queued) { return queued.pri < record.pri; });
    queue_.insert(before, record);
    return true;
}

std::optional<std::string> BroadcastModel::TakeNextText() {
    if (queue_.empty()) return std::nullopt;
    // Copied before the erase, which would leave a reference to the front element dangling.
    const Protocol::S2C_broadcast_data record = queue_.front();
    queue_.erase(queue_.begin());
    // Dereferenced without a check because EnqueueBroadcast, the one way in, admits no record
    // lacking msg or def.
    return FormatBroadcastText(*record.msg->def);
}

std::string BroadcastModel::FormatBroadcastText(std::string_view text) {
    const size_t first = text.find(kSeparator);
    if (first == std::string_view::npos || text.substr(0, first) != kCheckIn) return std::string(text);
    std::string_view name = text.substr(first + 1);
    // The name ends at a second separator if there is one: "Check In/P7/x" gives "P7". Without
    // one, find returns npos and substr keeps the whole rest.
    name = name.substr(0, name.find(kSeparator));
    if (name.empty()) return std::string(text);
    const char* reward =
        GameCommonHelper::Instance().IsGiftsSwitchOn() ? " get $1 cash gift" : " get 18000 diamonds";
    return "Congratulations on " + std::string(name) + reward;
}

}  // namespace ProjectApp

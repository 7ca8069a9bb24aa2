#pragma once
// The broadcast banner's queue, registered as "BroadcastModel": the
// announcements waiting to scroll, highest `pri` first and, within one
// `pri`, in arrival order, and the banner's two motion constants. A record
// without a text (`msg.def`) is not queued: it is logged and dropped.
//
// A "Check In" announcement ("Check In/<name>") reads "Congratulations on
// <name> get $1 cash gift" while the server's gifts switch is on, and
// "... get 18000 diamonds" otherwise; one without a name after the "/", and
// every other text, reads as it came. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "game/net/protocol/EngagementMessages.h"

namespace ProjectApp {

class BroadcastModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "BroadcastModel";
    static constexpr const char* tag = "[BroadcastModel]";
    // UI pixels per second that a text moves left.
    static constexpr float scrollSpeed = 200;
    // UI pixels between the end of one text and the start of the next.
    static constexpr float textGap = 250;

    // Queues the record before the first queued one of a lower `pri`; false
    // (logged) for a record without a text.
    bool EnqueueBroadcast(const Protocol::S2C_broadcast_data& record);
    // Removes the first record and gives its text as shown; none when the queue is empty.
    std::optional<std::string> TakeNextText();
    bool HasPending() const { return !queue_.empty(); }
    const std::vector<Protocol::S2C_broadcast_data>& queue() const { return queue_; }

    static std::string FormatBroadcastText(std::string_view text);

protected:
    void OnInit() override { queue_.clear(); }
    void OnReset() override {}
    void OnDispose() override {}

private:
    std::vector<Protocol::S2C_broadcast_data> queue_;
};

}  // namespace ProjectApp

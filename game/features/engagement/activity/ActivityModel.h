#pragma once
// The activity list's entries, registered as "ActivityModel". Once the
// configuration tables are read (ReadData), and only while
// FeatureSwitches::IsOpenActivity is on, it builds:
// - the entries in display order: "CheckIn" (id 1000001) while the check-in
//   entry is switched on, "Invite" (id 1000002) while the invite entry is,
//   then every ShareConfig row in table order;
// - the blurb of each entry name: the check-in and invite texts while their
//   entries are on, and the text of each social network that a ShareConfig
//   row names. A name without a blurb reads as the empty text.
// The check-in blurb promises diamonds; once the server's gifts switch is on
// (UpdateCheckInBlurb, also at the build) it promises cash, until the next
// build. Nothing else changes while the application runs.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "game/data/ShareConfigVOModel.h"
#include "game/defs/FeatureSwitches.h"

namespace ProjectApp {

class ActivityModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "ActivityModel";
    static constexpr const char* kCheckIn = "CheckIn";
    static constexpr const char* kInvite = "Invite";
    static constexpr int kCheckInId = 1000001;
    static constexpr int kInviteId = 1000002;
    static constexpr const char* kCheckInDiamondsBlurb = "Daily Check in Activity To Win 18000 Diamonds";
    static constexpr const char* kCheckInCashBlurb = "Daily Check in Activity To Win $1 Cash";
    static constexpr const char* kInviteBlurb = "Rewards Activity To Invite Friends";

    // Which built-in entries are added; as shipped, by the feature switches.
    struct EntrySwitches {
        bool checkIn = FeatureSwitches::IsOpenCheckInActivity;
        bool invite = FeatureSwitches::IsOpenInviteActivity;
    };

    using Entry = std::shared_ptr<ShareConfigVO>;

    void SetEntrySwitches(EntrySwitches switches) { switches_ = switches; }
    const EntrySwitches& entrySwitches() const { return switches_; }

    // The social network entries, whose button opens the entry's web address.
    static bool IsSocialEntry(std::string_view jump);

    // The blurbs, then the entries.
    void Build();
    void UpdateCheckInBlurb();

    const std::vector<Entry>& entries() const { return entries_; }
    // The entry name's blurb; the empty text for a name without one.
    std::string BlurbOf(const std::string& jump) const;

protected:
    void OnInit() override {}
    void OnReadData() override;
    void OnReset() override {}
    void OnDispose() override {}

private:
    void BuildBlurbs();
    void BuildEntries();
    // Whether a ShareConfig row has that jump.
    static bool HasShareJump(const std::string& jump);

    EntrySwitches switches_;
    std::vector<Entry> entries_;
    std::map<std::string, std::string, std::less<>> blurbs_;
};

}  // namespace ProjectApp

/*
 * Builds two separate collections from the entry switches and the ShareConfig table: the ordered
 * entries and a map from entry name to blurb. Rows look their text up by name, so a changed blurb
 * needs no change to the entries. Both builders clear first, which makes Build repeatable.
 */
#include "game/features/engagement/activity/ActivityModel.h"

#include <array>
#include <utility>

#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

namespace {

struct SocialBlurb {
    const char* jump;
    const char* blurb;
};

constexpr std::array<SocialBlurb, 4> kSocialBlurbs{{
    {"Facebook", "Follow Facebook HomePage to Participate in the Lucky Draw"},
    {"Instagram", "Follow Instagram HomePage to Join Activities to Win Rewards"},
    {"Twitter", "Follow Twitter HomePage to Participate in Rewards Activites"},
    {"Youtube", "Subscribe to Youtube Channel to join Rewards Activites"},
}};

ActivityModel::Entry BuiltInEntry(int id, const char* jump) {
    auto entry = std::make_shared<ShareConfigVO>();
    entry->id = id;
    entry->jump = jump;
    return entry;
}

}  // namespace

// The match is exact and case-sensitive: "Facebook" is found, "facebook" is not.
bool ActivityModel::IsSocialEntry(std::string_view jump) {
    for (const SocialBlurb& social : kSocialBlurbs)
        if (jump == social.jump) return true;
    return false;
}

void ActivityModel::OnReadData() {
    if (FeatureSwitches::IsOpenActivity) Build();
}

void ActivityModel::Build() {
    BuildBlurbs();
    BuildEntries();
}

void ActivityModel::BuildBlurbs() {
    blurbs_.clear();
    if (switches_.checkIn) {
        // The diamonds text goes in first because UpdateCheckInBlurb only replaces a text that is
        // present. With the gifts switch on, the cash text wins at once.
        blurbs_[kCheckIn] = kCheckInDiamondsBlurb;
        UpdateCheckInBlurb();
    }
    if (switches_.invite) blurbs_[kInvite] = kInviteBlurb;
    for (const SocialBlurb& social : kSocialBlurbs)
        if (HasShareJump(social.jump)) blurbs_[social.jump] = social.blurb;
}

bool ActivityModel::HasShareJump(const std::string& jump) {
    return ShareConfigVOModel::Instance().GetVOByJump(jump) != nullptr;
}

void ActivityModel::BuildEntries() {
    entries_.clear();
    if (switches_.checkIn) entries_.push_back(BuiltInEntry(kCheckInId, kCheckIn));
    if (switches_.invite) entries_.push_back(BuiltInEntry(kInviteId, kInvite));
    for (const auto& row : ShareConfigVOModel::Instance().GetVOList()) entries_.push_back(row);
}

void ActivityModel::UpdateCheckInBlurb() {
    if (!GameCommonHelper::Instance().IsGiftsSwitchOn()) return;
    // Looks the name up instead of using the index operator, which would add a blurb for a
    // check-in entry that is switched off.
    if (auto it = blurbs_.find(kCheckIn); it != blurbs_.end()) it->second = kCheckInCashBlurb;
}

std::string ActivityModel::BlurbOf(const std::string& jump) const {
    const auto it = blurbs_.find(jump);
    return it == blurbs_.end() ? std::string() : it->second;
}

}  // namespace ProjectApp

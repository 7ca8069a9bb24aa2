/*
 * Holds the definitions of a rig (animations, skins, slots, bones) and plays animations on
 * numbered tracks, each with a current entry and a queue. Update moves the tracks forward, and
 * AdvanceTrack sends events and completions and switches to queued entries. Handlers may change
 * tracks or destroy the rig, so the notifying methods return false once the rig is gone, and
 * callers then return without touching members. Ended entries wait in retired_ until the next
 * Update, so pointers to them stay usable during a notification.
 */
#include "engine/anim/SkeletonRig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

namespace {
constexpr const char* kTag = "[SkeletonRig] ";
}

// A copy takes the definitions, the settings, the skin and the current attachments, but no tracks
// or listeners, so it starts with nothing playing.
SkeletonRig::SkeletonRig(const SkeletonRig& other)
    : Cloneable<SkeletonRig>(other),
      timeScale(other.timeScale),
      updateTime(other.updateTime),
      scaleX(other.scaleX),
      scaleY(other.scaleY),
      tint(other.tint),
      animations_(other.animations_),
      skins_(other.skins_),
      slots_(other.slots_),
      bones_(other.bones_),
      skin_(other.skin_) {}

SkeletonRig::~SkeletonRig() = default;

void SkeletonRig::DefineAnimation(RigAnimation animation) {
    // AdvanceTrack walks the events in list order, so sorting here makes them fire in time order.
    std::sort(animation.events.begin(), animation.events.end(),
              [](const RigEvent& a, const RigEvent& b) { return a.time < b.time; });
    std::string name = animation.name;
    animations_.insert_or_assign(std::move(name), std::move(animation));
}

void SkeletonRig::DefineSkin(std::string name) {
    if (std::find(skins_.begin(), skins_.end(), name) == skins_.end()) skins_.push_back(std::move(name));
}

void SkeletonRig::DefineSlot(std::string slot, std::string setupAttachment) {
    // The first value is reset from the second by SetSlotsToSetupPose; both start out equal.
    slots_.insert_or_assign(std::move(slot), Slot{setupAttachment, setupAttachment});
}

void SkeletonRig::DefineBone(RigBone bone) {
    // A bone defined again moves to the end of the list. Pointers from FindBone do not survive
    // this call.
    std::erase_if(bones_, [&](const RigBone& b) { return b.name == bone.name; });
    bones_.push_back(std::move(bone));
}

const RigBone* SkeletonRig::FindBone(std::string_view name) const {
    for (const RigBone& b : bones_) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

const RigAnimation* SkeletonRig::FindAnimation(std::string_view name) const {
    auto it = animations_.find(name);
    if (it != animations_.end()) return &it->second;
    EngineLog::Error(std::string(kTag) + "no animation named \"" + std::string(name) + "\"");
    return nullptr;
}

SkeletonRig::Track& SkeletonRig::TrackAt(int track) {
    // Growing may move the Track objects, so a Track reference must not be kept across this call.
    // Entries are held by unique_ptr and keep their address.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

// Replaces the current entry and drops the queue. An unknown name leaves the track as it was.
// Notices go out in the order End for the old entry, End for each dropped one, then Start for the
// new one. Null is also returned when a handler destroys the rig or when an End handler replaces
// the new entry.
RigTrackEntry* SkeletonRig::SetAnimation(int track, std::string_view name, RigLoop loop) {
    if (track < 0) return nullptr;
    const RigAnimation* animation = FindAnimation(name);
    if (!animation) return nullptr;
    Ref<SkeletonRig> self = refAs<SkeletonRig>();
    auto entry = std::make_unique<RigTrackEntry>(*animation, track, loop);
    RigTrackEntry* raw = entry.get();
    Track& t = TrackAt(track);
    std::unique_ptr<RigTrackEntry> old = std::move(t.current);
    std::deque<std::unique_ptr<RigTrackEntry>> dropped = std::move(t.queue);
    t.queue.clear();
    // The track is complete before any notice is sent, so a handler sees the new entry as current
    // and can change the track itself.
    t.current = std::move(entry);
    if (old && !EndEntry(std::move(old))) return nullptr;
    for (auto& queued : dropped) {
        if (!EndEntry(std::move(queued))) return nullptr;
    }
    // A handler of the end notices may have replaced the new entry already.
    if (!self || GetCurrent(track) != raw) return nullptr;
    return Notify(RigNotice::Start, *raw) ? raw : nullptr;
}

RigTrackEntry* SkeletonRig::AddAnimation(int track, std::string_view name, RigLoop loop, float delay) {
    if (track < 0) return nullptr;
    Track& t = TrackAt(track);
    if (!t.current) return SetAnimation(track, name, loop);
    const RigAnimation* animation = FindAnimation(name);
    if (!animation) return nullptr;
    const RigTrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
    auto entry = std::make_unique<RigTrackEntry>(*animation, track, loop);
    // The start point is measured in the track time of the entry before it. A positive delay is
    // used as it is; otherwise it counts back from that entry's duration: for a duration of 2, a
    // delay of -0.25 gives 1.75 and 0 gives 2.
    entry->startPoint = delay > 0 ? delay : std::max(0.0f, last.duration() + delay);
    RigTrackEntry* raw = entry.get();
    t.queue.push_back(std::move(entry));
    return raw;
}

RigTrackEntry* SkeletonRig::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(track)].current.get();
}

void SkeletonRig::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    // The track is emptied first, so an animation set by an End handler is not removed by this
    // call.
    std::unique_ptr<RigTrackEntry> old = std::move(t.current);
    std::deque<std::unique_ptr<RigTrackEntry>> dropped = std::move(t.queue);
    t.queue.clear();
    if (old && !EndEntry(std::move(old))) return;
    for (auto& queued : dropped) {
        if (!EndEntry(std::move(queued))) return;
    }
}

void SkeletonRig::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
    tracks_.clear();
}

// Takes ownership of an entry already removed from its track and sends its End notice; false means
// the rig is gone.
bool SkeletonRig::EndEntry(std::unique_ptr<RigTrackEntry> entry) {
    // Kept until the next update: handlers further down the notification
    // being sent may still hold it.
    RigTrackEntry& ended = *entry;
    retired_.push_back(std::move(entry));
    return Notify(RigNotice::End, ended);
}

bool SkeletonRig::Notify(RigNotice notice, RigTrackEntry& entry) {
    Ref<SkeletonRig> self = refAs<SkeletonRig>();
    // The handlers are copied because one of them may add or remove listeners. A listener removed
    // during the sending still gets this notice, and one added gets only later notices.
    std::vector<EntryHandler> handlers;
    for (const Listener& l : listeners_) {
        if (l.onEntry && l.notice == notice) handlers.push_back(l.onEntry);
    }
    for (auto& handler : handlers) {
        handler(entry);
        // The Ref turns false when a handler has destroyed the rig.
        if (!self) return false;
    }
    return true;
}

bool SkeletonRig::NotifyEvent(RigTrackEntry& entry, const RigEvent& event) {
    Ref<SkeletonRig> self = refAs<SkeletonRig>();
    std::vector<EventHandler> handlers;
    for (const Listener& l : listeners_) {
        if (l.onEvent) handlers.push_back(l.onEvent);
    }
    for (auto& handler : handlers) {
        handler(entry, event);
        if (!self) return false;
    }
    return true;
}

void SkeletonRig::Advance(float seconds) {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
        if (!AdvanceTrack(i, seconds)) return;
    }
}

// Returns false only when the rig is gone. True also covers a handler having replaced the entry,
// which ends the work on this track but lets Advance go on with the others.
bool SkeletonRig::AdvanceTrack(int index, float seconds) {
    RigTrackEntry* entry = GetCurrent(index);
    if (!entry) return true;
    const float before = entry->trackTime;
    const float after = before + seconds * timeScale * entry->timeScale;
    entry->trackTime = after;
    const float duration = entry->duration();
    if (after > before) {
        // Events and completions in (before, after], loop by loop.
        const int firstPass = duration > 0 ? static_cast<int>(std::floor(before / duration)) : 0;
        // For a looping entry of duration 1 going from 0.9 to 2.1, passes 0 to 2 are walked: an
        // event at 0.5 fires for track time 1.5, and completions are sent for 1.0 and 2.0. An
        // entry that does not loop stays in its first pass.
        const int lastPass = duration > 0 && entry->loops() ? static_cast<int>(std::floor(after / duration)) : firstPass;
        for (int pass = firstPass; pass <= lastPass; ++pass) {
            const float passStart = static_cast<float>(pass) * duration;
            if (!entry->loops() && pass > 0) break;
            for (const RigEvent& event : entry->animation_->events) {
                const float at = passStart + event.time;
                // The start is excluded and the end included, so an event on the border of two
                // steps fires in one of them, not both.
                if (at > before && at <= after) {
                    if (!NotifyEvent(*entry, event)) return false;
                    // The comparison is reliable because a replaced entry is still held in
                    // retired_, so its address cannot be reused by a new one.
                    if (GetCurrent(index) != entry) return true;
                }
            }
            const float end = passStart + duration;
            const bool reachesEnd = end > before && end <= after;
            // Track time keeps running past the end of a one-shot entry, so the completion count
            // is what limits it to one notice.
            const bool oneShotDone = !entry->loops() && entry->completions_ == 0 && after >= duration;
            if ((entry->loops() && duration > 0 && reachesEnd) || oneShotDone) {
                ++entry->completions_;
                if (!Notify(RigNotice::Complete, *entry)) return false;
                if (GetCurrent(index) != entry) return true;
            }
        }
    }
    Track& t = tracks_[static_cast<size_t>(index)];
    if (t.queue.empty() || entry->trackTime < t.queue.front()->startPoint) return true;
    // The time past the start point goes to the next entry: with start point 1.5 and track time
    // 1.62, it begins at 0.12.
    const float carried = entry->trackTime - t.queue.front()->startPoint;
    std::unique_ptr<RigTrackEntry> old = std::move(t.current);
    t.current = std::move(t.queue.front());
    t.queue.pop_front();
    RigTrackEntry* next = t.current.get();
    next->trackTime = carried;
    if (!EndEntry(std::move(old))) return false;
    if (GetCurrent(index) != next) return true;
    return Notify(RigNotice::Start, *next);
}

int SkeletonRig::AddListener(RigNotice notice, EntryHandler handler) {
    // Both kinds of listener draw from one counter, so RemoveListener needs only the id.
    const int id = nextListenerId_++;
    listeners_.push_back({id, notice, std::move(handler), nullptr});
    return id;
}

int SkeletonRig::AddEventListener(EventHandler handler) {
    const int id = nextListenerId_++;
    // The notice is only a filler here; Notify passes over this listener because its entry handler
    // is null.
    listeners_.push_back({id, RigNotice::Start, nullptr, std::move(handler)});
    return id;
}

void SkeletonRig::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// Restores the slot attachments only; bones, skin and tracks stay as they are.
void SkeletonRig::SetToSetupPose() { SetSlotsToSetupPose(); }

void SkeletonRig::SetSlotsToSetupPose() {
    for (auto& [name, slot] : slots_) slot.attachment = slot.setupAttachment;
}

bool SkeletonRig::SetSkin(std::string_view name) {
    if (std::find(skins_.begin(), skins_.end(), name) == skins_.end()) {
        EngineLog::Error(std::string(kTag) + "no skin named \"" + std::string(name) + "\"");
        return false;
    }
    skin_ = std::string(name);
    return true;
}

bool SkeletonRig::SetAttachment(std::string_view slot, std::string_view attachment) {
    auto it = slots_.find(slot);
    if (it == slots_.end()) {
        EngineLog::Error(std::string(kTag) + "no slot named \"" + std::string(slot) + "\"");
        return false;
    }
    // The attachment name is stored without a check; only the slot has to be known.
    it->second.attachment = std::string(attachment);
    return true;
}

std::string SkeletonRig::attachment(std::string_view slot) const {
    auto it = slots_.find(slot);
    return it == slots_.end() ? std::string{} : it->second.attachment;
}

void SkeletonRig::Update() {
    // Cleared before advancing, so entries that end during this update live until the next one.
    retired_.clear();
    const FrameTime& time = owner()->host().time();
    Advance(updateTime == RigClock::Unscaled ? time.unscaledDeltaTime : time.deltaTime);
}

void SkeletonRig::OnDestroy() {
    // No End notices are sent for entries still on the tracks.
    listeners_.clear();
    tracks_.clear();
    retired_.clear();
}

}  // namespace engine

#pragma once
// A skeletal animation component: a skeleton with slots, attachments, skins,
// a horizontal scale and a tint, and an animation state that plays named
// animations on numbered tracks. Each started animation is a track entry with
// its own track time and time scale; entries queued on a track start when the
// one before them reaches their start point.
//
// Notifications: start (an entry becomes current), complete (a one-shot entry
// reaches its duration, once; a looping entry at the end of every loop), end
// (an entry leaves its track: replaced, cleared or followed by a queued one)
// and user events keyed in an animation at a time. Handlers may add, remove
// or clear animations; an entry pointer stays valid until the rig's update
// after the end notification of that entry.
//
// The state advances each frame by the host's scaled delta, or by the
// unscaled delta when `updateTime` is Unscaled (so it runs while the game is
// paused). Unknown animation, skin or slot names are logged and refused.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

enum class RigLoop { Once, Repeat };
enum class RigClock { Scaled, Unscaled };
enum class RigNotice { Start, Complete, End };

struct RigTint {
    float r = 1, g = 1, b = 1, a = 1;
};

// A user event keyed in an animation.
struct RigEvent {
    std::string name;
    float time = 0;  // seconds into the animation
};

// A bone in its setup pose, relative to its parent (empty: the root).
struct RigBone {
    std::string name;
    std::string parent;
    float x = 0, y = 0;
    float rotation = 0;  // degrees
    float scaleX = 1, scaleY = 1;
};

struct RigAnimation {
    std::string name;
    float duration = 0;
    std::vector<RigEvent> events;
};

class RigTrackEntry {
public:
    RigTrackEntry(const RigAnimation& animation, int trackIndex, RigLoop loop)
        : animation_(&animation), trackIndex_(trackIndex), loop_(loop) {}
    const std::string& animationName() const { return animation_->name; }
    float duration() const { return animation_->duration; }
    int trackIndex() const { return trackIndex_; }
    bool loops() const { return loop_ == RigLoop::Repeat; }
    float trackTime = 0;
    float timeScale = 1;
    // Where on the previous entry's track time a queued entry starts.
    float startPoint = 0;
    bool completed() const { return completions_ > 0; }

private:
    friend class SkeletonRig;
    const RigAnimation* animation_;
    int trackIndex_;
    RigLoop loop_;
    int completions_ = 0;
};

class SkeletonRig : public Cloneable<SkeletonRig> {
public:
    using EntryHandler = std::function<void(RigTrackEntry&)>;
    using EventHandler = std::function<void(RigTrackEntry&, const RigEvent&)>;

    SkeletonRig() = default;
    SkeletonRig(const SkeletonRig& other);
    SkeletonRig& operator=(const SkeletonRig&) = delete;
    ~SkeletonRig() override;

    // Skeleton data.
    void DefineAnimation(RigAnimation animation);
    void DefineSkin(std::string name);
    void DefineSlot(std::string slot, std::string setupAttachment);
    void DefineBone(RigBone bone);
    const std::vector<RigBone>& bones() const { return bones_; }
    const RigBone* FindBone(std::string_view name) const;

    // Animation state.
    RigTrackEntry* SetAnimation(int track, std::string_view name, RigLoop loop);
    // Queues after the last entry of the track; `delay` <= 0 counts back from
    // that entry's duration. On an empty track it starts at once.
    RigTrackEntry* AddAnimation(int track, std::string_view name, RigLoop loop, float delay);
    RigTrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    float timeScale = 1;
    RigClock updateTime = RigClock::Scaled;
    // Moves every track by `seconds` of the clock, sending notifications.
    void Advance(float seconds);

    // Listeners; the id removes the handler again.
    int AddListener(RigNotice notice, EntryHandler handler);
    int AddEventListener(EventHandler handler);
    void RemoveListener(int id);

    // Skeleton pose and look.
    void SetToSetupPose();
    void SetSlotsToSetupPose();
    bool SetSkin(std::string_view name);
    const std::string& skin() const { return skin_; }
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // The attachment shown in the slot; empty when the slot is unknown or shows none.
    std::string attachment(std::string_view slot) const;
    bool HasSlot(std::string_view slot) const { return slots_.find(slot) != slots_.end(); }
    float scaleX = 1;
    float scaleY = 1;
    RigTint tint;

    void Update() override;
    void OnDestroy() override;

private:
    struct Track {
        std::unique_ptr<RigTrackEntry> current;
        std::deque<std::unique_ptr<RigTrackEntry>> queue;
    };
    struct Listener {
        int id;
        RigNotice notice;
        EntryHandler onEntry;
        EventHandler onEvent;
    };
    struct Slot {
        std::string setupAttachment;
        std::string attachment;
    };

    const RigAnimation* FindAnimation(std::string_view name) const;
    Track& TrackAt(int track);
    // Returns false when a handler destroyed this component.
    bool Notify(RigNotice notice, RigTrackEntry& entry);
    bool NotifyEvent(RigTrackEntry& entry, const RigEvent& event);
    bool EndEntry(std::unique_ptr<RigTrackEntry> entry);
    bool AdvanceTrack(int index, float seconds);

    std::map<std::string, RigAnimation, std::less<>> animations_;
    std::vector<std::string> skins_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::vector<RigBone> bones_;
    std::string skin_;
    std::vector<Track> tracks_;
    std::vector<std::unique_ptr<RigTrackEntry>> retired_;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

// The same skeleton shown inside the 2D UI.
class UiSkeletonRig : public Cloneable<UiSkeletonRig, SkeletonRig> {};

}  // namespace engine

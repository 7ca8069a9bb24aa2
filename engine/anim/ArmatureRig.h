#pragma once
// An armature component: named animations played a number of times (0: no
// end) by its animation controller, slots showing one of their displays (a
// named picture or a scene object), bones, a horizontal flip and a sorting
// order. A state per playing animation keeps its time, loops played, layer
// and group.
//
// Notifications by name: "start" (at the first update of a new state),
// "loopComplete" (each loop that ends), "complete" (the last loop ends, once),
// "frameEvent" and "soundEvent" (keyed in an animation at a time). They are
// sent from the update that passes them; a handler may play, stop or dispose.
// The controller advances by the host's scaled delta times its time scale.
// Unknown animation names are logged and refused.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

inline constexpr std::string_view kArmatureStart = "start";
inline constexpr std::string_view kArmatureLoopComplete = "loopComplete";
inline constexpr std::string_view kArmatureComplete = "complete";
inline constexpr std::string_view kArmatureFrameEvent = "frameEvent";
inline constexpr std::string_view kArmatureSoundEvent = "soundEvent";

struct ArmatureKey {
    std::string type;  // kArmatureFrameEvent or kArmatureSoundEvent
    std::string name;
    float time = 0;
};

struct ArmatureMotionData {
    std::string name;
    float duration = 0;
    std::vector<ArmatureKey> keys;
};

struct ArmatureState {
    std::string name;
    float duration = 0;
    int playTimes = 1;  // 0: without end
    int currentPlayTimes = 0;
    float time = 0;
    float fadeInTime = 0;
    int layer = 0;
    std::string group;
    bool isPlaying = true;
    bool isCompleted = false;
    bool started = false;
};

struct ArmatureNotice {
    std::string type;
    std::string animationName;
    std::string name;  // the key's name for frame and sound events
};

struct ArmatureSlot {
    std::string name;
    std::vector<std::string> displays;  // the displays of the armature's own data for this slot
    int displayIndex = -1;
    std::string displayName;             // what the slot shows, when a picture
    Ref<SceneObject> displayObject;      // what the slot shows, when a scene object
};

struct ArmatureBone {
    std::string name;
};

enum class FadeOutMode { SameLayerAndGroup, All };

class ArmatureRig : public Cloneable<ArmatureRig> {
public:
    using Handler = std::function<void(const ArmatureNotice&)>;

    explicit ArmatureRig(std::string name = {}) : name_(std::move(name)) {}
    ArmatureRig(const ArmatureRig& other);
    ArmatureRig& operator=(const ArmatureRig&) = delete;
    ~ArmatureRig() override;

    const std::string& name() const { return name_; }
    void DefineAnimation(ArmatureMotionData animation);
    void DefineSlot(std::string slot, std::vector<std::string> displays);
    void DefineBone(std::string bone);

    // Plays the animation `playTimes` times, ending every other state; an
    // empty name plays the last animation again (null when there is none).
    ArmatureState* Play(std::string_view name, int playTimes);
    ArmatureState* FadeIn(std::string_view name, float fadeInTime, int playTimes, int layer, std::string_view group,
                          FadeOutMode mode);
    void StopAll();
    ArmatureState* GetState(std::string_view name);
    const std::string& lastAnimationName() const { return lastAnimation_; }
    float timeScale = 1;
    void Advance(float seconds);

    int AddEventListener(std::string_view type, Handler handler);
    void RemoveEventListener(std::string_view type, int id);

    ArmatureSlot* GetSlot(std::string_view name);
    const ArmatureBone* GetBone(std::string_view name) const;
    // The slot shows its display of that name from the armature's own data at
    // `displayIndex` (-1: its current index); false when slot or display is unknown.
    bool ReplaceSlotDisplay(std::string_view slot, std::string_view displayName, int displayIndex);
    void SetSlotDisplayObject(std::string_view slot, SceneObject* object);

    bool flipX = false;
    int sortingOrder = 0;
    // Ends everything and destroys the display proxy: the armature's object.
    void Dispose();
    bool disposed() const { return disposed_; }

    void Update() override;
    void OnDestroy() override;

private:
    struct Listener {
        int id;
        std::string type;
        Handler handler;
    };
    const ArmatureMotionData* FindAnimation(std::string_view name) const;
    bool Send(const ArmatureNotice& notice);

    std::string name_;
    std::vector<ArmatureMotionData> animations_;
    std::vector<ArmatureSlot> slots_;
    std::vector<ArmatureBone> bones_;
    std::vector<std::unique_ptr<ArmatureState>> states_;
    std::vector<Listener> listeners_;
    std::string lastAnimation_;
    int nextListenerId_ = 1;
    bool disposed_ = false;
};

}  // namespace engine

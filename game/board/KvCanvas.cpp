/*
 * Starts the board's particle effects when a caller asks for one, and keeps the bubble systems
 * replaying on a timer of its own. Awake looks the bubbles up once and starts them through
 * PlayBubbles, which also sets the time that Update waits for. Each target is fetched from its
 * weak reference at the moment of use, so an unset or destroyed one is skipped.
 */
#include "game/board/KvCanvas.h"

#include <string>

namespace ProjectApp {

namespace {

constexpr int kBubbleCount = 4;

void Show(engine::SceneObject* object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

void Play(engine::ParticleSystem* system) {
    if (system) system->isPlaying = true;
}

// Shows the object when hidden and plays the first particle system under it.
void ShowAndPlayFirst(engine::SceneObject* object) {
    if (!object) return;
    Show(object);
    Play(object->GetComponentInChildren<engine::ParticleSystem>(true));
}

}  // namespace

void KvCanvas::Awake() {
    instance_ = refAs<KvCanvas>();
    // Emptied first, so that waking again does not list a bubble twice.
    bubbles_.clear();
    if (engine::SceneObject* holder = bubbleParticleGo.get()) {
        for (int i = 1; i <= kBubbleCount; ++i) {
            engine::SceneObject* bubble = holder->Find("ItemBubble" + std::to_string(i));
            engine::ParticleSystem* system = bubble ? bubble->GetComponent<engine::ParticleSystem>() : nullptr;
            if (system) bubbles_.push_back(system->refAs<engine::ParticleSystem>());
        }
    }
    PlayBubbles();
}

void KvCanvas::OnDestroy() {
    // A newer instance that has taken the slot in its own Awake stays registered when an older one
    // goes.
    if (instance_.raw() == this) instance_.reset();
}

void KvCanvas::Update() {
    const float now = owner()->host().time().time;
    if (now < nextBubbleTime_) return;
    PlayBubbles();
}

void KvCanvas::PlayBubbles() {
    for (const auto& bubble : bubbles_) {
        if (engine::ParticleSystem* system = bubble.get()) {
            system->time = 0;
            system->isPlaying = true;
        }
    }
    // Counted from now, not from the missed due time: a replay at 21.5 s sets the next one for
    // 41.5 s.
    nextBubbleTime_ = (owner() ? owner()->host().time().time : 0) + BubbleReplaySeconds;
}

void KvCanvas::PlayCoinEffect(int /*unused*/) {
    Show(EffectGo.get());
    for (const auto& effect : Effects) Play(effect.get());
}

void KvCanvas::PlayPPKEffect(int /*unused*/) {
    Show(ppkEffectGo.get());
    Play(ppkEffect.get());
}

void KvCanvas::PlaySwanEffect(bool on) {
    if (engine::SceneObject* object = swanEffectGo.get()) object->SetActive(on);
    if (engine::ParticleSystem* system = swanEffect.get()) system->isPlaying = on;
}

void KvCanvas::PlayBigGiftPPKEffect() { ShowAndPlayFirst(EffectPPKFlyReward.get()); }

void KvCanvas::PlayBigGiftCoinEffect() { ShowAndPlayFirst(EffectCoinFlyReward.get()); }

std::shared_ptr<const engine::Sprite> KvCanvas::GetSprite(int /*n*/) const { return nullptr; }

}  // namespace ProjectApp

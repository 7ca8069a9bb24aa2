#pragma once
// The scene component that holds the block number sprites and the particle
// effects of the reward screens. One instance, reachable through Instance
// (set when it wakes, cleared when it is destroyed); the fields are set on
// its object template or by its creator. Particle systems and objects are
// held weakly: a destroyed one reads empty and its effect does nothing.
//
// At creation it finds the bubble systems "ItemBubble1" to "ItemBubble4"
// under bubbleParticleGo, plays them and plays them again every 20 seconds
// of scaled game time. The sprite atlas "Atlas/head" has no counterpart in
// this host, so GetSprite answers null.
// Main thread only.

#include <memory>
#include <vector>

#include "engine/media/Render.h"
#include "engine/media/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace ProjectApp {

class KvCanvas : public engine::Component {
public:
    static constexpr float BubbleReplaySeconds = 20;

    static KvCanvas* Instance() { return instance_.get(); }

    std::vector<engine::Ref<engine::ParticleSystem>> Effects;
    engine::Ref<engine::SceneObject> EffectGo;
    engine::Ref<engine::ParticleSystem> ppkEffect;
    engine::Ref<engine::SceneObject> ppkEffectGo;
    engine::Ref<engine::ParticleSystem> swanEffect;
    engine::Ref<engine::SceneObject> swanEffectGo;
    // Block faces by number: index (n - 1) mod 10; the last one is the Almighty face.
    std::vector<std::shared_ptr<const engine::Sprite>> numberSprites;
    std::shared_ptr<const engine::Sprite> flyPaypla;
    engine::Ref<engine::SceneObject> bubbleParticleGo;
    engine::Ref<engine::SceneObject> EffectPPKFlyReward;
    engine::Ref<engine::SceneObject> EffectCoinFlyReward;

    void PlayCoinEffect(int unused);
    void PlayPPKEffect(int unused);
    void PlaySwanEffect(bool on);
    void PlayBigGiftPPKEffect();
    void PlayBigGiftCoinEffect();
    std::shared_ptr<const engine::Sprite> GetSprite(int n) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void PlayBubbles();

    static inline engine::Ref<KvCanvas> instance_;
    std::vector<engine::Ref<engine::ParticleSystem>> bubbles_;
    float nextBubbleTime_ = 0;
    void Update() override;
};

}  // namespace ProjectApp

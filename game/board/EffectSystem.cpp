/*
 * Plays pooled effects and sends single stars to the top bar, with all state in one static
 * EffectState. Ensure is the gate: PlayEffect, FlyEliminateStar and the constructor go through it,
 * so the roots, the pool and the message listener are in place before use when a host is there. An
 * effect can be asked for directly or by message, and both ways end in the same PlayEffect, which
 * arms a timer that hands the object back to the pool. Stars bypass the pool and are destroyed
 * after their flight.
 */
#include "game/board/EffectSystem.h"

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Host.h"
#include "framework/assets/DynamicAssetLoader.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/time/Timer.h"
#include "game/board/BoardTemplates.h"
#include "game/board/PlayEffectData.h"
#include "game/defs/GameWorldMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

namespace {

constexpr const char* kTag = "EffectSystem";

struct EffectState {
    // These references turn null once the scene objects are gone, which is how Ensure notices that
    // it must build again.
    engine::Ref<engine::SceneObject> poolsRoot;
    engine::Ref<engine::SceneObject> activeRoot;
    engine::Ref<engine::SceneObject> pooledRoot;
    ZendricCore::DynamicAssetLoader loader;
    ZendricCore::ObjectPoolGroup pool;
    bool built = false;
    // 0 means not worked out yet; FlyEliminateStar computes it on first need.
    float screenScale = 0;
};

EffectState& State() {
    static EffectState state;
    return state;
}

void OnPlayEffectMsg(const ZendricCore::Payload& payload) {
    // Other payloads are someone else's business on this id: ignored without a log line.
    if (const auto* data = std::any_cast<PlayEffectData>(&payload)) EffectSystem::PlayEffect(*data);
}

// Builds the roots and pools on first use, and again once the scene that held
// them is gone; adds the 6887 listener to the current game dispatcher.
EffectState& Ensure() {
    EffectState& s = State();
    if (!s.poolsRoot) {
        if (engine::Host* host = engine::Host::TryCurrent()) {
            // The pooled objects hung under the old roots and went with them, so the pool is
            // emptied before it is given new ones.
            s.pool.Clear();
            engine::SceneObject* root = host->CreateObject(EffectSystem::PoolsRootName);
            root->MarkSurviveSceneLoad();
            s.poolsRoot = root->ref();
            s.activeRoot = host->CreateObject(EffectSystem::ActiveRootName, root)->ref();
            s.pooledRoot = host->CreateObject(EffectSystem::PooledRootName, root)->ref();
            s.pool.SetRoots(s.pooledRoot.get(), s.activeRoot.get());
            // Capturing the state by reference is sound because it is a function static that stays
            // at one address.
            s.pool.SetLoader([&s](std::string_view path) { return s.loader.SyncLoadPrefab(path); });
            // A new host may have another screen height, so the scale is worked out afresh.
            s.screenScale = 0;
            s.built = true;
        }
    }
    auto& dispatcher = ZendricCore::GameDispatcher::Instance();
    const ZendricCore::GameDispatcher::Callback listener(&OnPlayEffectMsg);
    const auto id = static_cast<uint32_t>(GameWorldMsg::PlayEffect);
    // Checked on every call, apart from the roots, because the dispatcher can be replaced while
    // they live on. Without the test each call would add the listener again, and one message would
    // play several effects.
    if (!dispatcher.HasListener(id, listener)) dispatcher.AddListener(id, listener);
    return s;
}

}  // namespace

EffectSystem::EffectSystem() {
    Ensure();
}

engine::SceneObject* EffectSystem::PlayEffect(std::string_view templatePath, const engine::Vec3& position,
                                              float duration, std::function<void()> onRelease,
                                              std::function<void(engine::SceneObject*)> onGoAction) {
    EffectState& s = Ensure();
    engine::SceneObject* effect = s.built ? s.pool.Get(templatePath) : nullptr;
    if (!effect) {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]effect not played: {1}", kTag, templatePath);
        return nullptr;
    }
    effect->SetPosition(position);

    auto* timer = effect->GetOrAddComponent<ZendricCore::SimpleTimer>();
    timer->SetTimer(EffectTimerName, ZendricCore::TimerTimeSource::Time);
    // An object from the pool may still carry the timer component of its last use; clearing it
    // keeps an old entry from ending this play early.
    timer->ClearAll();
    // The path is copied into a string because the view may point to text that is gone when the
    // timer fires, and Release needs the same path that Get was given. The object is held by
    // reference and looked up only after onRelease has run, since that callback may destroy it.
    timer->AddTimer(duration, ZendricCore::Action<>([path = std::string(templatePath), object = effect->ref(),
                                                     onRelease = std::move(onRelease)] {
                        if (onRelease) onRelease();
                        if (engine::SceneObject* o = object.get()) State().pool.Release(path, o);
                    }));

    // Runs with the effect already placed and its timer armed, so the caller can adjust the object
    // before it is returned.
    if (onGoAction) onGoAction(effect);
    return effect;
}

engine::SceneObject* EffectSystem::PlayEffect(const PlayEffectData& data) {
    return PlayEffect(data.templatePath, data.pos, data.duration, data.onRelease, data.onGoAction);
}

void EffectSystem::FlyEliminateStar(const engine::Vec3& position) {
    // Comes before the switch test, so the listener is added even while the gifts switch is off.
    EffectState& s = Ensure();
    if (!GameCommonHelper::Instance().IsGiftsSwitchOn()) return;
    // With no loader passed, BoardTemplates falls back to the current scene's. Each star is a new
    // object, not a pooled one.
    engine::SceneObject* star = BoardTemplates::Instantiate(nullptr, StarTemplatePath, nullptr, kTag);
    if (!star) return;
    star->SetPosition(position);
    engine::GuiGraph* wrapper = UIPositionHelper::WrapEngineObject(star, ZendricCore::UILayer::Top);
    // The top bar's fly point as the top bar recorded it (the root's origin before any top bar).
    const engine::Vec2 target =
        UIPositionHelper::RootToParentLocal(wrapper, RewardFlyTargets::Current().topBarFlyPoint);

    if (s.screenScale == 0) {
        // Relative to the design height of 1280: a screen 1920 high gives 1.5. The value is kept
        // for later stars until the roots are rebuilt.
        s.screenScale = static_cast<float>(star->host().device().screenHeight) / ScreenScaleDesignHeight;
    }
    if (engine::SceneObject* first = star->GetChild(0)) {
        first->SetLocalScale(engine::Vec3{s.screenScale, s.screenScale, s.screenScale});
    }

    wrapper->TweenMove(target, StarFlyDuration).SetEase(engine::Ease::Linear);
    auto* timer = star->AddComponent<ZendricCore::SimpleTimer>();
    // The star arrives after 0.4 seconds and goes at 0.9, which leaves half a second at the
    // target. The wrapper is held by reference because it may be gone by then.
    timer->AddTimer(StarLifetime, ZendricCore::Action<>([wrapperRef = wrapper->ref()] {
                        UIPositionHelper::DestroyWrapped(wrapperRef);
                    }));
}

// Reads the state without Ensure, so asking for the pool never builds it.
ZendricCore::ObjectPoolGroup* EffectSystem::effectPool() {
    EffectState& s = State();
    return s.built ? &s.pool : nullptr;
}

engine::SceneObject* EffectSystem::poolsRoot() {
    return State().poolsRoot.get();
}

float EffectSystem::screenScale() {
    return State().screenScale;
}

void EffectSystem::TintParticles(engine::SceneObject* effect, const engine::Color& colour) {
    if (!effect) return;
    for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // The colour is written to the object itself and PlayEffect does not set it back, so a
        // pooled effect comes out with its last tint unless it is tinted again.
        particles->startColor = colour;
    }
}

}  // namespace ProjectApp

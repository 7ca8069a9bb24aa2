/*
 * Plays music and effects through channels that are components on the manager's own object or on
 * two child objects. Init builds the channels, reads the saved switches and installs a hook that
 * fills the clip cache once permanent assets are loaded; Dispose takes the hook and the listener
 * away again. A play call checks its switch, finds the clip, sets the pitch through ApplyPitch and
 * then starts the channel. The lists of pooled channels are shared by the volume and pause
 * methods, which skip references that no longer point to a channel.
 */
#include "framework/audio/AudioMgr.h"

#include <algorithm>
#include <functional>

#include "engine/gui/GuiStage.h"
#include "engine/scene/Host.h"
#include "engine/io/Resources.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/ResMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/time/TimeUtil.h"

namespace ZendricCore {

namespace {

// The clip file "Audio/<name>.asset" of the built-in resources.
engine::AudioClipPtr LoadPackagedClip(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}

}  // namespace

void AudioMgr::Init() {
    BaseMonoMgr<AudioMgr>::Init();
    AppDispatcher::Instance().AddListener(AppMsg::TimeScaleChanged,
                                          AppDispatcher::Callback(this, &AudioMgr::OnTimeScaleChanged));
    Build();
    LoadSwitches();
    // The hook looks the manager up when it fires instead of capturing this, and does nothing when
    // there is none.
    ResMgr::SetPermanentAudioClipHook([] {
        if (AudioMgr* audio = AudioMgr::Existing()) audio->InitPermanentAudioClip();
    });
}

// Can be called repeatedly: each part is created only when its reference is empty. NewAudioSource
// and PlayDynamicEffect call it again to be sure the parent objects for their channels exist.
void AudioMgr::Build() {
    engine::SceneObject* o = owner();
    if (!listener_) listener_ = o->GetOrAddComponent<engine::AudioListener>()->refAs<engine::AudioListener>();
    if (!bgm_) bgm_ = MakeChannel(o, true)->refAs<engine::AudioSource>();
    if (!effect_) effect_ = MakeChannel(o, false)->refAs<engine::AudioSource>();
    if (!newEffectRoot_) newEffectRoot_ = o->host().CreateObject("NewEffectSources", o)->ref();
    if (!dynamicEffectRoot_) dynamicEffectRoot_ = o->host().CreateObject("DynamicEffectSources", o)->ref();
}

engine::AudioSource* AudioMgr::MakeChannel(engine::SceneObject* on, bool loop) {
    auto* s = on->AddComponent<engine::AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetLoop(loop);
    return s;
}

void AudioMgr::Dispose() {
    BaseMonoMgr<AudioMgr>::Dispose();
    ResMgr::SetPermanentAudioClipHook(nullptr);
    // The listener is identified by a callback built from the same object and method as in Init,
    // so the two have to stay in step.
    AppDispatcher::Instance().RemoveListener(AppMsg::TimeScaleChanged,
                                             AppDispatcher::Callback(this, &AudioMgr::OnTimeScaleChanged));
}

// Both switches count as on until a value has been saved. The GUI plays its own sounds, so the
// effect switch is passed on to it as a volume of 1 or 0.
void AudioMgr::LoadSwitches() {
    isOpenBGM_ = PrefsUtil::ReadBool(BgmKey, true);
    isOpenEffect_ = PrefsUtil::ReadBool(EffectKey, true);
    engine::GuiStage::Instance().SetSoundVolume(isOpenEffect_ ? 1.0f : 0.0f);
}

void AudioMgr::InitPermanentAudioClip() {
    for (const auto& [path, type] : ResMgr::Instance().GetPermanentAssets()) {
        if (type == AssetType::AudioClip) {
            // The key is the full asset path, which FindClip matches only when it has the form
            // "Audio/" plus the clip name.
            clipCache_[path] = ResMgr::SharedLoader().GetCachedAsset<engine::AudioClip>(path);
        }
    }
}

void AudioMgr::InitDefaultButtonClickSound(const std::string& name) {
    // An empty name selects the default click sound. When no clip is found, the GUI keeps the
    // button sound it had.
    if (auto clip = FindClip(name.empty() ? AudioNames::UiButtonDefault : name)) {
        engine::GuiStage::Instance().settings().buttonSound = clip;
    }
}

void AudioMgr::SetIsOpenBGM(bool on) {
    isOpenBGM_ = on;
    PrefsUtil::WriteBool(BgmKey, on);
    if (auto* bgm = bgm_.get()) {
        bgm->SetEnabled(on);
        if (on) {
            bgm->Play();
        } else {
            bgm->Pause();
        }
    }
}

void AudioMgr::SetIsOpenEffect(bool on) {
    isOpenEffect_ = on;
    PrefsUtil::WriteBool(EffectKey, on);
}

float AudioMgr::BgmVolume() const { return bgm_ ? bgm_->volume() : 0.0f; }
void AudioMgr::SetBgmVolume(float v) {
    if (auto* s = bgm_.get()) s->SetVolume(v);
}
float AudioMgr::EffectVolume() const { return effect_ ? effect_->volume() : 0.0f; }
void AudioMgr::SetEffectVolume(float v) {
    if (auto* s = effect_.get()) s->SetVolume(v);
}

namespace {
// A pool has no volume of its own, so the first live channel speaks for it; an empty pool reports
// 0.
float FirstVolume(const std::vector<engine::Ref<engine::AudioSource>>& list) {
    for (const auto& s : list) {
        if (s) return s->volume();
    }
    return 0.0f;
}
// Reaches only channels that exist now; one added to a pool later does not receive this volume.
void SetVolumes(const std::vector<engine::Ref<engine::AudioSource>>& list, float v) {
    for (const auto& s : list) {
        if (s) s->SetVolume(v);
    }
}
}  // namespace

float AudioMgr::newEffectVolume() const { return FirstVolume(newEffects_); }
void AudioMgr::SetNewEffectVolume(float v) { SetVolumes(newEffects_, v); }
float AudioMgr::dynamicEffectVolume() const { return FirstVolume(dynamic_); }
void AudioMgr::SetDynamicEffectVolume(float v) { SetVolumes(dynamic_, v); }

// The first value serves as both time scale and music volume: (0, 1) stops scaled time and
// silences the music while effects stay at full volume.
void AudioMgr::SetUnityTimeAndSoundVolume(float first, float second) {
    owner()->host().SetTimeScale(first);
    SetBgmVolume(first);
    SetEffectVolume(second);
    SetVolumes(newEffects_, second);
    SetVolumes(dynamic_, second);
}

template <typename F>
void AudioMgr::ForEachChannel(F&& fn) {
    for (auto* s : {bgm_.get(), effect_.get()}) {
        if (s) fn(*s);
    }
    for (const auto* list : {&newEffects_, &dynamic_}) {
        for (const auto& s : *list) {
            if (s) fn(*s);
        }
    }
}

void AudioMgr::PauseAllSource() {
    ForEachChannel([](engine::AudioSource& s) { s.Pause(); });
    engine::GuiStage::Instance().DisableSound();
}

void AudioMgr::UnPauseAllSource() {
    ForEachChannel([](engine::AudioSource& s) { s.UnPause(); });
    engine::GuiStage::Instance().EnableSound();
}

// For "ui_ButtonDefault" the path is "Audio/ui_ButtonDefault". The cache is tried first, then
// ClipLoader if one is set, then the packaged resources. Clips found by the last two are not added
// to the cache here.
engine::AudioClipPtr AudioMgr::FindClip(const std::string& name) {
    const std::string path = std::string(ResourceDir) + name;
    if (auto it = clipCache_.find(path); it != clipCache_.end()) return it->second;
    return ClipLoader ? ClipLoader(path) : LoadPackagedClip(path);
}

// Keeps unscaled_ in step with how a channel was last played. An unscaled channel is listed once,
// however often it plays, and a scaled one is taken off the list and given the current time scale
// as its pitch.
void AudioMgr::ApplyPitch(engine::AudioSource* channel, bool unscaled) {
    auto same = [channel](const engine::Ref<engine::AudioSource>& r) { return r.raw() == channel; };
    if (unscaled) {
        if (std::none_of(unscaled_.begin(), unscaled_.end(), same)) unscaled_.push_back(channel->refAs<engine::AudioSource>());
        channel->SetPitch(TimeScaleUtil::unscaledTimeScale);
    } else {
        std::erase_if(unscaled_, same);
        channel->SetPitch(owner()->host().timeScale());
    }
}

void AudioMgr::OnTimeScaleChanged(const Payload&) {
    for (const auto& s : unscaled_) {
        if (s) s->SetPitch(TimeScaleUtil::unscaledTimeScale);
    }
}

void AudioMgr::PlayBGM(const std::string& name, bool unscaled) {
    engine::AudioSource* bgm = bgm_.get();
    if (name.empty() || !bgm) return;
    // Asking for the music that is already set changes nothing, so a scene can request its track
    // again without restarting it.
    if (bgm->clip() && bgm->clip()->name() == name) return;
    auto clip = FindClip(name);
    if (!clip) return;
    // The clip is set even while music is switched off, so that SetIsOpenBGM(true) has something
    // to play.
    bgm->SetClip(clip);
    if (!isOpenBGM_) return;
    ApplyPitch(bgm, unscaled);
    bgm->Play();
}

void AudioMgr::StopBGM() {
    if (auto* bgm = bgm_.get()) {
        bgm->Stop();
        // Without this, the name check in PlayBGM would ignore a request to start the same track
        // again.
        bgm->SetClip(nullptr);
    }
}

void AudioMgr::PlayOnceEffect(const std::string& name, bool loop, bool unscaled) {
    PlayOnceEffect(effect_.get(), name, loop, unscaled);
}

void AudioMgr::PlayOnceEffect(engine::AudioSource* channel, const std::string& name, bool loop, bool unscaled) {
    if (!isOpenEffect_ || name.empty() || !channel || !channel->alive()) return;
    // A channel that already holds the clip reuses it and skips the lookup.
    engine::AudioClipPtr clip = channel->clip() && channel->clip()->name() == name ? channel->clip() : FindClip(name);
    if (!clip) return;
    if (channel->loop() != loop) channel->SetLoop(loop);
    channel->SetClip(clip);
    ApplyPitch(channel, unscaled);
    channel->Play();
}

void AudioMgr::PlayFullOnceEffect(const std::string& name) { PlayFullOnceEffect(effect_.get(), name); }

// Does nothing while the channel is playing, so a running sound is never cut off by this call. The
// sound plays without looping and ignores the time scale.
void AudioMgr::PlayFullOnceEffect(engine::AudioSource* channel, const std::string& name) {
    if (channel && !channel->isPlaying()) PlayOnceEffect(channel, name, false, true);
}

void AudioMgr::StopOnceEffect() { StopOnceEffect(effect_.get()); }

void AudioMgr::StopOnceEffect(engine::AudioSource* channel) {
    if (!channel || !channel->alive()) return;
    channel->Stop();
    channel->SetClip(nullptr);
}

void AudioMgr::PauseOnceEffect() {
    if (auto* s = effect_.get()) s->Pause();
}

void AudioMgr::ContinuousOnceEffect() {
    if (auto* s = effect_.get()) s->Play();
}

// Adds a new channel on each call and never hands out an old one. The manager keeps a reference,
// so the pause and volume methods reach the caller's channel too.
engine::AudioSource* AudioMgr::NewAudioSource() {
    Build();
    auto* s = MakeChannel(newEffectRoot_.get(), false);
    newEffects_.push_back(s->refAs<engine::AudioSource>());
    return s;
}

void AudioMgr::PlayDynamicEffect(const std::string& name, float delay, bool unscaled) {
    if (!isOpenEffect_ || name.empty()) return;
    Build();
    engine::AudioSource* channel = nullptr;
    // The first idle channel is reused and a new one is added only when all are busy, so the pool
    // grows to the largest number of sounds that overlapped. With three playing, a fourth adds a
    // channel; once one has ended, the next sound takes its place.
    for (const auto& s : dynamic_) {
        if (s && !s->isPlaying()) {
            channel = s.get();
            break;
        }
    }
    if (!channel) {
        channel = MakeChannel(dynamicEffectRoot_.get(), false);
        dynamic_.push_back(channel->refAs<engine::AudioSource>());
    }
    engine::AudioClipPtr clip = channel->clip() && channel->clip()->name() == name ? channel->clip() : FindClip(name);
    // A channel just added for a missing clip stays in the pool, idle, for the next effect.
    if (!clip) return;
    channel->SetClip(clip);
    ApplyPitch(channel, unscaled);
    if (delay != 0) {
        channel->PlayDelayed(delay);
    } else {
        channel->Play();
    }
}

void AudioMgr::PlayUIAudio() { PlayOnceEffect(AudioNames::UiButtonDefault, false, true); }

void AudioMgr::PlayPlayGameAudio(const std::string& name, float delay) { PlayDynamicEffect(name, delay, true); }

}  // namespace ZendricCore

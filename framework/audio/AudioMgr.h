#pragma once
// The game's sounds: one music channel, one single-effect channel, a pool of
// effect channels for overlapping effects and a pool callers draw their own
// channels from. Two switches are kept in the key-value store; clips load by
// name from "Audio/"; each sound follows the time scale or ignores it.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/Audio.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/Payload.h"

namespace ZendricCore {

struct AudioNames {
    static constexpr const char* UiButtonDefault = "ui_ButtonDefault";
    static constexpr const char* BgmMainScene = "bgm_MainScene";
    static constexpr const char* BgmLobbyScene = "bgm_LobbyScene";
    static constexpr const char* ChristmasSpin = "Christmas_Spin";
};

class AudioMgr : public BaseMonoMgr<AudioMgr> {
public:
    static constexpr bool IsUnscaleTime = true;
    static constexpr const char* ResourceDir = "Audio/";

    // Loads a clip by asset path when it is not cached; the game sets it to the
    // current scene's loader. Without it, clips are read straight from the
    // built-in resources (the clip file "Audio/<name>.asset").
    static inline std::function<engine::AudioClipPtr(const std::string& path)> ClipLoader;

    void Init() override;
    void Dispose() override;
    void LoadSwitches();
    // Keeps, under its path, the shared loader's cached clip of every permanent
    // entry of kind AudioClip; the resource manager calls it (through the hook
    // Init installs) once the permanent list is loaded.
    void InitPermanentAudioClip();
    void InitDefaultButtonClickSound(const std::string& name);

    bool IsOpenBGM() const { return isOpenBGM_; }
    void SetIsOpenBGM(bool on);
    bool IsOpenEffect() const { return isOpenEffect_; }
    void SetIsOpenEffect(bool on);

    float BgmVolume() const;
    void SetBgmVolume(float v);
    float EffectVolume() const;
    void SetEffectVolume(float v);
    float newEffectVolume() const;
    void SetNewEffectVolume(float v);
    float dynamicEffectVolume() const;
    void SetDynamicEffectVolume(float v);
    void SetUnityTimeAndSoundVolume(float timeScaleAndMusic, float effects);
    void PauseAllSource();
    void UnPauseAllSource();

    void PlayBGM(const std::string& name, bool unscaled);
    void StopBGM();
    void PlayOnceEffect(const std::string& name, bool loop, bool unscaled);
    void PlayOnceEffect(engine::AudioSource* channel, const std::string& name, bool loop, bool unscaled);
    void PlayFullOnceEffect(const std::string& name);
    void PlayFullOnceEffect(engine::AudioSource* channel, const std::string& name);
    void StopOnceEffect();
    void StopOnceEffect(engine::AudioSource* channel);
    void PauseOnceEffect();
    void ContinuousOnceEffect();
    engine::AudioSource* NewAudioSource();
    void PlayDynamicEffect(const std::string& name, float delay, bool unscaled);
    void PlayUIAudio();
    void PlayPlayGameAudio(const std::string& name, float delay);

    engine::AudioSource* bgmSource() const { return bgm_.get(); }
    engine::AudioSource* effectSource() const { return effect_.get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& dynamicEffectSources() const { return dynamic_; }
    size_t unscaledCount() const { return unscaled_.size(); }

    static constexpr const char* BgmKey = "AudioMgr_isOpenBGM";
    static constexpr const char* EffectKey = "AudioMgr_isOpenEffect";

private:
    engine::AudioClipPtr FindClip(const std::string& name);
    void ApplyPitch(engine::AudioSource* channel, bool unscaled);
    void OnTimeScaleChanged(const Payload&);
    engine::AudioSource* MakeChannel(engine::SceneObject* on, bool loop);
    void Build();
    // The music, single-effect and every pooled channel.
    template <typename F>
    void ForEachChannel(F&& fn);

    std::unordered_map<std::string, engine::AudioClipPtr> clipCache_;
    engine::Ref<engine::SceneObject> newEffectRoot_, dynamicEffectRoot_;
    engine::Ref<engine::AudioListener> listener_;
    engine::Ref<engine::AudioSource> bgm_, effect_;
    std::vector<engine::Ref<engine::AudioSource>> newEffects_, dynamic_, unscaled_;
    bool isOpenBGM_ = true;
    bool isOpenEffect_ = true;
};

}  // namespace ZendricCore

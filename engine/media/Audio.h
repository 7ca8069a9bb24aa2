#pragma once
// The audio stand-in: clips with a name and a length, sources that play them
// as components on scene objects, and the listener.
//
// Nothing is heard. A playing source moves its play position by the unscaled
// frame delta times its pitch (sound ignores the time scale; callers that want
// sounds to follow it set the pitch), wraps around at the end of a looping
// clip and stops at the end of any other. A source disabled or on an inactive
// object stops. A source that starts playing during a frame first moves in the
// next one.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// An audio clip; as an asset file: {"type": "AudioClip", "length": seconds,
// "frequency": 44100, "channels": 2} (the last two optional).
class AudioClip : public Asset {
public:
    static constexpr const char* TypeName = "AudioClip";

    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100,
                                             int channels = 2);

    const std::string& name() const override { return name_; }
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(static_cast<double>(length_) * frequency_); }

    AudioClip(std::string name, float lengthSeconds, int frequency, int channels);
    ~AudioClip() override;

private:
    std::string name_;
    float length_;
    int frequency_;
    int channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The ears of the scene; its volume and pause apply to every source.
class AudioListener : public Cloneable<AudioListener> {
public:
    static float volume();
    static void SetVolume(float volume);
    static bool paused();
    static void SetPaused(bool paused);
};

class AudioSource : public Cloneable<AudioSource> {
public:
    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Plays the clip from the start (also when paused or playing).
    void Play();
    // Plays the clip from the start after `delay` unscaled seconds; the source
    // counts as playing while it waits.
    void PlayDelayed(float delay);
    // Plays a clip over whatever the source plays, at volume x scale; it ends
    // by itself and does not change the source's clip or state.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();

    // Playing, or waiting for its delayed start.
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Waiting; }
    bool isPaused() const { return paused_; }
    // The play position in seconds and in samples of the clip.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);
    int timeSamples() const;

    // One-shots started so far, and those still sounding.
    int oneShotsStarted() const { return oneShotsStarted_; }
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }
    const AudioClipPtr& lastOneShotClip() const { return lastOneShotClip_; }
    float lastOneShotVolume() const { return lastOneShotVolume_; }

    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Waiting, Playing };
    struct OneShot {
        AudioClipPtr clip;
        double position = 0;
    };
    int CurrentFrame() const;

    AudioClipPtr clip_;
    bool loop_ = false;
    float pitch_ = 1;
    float volume_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = false;
    State state_ = State::Stopped;
    bool paused_ = false;  // Pause() while playing or waiting; UnPause resumes
    State pausedState_ = State::Stopped;
    double position_ = 0;
    double delayLeft_ = 0;
    int startedFrame_ = -1;
    std::vector<OneShot> oneShots_;
    int oneShotsStarted_ = 0;
    AudioClipPtr lastOneShotClip_;
    float lastOneShotVolume_ = 0;
};

}  // namespace engine

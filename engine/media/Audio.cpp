/*
 * Runs a small state machine per source: the play, pause and stop calls set the state, and Update
 * advances the position each frame. One-shots sit in a list beside it and advance whatever that
 * state is. The listener's volume and pause are process-wide globals, and a paused listener
 * freezes sources by making their Update return early.
 */
#include "engine/media/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/io/AssetTypes.h"
#include "engine/scene/Host.h"

namespace engine {

namespace {
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less than 1, yet
// must end a one-second clip on the tenth.
constexpr double kTimeEpsilon = 1e-5;
float g_listenerVolume = 1;
bool g_listenerPaused = false;
}  // namespace

namespace {
// The comma expression runs Register during static initialization; the bool merely gives it a
// place to happen.
[[maybe_unused]] const bool clipTypeRegistered = (AssetTypes::Register(AudioClip::TypeName,
                                                      [](std::string name, const FieldReader& f) -> AssetPtr {
                                                          return AudioClip::Create(std::move(name),
                                                                                   f.GetFloat("length"),
                                                                                   f.GetInt("frequency", 44100),
                                                                                   f.GetInt("channels", 2));
                                                      }),
                                  true);
}  // namespace

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency,
                                             int channels) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds, frequency, channels);
}

// Out-of-range values are raised to a floor, so length is never negative and frequency and
// channels are at least 1.
AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : name_(std::move(name)),
      length_(std::max(0.0f, lengthSeconds)),
      frequency_(std::max(1, frequency)),
      channels_(std::max(1, channels)) {}

float AudioListener::volume() {
    return g_listenerVolume;
}
void AudioListener::SetVolume(float volume) {
    g_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::paused() {
    return g_listenerPaused;
}
void AudioListener::SetPaused(bool paused) {
    g_listenerPaused = paused;
}

int AudioSource::CurrentFrame() const {
    if (owner()) return owner()->host().time().frameCount;
    Host* h = Host::TryCurrent();
    return h ? h->time().frameCount : 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves its playback running.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    state_ = State::Playing;
    paused_ = false;
    position_ = 0;
    delayLeft_ = 0;
    startedFrame_ = CurrentFrame();
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (delay <= 0) {
        Play();
        return;
    }
    state_ = State::Waiting;
    paused_ = false;
    position_ = 0;
    delayLeft_ = delay;
    startedFrame_ = CurrentFrame();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    ++oneShotsStarted_;
    lastOneShotClip_ = clip;
    // Fixed at the start, so a later SetVolume does not change it; a scale above 1 is not capped.
    lastOneShotVolume_ = volume_ * std::max(0.0f, volumeScale);
    oneShots_.push_back({std::move(clip), 0});
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Remembers waiting or playing, so UnPause resumes a delay with its remaining time as well as
    // a clip at its position.
    pausedState_ = state_;
    state_ = State::Stopped;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    state_ = pausedState_;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0;
    delayLeft_ = 0;
    oneShots_.clear();
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the position can only be 0.
    const double length = clip_ ? clip_->length() : 0.0;
    position_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

int AudioSource::timeSamples() const {
    if (!clip_) return 0;
    return static_cast<int>(position_ * clip_->frequency());
}

void AudioSource::Start() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (AudioListener::paused()) return;
    const FrameTime& time = owner()->host().time();
    const double dt = time.unscaledDeltaTime;
    // A negative pitch holds the position still instead of playing backwards.
    const double speed = std::max(0.0f, pitch_);

    for (auto& shot : oneShots_) shot.position += dt * speed;
    // Runs before the state check below, so one-shots finish even while the source itself is
    // stopped or paused.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position + kTimeEpsilon >= s.clip->length(); });

    if (state_ == State::Stopped || startedFrame_ == time.frameCount || !clip_) return;
    double advance = dt * speed;
    if (state_ == State::Waiting) {
        delayLeft_ -= dt;
        if (delayLeft_ > kTimeEpsilon) return;
        state_ = State::Playing;
        // The part of the frame beyond the delay already plays: with 0.010 s left and a 0.016 s
        // frame, the clip starts 0.006 s in at pitch 1. The max covers a remainder that is still
        // slightly positive within the tolerance.
        advance = std::max(0.0, -delayLeft_) * speed;
        delayLeft_ = 0;
    }
    position_ += advance;
    const double length = clip_->length();
    if (position_ + kTimeEpsilon < length) return;
    // A looping clip of zero length stops instead, as fmod by zero would give NaN.
    if (loop_ && length > 0) {
        // Handles a frame that spans several loops: 5.5 in a 2-second clip becomes 1.5. A position
        // just short of the end is left as it is by fmod, so the next line sends it to 0.
        position_ = std::fmod(position_, length);
        if (position_ + kTimeEpsilon >= length) position_ = 0;
    } else {
        state_ = State::Stopped;
        position_ = 0;
    }
}

}  // namespace engine

/*
 * Runs a video as a clock over the length read from a clip file. Prepare only marks the work; the
 * next Update reads and checks the file, and later Updates advance the time while playing. Play on
 * an unprepared player leaves a wish that a finished preparation carries out, while a failed one
 * drops it and goes to the error handlers.
 */
#include "engine/media/VideoPlayer.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/LimitedJson.h"
#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

namespace {

constexpr int kMaxVideoJsonDepth = 4;
constexpr size_t kMaxVideoFileBytes = 64 * 1024;

// The file's last part: enough to tell videos apart without writing out a folder path.
std::string ShortName(const std::string& url) { return std::filesystem::path(url).filename().string(); }

}  // namespace

void VideoPlayer::Start() {
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::Prepare() {
    if (prepared_ && preparedUrl_ == url) return;
    prepared_ = false;
    preparing_ = Preparing::NextFrame;
}

void VideoPlayer::Play() {
    if (prepared_ && preparedUrl_ == url) {
        playing_ = true;
        return;
    }
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Stop() {
    playing_ = false;
    playWhenPrepared_ = false;
    preparing_ = Preparing::No;
    prepared_ = false;
    time_ = 0;
}

int VideoPlayer::AddErrorHandler(ErrorHandler handler) {
    const int id = nextHandlerId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
}

void VideoPlayer::RemoveErrorHandler(int id) {
    for (auto& h : handlers_) {
        // The entry stays with an empty function, so the indexes used by a running RaiseError loop
        // remain valid.
        if (h.id == id) h.fn = nullptr;
    }
}

void VideoPlayer::Update() {
    if (preparing_ == Preparing::NextFrame) {
        FinishPrepare();
        return;
    }
    if (!playing_) return;
    // At speed 2 a frame of 0.02 s adds 0.04 s.
    time_ += static_cast<double>(owner()->host().time().unscaledDeltaTime) * playbackSpeed;
    if (time_ < length_) return;
    if (isLooping) {
        time_ = 0;
    } else {
        time_ = length_;
        playing_ = false;
    }
}

void VideoPlayer::FinishPrepare() {
    // Cleared before anything can fail, so a Prepare called from an error handler keeps its
    // request for the next frame.
    preparing_ = Preparing::No;
    const std::string name = ShortName(url);
    auto bytes = Files::ReadBytes(url);
    if (!bytes) return RaiseError("Cannot read the video file '" + name + "'.");
    if (bytes->size() > kMaxVideoFileBytes) return RaiseError("The video file '" + name + "' is not a video.");
    const auto parsed =
        ParseLimitedJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                         kMaxVideoJsonDepth);
    const nlohmann::json* doc = parsed.value ? &*parsed.value : nullptr;
    if (!doc || !doc->is_object() || doc->value("type", "") != "VideoClip" || !doc->contains("length") ||
        !(*doc)["length"].is_number() || (*doc)["length"].get<double>() <= 0) {
        return RaiseError("The video file '" + name + "' is not a video.");
    }
    length_ = (*doc)["length"].get<double>();
    preparedUrl_ = url;
    prepared_ = true;
    time_ = 0;
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        playing_ = true;
    }
}

void VideoPlayer::RaiseError(const std::string& message) {
    playWhenPrepared_ = false;
    EngineLog::Error("[VideoPlayer]" + message);
    const Ref<Component> self = ref();
    // Handlers added during the delivery wait for the next error; `self` ends the loop once a
    // handler has destroyed the player.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count && self; ++i) {
        if (handlers_[i].fn) {
            // Copied because the handler may remove itself or add others, which would clear or
            // move the function while it runs.
            auto fn = handlers_[i].fn;
            fn(*this, message);
        }
    }
}

}  // namespace engine

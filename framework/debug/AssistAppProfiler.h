#pragma once
// The one-line performance overlay at the bottom of the screen: the frame rate
// and four memory figures, rebuilt once a second of scaled time (so it stands
// still while the game is paused).
//
// At start, while debugging is allowed, it hooks the engine log for lines of
// every thread: the first error or exception turns the text red for good. The
// hook holds only a shared flag, never the overlay, and is removed when the
// overlay is destroyed.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/debug/FrameRateMeter.h"

namespace ZendricCore {

// The bytes as whole megabytes (1048576 bytes, rounded down) and "M": "12M".
std::string FormatMB(uint64_t bytes);

class AssistAppProfiler : public engine::Component {
public:
    enum class TextColor { Green, Red };
    struct LabelRect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    static constexpr float offsetX = 50;
    static constexpr float offsetY = 10;
    static constexpr float Interval = 1;
    // The integer part of the screen's height scale, times 20; fixed at first use.
    static int FontSize();

    ~AssistAppProfiler() override;

    void Start() override;
    void Update() override;
    // Draws the line with the engine's immediate-mode GUI at LabelRectFor the
    // screen, in its colour, whether or not debugging is allowed.
    void OnGUI() override;
    void OnDestroy() override;

    // Removes the log hook (while debugging is allowed); a second call changes nothing.
    void Unhook();
    bool hooked() const { return hookId_ >= 0; }

    const std::string& text() const { return text_; }
    TextColor textColor() const { return sawError_->load() ? TextColor::Red : TextColor::Green; }
    // Where the label is drawn on a screen of this size.
    static LabelRect LabelRectFor(float screenWidth, float screenHeight);

private:
    void Refresh();

    bool allowDebugging_ = true;
    std::shared_ptr<std::atomic<bool>> sawError_ = std::make_shared<std::atomic<bool>>(false);
    int hookId_ = -1;
    FrameRateMeter frameRate_;
    std::string text_;
    float elapsed_ = 0;
};

}  // namespace ZendricCore

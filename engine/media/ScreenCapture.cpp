/*
 * Keeps the last picture presented and serves it as the content of the screen: whole, saved as a
 * PNG, or cut to a rectangle. Present stores the picture, and Frame hands out a copy while it
 * still fits the device's screen, or an opaque black picture otherwise. CaptureToFile and
 * ReadPixelsRgb both read through Frame, so they see the same screen. Without a current host,
 * Present drops its picture and the readers give an empty result.
 */
#include "engine/media/ScreenCapture.h"

#include <algorithm>
#include <memory>

#include "engine/log/Log.h"
#include "engine/media/PngWriter.h"
#include "engine/scene/Host.h"

namespace engine::ScreenCapture {

namespace {

struct PresentedFrame {
    Image image;
};

// The frame is held by a callback registered on the host, so it is freed with
// the host; this weak handle only finds it while that host lives.
std::weak_ptr<PresentedFrame>& CurrentFrame() {
    static std::weak_ptr<PresentedFrame> frame;
    return frame;
}

Image BlackScreen(const Host& host) {
    Image black;
    black.width = host.device().screenWidth;
    black.height = host.device().screenHeight;
    // A negative side counts as 0 here, since casting it to size_t would ask for a huge buffer.
    // The image then has no pixels and is not valid, which CaptureToFile checks for.
    black.pixels.assign(static_cast<size_t>(std::max(black.width, 0)) * static_cast<size_t>(std::max(black.height, 0)) *
                            Image::kBytesPerPixel,
                        0);
    // Byte 3 of each pixel is alpha; setting it to 255 makes the zeroed pixels opaque black.
    for (size_t i = 3; i < black.pixels.size(); i += Image::kBytesPerPixel) black.pixels[i] = 255;
    return black;
}

}  // namespace

void Present(Image frame) {
    Host* host = Host::TryCurrent();
    if (!host) return;
    auto held = CurrentFrame().lock();
    if (!held) {
        held = std::make_shared<PresentedFrame>();
        // The callback does nothing when called; its captured pointer is what keeps the frame
        // alive. Later calls find that frame and replace its image, so they add no further
        // callback.
        host->AddFrameCallback(FramePhase::EndOfFrame, [held] {});
        CurrentFrame() = held;
    }
    held->image = std::move(frame);
}

Image Frame() {
    Host* host = Host::TryCurrent();
    if (!host) return {};
    // A picture whose size differs from the screen's is passed over: after a change from 800 x 600
    // to 1024 x 768, black is returned until a picture of the new size is presented.
    if (auto held = CurrentFrame().lock();
        held && held->image.width == host->device().screenWidth && held->image.height == host->device().screenHeight &&
        held->image.valid()) {
        return held->image;
    }
    return BlackScreen(*host);
}

std::optional<std::filesystem::path> CaptureToFile(const std::string& fileName) {
    Host* host = Host::TryCurrent();
    if (!host) return std::nullopt;
    const Image frame = Frame();
    if (!frame.valid()) {
        EngineLog::Error("[ScreenCapture]The screen has no picture to capture.");
        return std::nullopt;
    }
    const std::filesystem::path file = host->app().persistentDataPath / fileName;
    if (!PngWriter::WriteFile(frame, file)) return std::nullopt;
    return file;
}

std::optional<Image> ReadPixelsRgb(int x, int y, int width, int height) {
    const Image frame = Frame();
    // A rectangle that is partly outside is refused whole, not clipped: on a screen 100 wide, x 90
    // with width 10 passes and width 11 does not.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > frame.width || y + height > frame.height) {
        EngineLog::Error("[ScreenCapture]Cannot read " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels at (" + std::to_string(x) + ", " + std::to_string(y) + ") from a " +
                         std::to_string(frame.width) + " x " + std::to_string(frame.height) + " screen.");
        return std::nullopt;
    }
    Image out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * Image::kBytesPerPixel);
    const auto rowBytes = static_cast<size_t>(width) * Image::kBytesPerPixel;
    for (int row = 0; row < height; ++row) {
        // Image rows run from the top; screen y runs from the bottom.
        const int frameRow = frame.height - 1 - (y + row);
        // Both rows are flipped, so the result runs from the top as well. With a frame 10 high, y
        // 2 and height 3, row 0 copies frame row 7 to output row 2, and row 2 copies frame row 5
        // to output row 0.
        const int outRow = height - 1 - row;
        const auto from = (static_cast<size_t>(frameRow) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) *
                          Image::kBytesPerPixel;
        std::copy_n(frame.pixels.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    out.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(outRow) * rowBytes));
    }
    // Only the colours are wanted, so whatever alpha the frame had is replaced by opaque.
    for (size_t i = 3; i < out.pixels.size(); i += Image::kBytesPerPixel) out.pixels[i] = 255;
    return out;
}

}  // namespace engine::ScreenCapture

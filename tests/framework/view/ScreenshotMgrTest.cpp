/*
 * Captures a simulated screen through ScreenshotMgr and checks the PNG files left on disk. The
 * pixel tests set a resolution, present a picture whose pixels encode their own position, ask for
 * a capture and then run a frame, since the custom capture's file appears only at the end of it.
 * Decoding the file and reading single pixels shows which part of the screen was copied and what
 * became of the alpha.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/media/ImageDecoder.h"
#include "engine/media/ScreenCapture.h"
#include "framework/view/ScreenshotMgr.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// A screen picture whose pixel at screen point (x, y), (0, 0) at the bottom
// left, is {x % 256, y % 256, x / 256 * 16 + y / 256, 0}: every pixel tells
// where it came from, and its alpha is transparent.
engine::Image PositionPicture(int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width * height * 4));
    for (int row = 0; row < height; ++row) {
        // Image rows run from the top but y counts from the bottom: at height 1920, row 0 holds y
        // = 1919 and row 1919 holds y = 0.
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.pixels[static_cast<size_t>((row * width + x) * 4)];
            p[0] = static_cast<std::uint8_t>(x % 256);
            p[1] = static_cast<std::uint8_t>(y % 256);
            p[2] = static_cast<std::uint8_t>(x / 256 * 16 + y / 256);
            p[3] = 0;
        }
    }
    return image;
}

// An unreadable file gives nullopt, so callers assert the result before using it. A format other
// than PNG is recorded as a failure, but decoding still goes on.
std::optional<engine::Image> DecodeFile(const std::filesystem::path& file) {
    auto bytes = engine::Files::ReadBytes(file);
    if (!bytes) return std::nullopt;
    EXPECT_EQ(engine::ImageDecoder::FormatOf(*bytes), engine::ImageFormat::Png);
    return engine::ImageDecoder::Decode(*bytes, file.filename().string());
}

// The row counts from the top of the image, unlike the y of PositionPicture. The bytes widen to
// int so that they compare with the int arrays in the tests.
std::array<int, 4> PixelAt(const engine::Image& image, int column, int row) {
    const std::uint8_t* p = &image.pixels[static_cast<size_t>((row * image.width + column) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

class ScreenshotMgrTest : public qxtest::FrameworkTest {
protected:
    ScreenshotMgrTest() {
        host->app().dataPath = temp.path() / "game" / "Assets";
        std::filesystem::create_directories(host->app().dataPath);
        std::filesystem::create_directories(host->app().persistentDataPath);
    }
    std::filesystem::path CustomFile() const { return temp.path() / "game" / "Screenshot.png"; }
};

TEST_F(ScreenshotMgrTest, TheCustomCaptureIsTheDesignRectangleFromTheLowerLeft) {
    // The screen exceeds the 720 x 1280 rectangle both ways, so a capture taken from another
    // corner would show other pixels.
    host->SetResolution(1080, 1920, false);
    engine::ScreenCapture::Present(PositionPicture(1080, 1920));
    ScreenshotMgr& mgr = *ScreenshotMgr::Instance();
    EXPECT_EQ(mgr.captureWidth, 720);
    EXPECT_EQ(mgr.captureHeight, 1280);
    mgr.CustomCaptureScreenshot();
    EXPECT_FALSE(std::filesystem::exists(CustomFile())) << "written at the end of the frame";
    Frame();
    auto image = DecodeFile(CustomFile());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
    // Image rows run from the top: its last row is screen row 0.
    EXPECT_EQ(PixelAt(*image, 0, 1279), (std::array{0, 0, 0, 255})) << "24-bit colour: opaque";
    EXPECT_EQ(PixelAt(*image, 719, 1279), (std::array{719 % 256, 0, 2 * 16, 255}));
    // The top left pixel is screen point (0, 1279): 1279 % 256 = 255 and 1279 / 256 = 4. A
    // rectangle taken from the top of the screen would start at y = 1919 and give 127 and 7.
    EXPECT_EQ(PixelAt(*image, 0, 0), (std::array{0, 1279 % 256, 4, 255}));
    EXPECT_EQ(PixelAt(*image, 300, 1000), (std::array{44, 23, 17, 255})) << "screen point (300, 279)";
}

TEST_F(ScreenshotMgrTest, TheEngineCaptureWritesTheWholeScreen) {
    host->SetResolution(540, 960, false);
    engine::ScreenCapture::Present(PositionPicture(540, 960));
    ScreenshotMgr::Instance()->CaptureScreenshot();
    Frame();
    auto image = DecodeFile(host->app().persistentDataPath / "Screenshot.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    // The alpha stays 0 as presented, whereas the custom capture turns it into 255.
    EXPECT_EQ(PixelAt(*image, 539, 959), (std::array{539 % 256, 0, 2 * 16, 0}));
}

TEST_F(ScreenshotMgrTest, AScreenSmallerThanTheRectangleGivesNoFile) {
    host->SetResolution(640, 960, false);
    ScreenshotMgr::Instance()->CustomCaptureScreenshot();
    Frame();
    EXPECT_FALSE(std::filesystem::exists(CustomFile()));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ScreenCapture]"), 1);
}

TEST_F(ScreenshotMgrTest, ABlackScreenBeforeAnythingIsPresented) {
    ScreenshotMgr::Instance()->CustomCaptureScreenshot();
    Frame();
    auto image = DecodeFile(CustomFile());
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelAt(*image, 10, 10), (std::array{0, 0, 0, 255}));
}

}  // namespace

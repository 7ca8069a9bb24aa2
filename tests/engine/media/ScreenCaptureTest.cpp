/*
 * Exercises the static ScreenCapture frame on a 4 by 2 screen: how long a presented frame lasts,
 * which size is accepted and which read rectangles are refused.
 */
#include <gtest/gtest.h>

#include "engine/media/ScreenCapture.h"
#include "support/TestHost.h"

namespace {

engine::Image Filled(int width, int height, std::uint8_t red) {
    engine::Image image;
    image.width = width;
    image.height = height;
    // Four bytes per pixel, zero apart from the first, so even the fourth byte is 0 here, whereas
    // a new host's black frame has 255 there.
    image.pixels.assign(static_cast<size_t>(width * height * 4), 0);
    for (size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i] = red;
    return image;
}

class ScreenCaptureTest : public qxtest::HostTest {};

TEST_F(ScreenCaptureTest, TheFrameEndsWithItsHost) {
    host->SetResolution(4, 2, false);
    engine::ScreenCapture::Present(Filled(4, 2, 200));
    EXPECT_EQ(engine::ScreenCapture::Frame().pixels[0], 200);
    host.reset();
    host = MakeHost();
    host->SetResolution(4, 2, false);
    const engine::Image frame = engine::ScreenCapture::Frame();
    ASSERT_EQ(frame.width, 4);
    EXPECT_EQ(frame.pixels[0], 0) << "a new host starts black";
    EXPECT_EQ(frame.pixels[3], 255);
}

TEST_F(ScreenCaptureTest, AFrameOfAnotherSizeIsNotShown) {
    host->SetResolution(4, 2, false);
    engine::ScreenCapture::Present(Filled(2, 2, 200));
    const engine::Image frame = engine::ScreenCapture::Frame();
    EXPECT_EQ(frame.width, 4);
    EXPECT_EQ(frame.pixels[0], 0);
}

TEST_F(ScreenCaptureTest, ReadsRefuseRectanglesOffTheScreen) {
    host->SetResolution(4, 2, false);
    const struct {
        int x, y, width, height;
    } outside[] = {{-1, 0, 2, 2}, {0, 0, 5, 1}, {3, 1, 2, 1}, {0, 0, 0, 1}};
    // These fail in turn for a negative x, a width of 5, a right edge at 3 + 2 = 5 and a zero
    // width, with four errors in total. The last read ends exactly on the edges, at 2 + 2 = 4 and
    // 1 + 1 = 2, and passes.
    for (const auto& r : outside) {
        EXPECT_FALSE(engine::ScreenCapture::ReadPixelsRgb(r.x, r.y, r.width, r.height))
            << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ScreenCapture]"), 4);
    EXPECT_TRUE(engine::ScreenCapture::ReadPixelsRgb(2, 1, 2, 1));
}

}  // namespace

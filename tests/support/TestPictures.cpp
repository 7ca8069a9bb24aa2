/*
 * Encodes a single-shade picture in memory with the engine's PNG writer.
 */
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/PngWriter.h"

namespace qxtest {

std::string PngOfOneColour(int width, int height, uint8_t shade) {
    engine::Image image;
    image.width = width;
    image.height = height;
    // Four bytes a pixel, alpha included: 2 by 3 takes 24. The cast makes the product size_t.
    image.pixels.assign(static_cast<size_t>(width) * height * 4, shade);
    std::optional<std::vector<std::uint8_t>> png = engine::PngWriter::Encode(image);
    EXPECT_TRUE(png.has_value());
    return png ? std::string(png->begin(), png->end()) : std::string();
}

}  // namespace qxtest

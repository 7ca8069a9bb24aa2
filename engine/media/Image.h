#pragma once
// A picture in memory: width times height pixels of four bytes each (red,
// green, blue, alpha), row after row from the top, with no padding between
// rows. An image is valid when both sides are positive and `pixels` holds
// exactly width * height * 4 bytes; ImageDecoder gives only valid ones.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool valid() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
    }
};

}  // namespace engine

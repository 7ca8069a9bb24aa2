#pragma once
// A texture: its size and, when it was made from a picture, its RGBA8 pixels
// (engine/media/Image.h). As an asset file it has a size only:
// {"type": "Texture", "width": 64, "height": 64}. FromEncoded makes one from
// the bytes of a PNG or JPEG file (ImageDecoder: the format is told by the
// bytes, and a refused picture is logged there and gives no texture).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/media/Image.h"
#include "engine/media/ImageDecoder.h"

namespace engine {

class Texture : public Asset {
public:
    static constexpr const char* TypeName = "Texture";

    // A texture of that size without pixels.
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    // A texture of the image's size and pixels.
    Texture(std::string name, Image image)
        : name_(std::move(name)),
          width_(image.width),
          height_(image.height),
          pixels_(std::move(image.pixels)) {}
    ~Texture() override;

    // The decoded picture named `name`, or null when the data is refused;
    // `source` names the data in the log line (a file, an address in its
    // logged form).
    static std::shared_ptr<const Texture> FromEncoded(std::string name, std::span<const std::uint8_t> data,
                                                      std::string_view source,
                                                      const ImageLimits& limits = {});

    const std::string& name() const override { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Row after row from the top, four bytes a pixel; empty for a texture of a size only.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool hasPixels() const { return !pixels_.empty(); }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine

/*
 * Turns encoded picture bytes into a shared read-only texture; a picture the decoder refuses
 * becomes a null pointer.
 */
#include "engine/media/Texture.h"

#include <optional>
#include <utility>

namespace engine {

std::shared_ptr<const Texture> Texture::FromEncoded(std::string name, std::span<const std::uint8_t> data,
                                                    std::string_view source, const ImageLimits& limits) {
    std::optional<Image> image = ImageDecoder::Decode(data, source, limits);
    if (!image) return nullptr;
    // Both moves hand over the name and the pixel buffer without copying them.
    return std::make_shared<const Texture>(std::move(name), std::move(*image));
}

}  // namespace engine

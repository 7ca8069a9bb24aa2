#pragma once
// Turns PNG and JPEG files into RGBA8 images (libpng, libjpeg-turbo).
//
// The format is told by the first bytes of the data (the PNG signature, the
// JPEG start-of-image marker), never by a file name or a content type. The
// decoded image always has four channels: grey pictures are spread to red,
// green and blue, pictures without alpha are opaque, palettes are expanded and
// sixteen-bit channels are cut to eight.
//
// The data is treated as outside input. An image is refused, with an error
// logged under "[ImageDecoder]" naming the source the caller gave (a file
// name or an address in its logged form), and nothing is returned when it is:
// not a PNG or JPEG; larger than the limits (checked from the header, before
// any pixel memory is taken); truncated; or damaged in a way either library
// reports as an error. For JPEG its warnings count as errors too: a JPEG
// missing its end is only a warning to libjpeg, which then makes up grey rows.
// PNG warnings (an odd colour profile, a bad checksum of a text chunk) are
// common in real files and leave the pixels whole, so they pass. Neither
// library ever ends the process or prints on its own.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/media/Image.h"

namespace engine {

struct ImageLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
    int64_t maxPixels = int64_t{4096} * 4096;  // 64 MiB of RGBA8
};

enum class ImageFormat { Unknown, Png, Jpeg };

namespace ImageDecoder {

// The format the data's signature names.
ImageFormat FormatOf(std::span<const std::uint8_t> data);

// The decoded image, or nothing (logged) when the data is refused.
std::optional<Image> Decode(std::span<const std::uint8_t> data, std::string_view source,
                            const ImageLimits& limits = {});

}  // namespace ImageDecoder

}  // namespace engine

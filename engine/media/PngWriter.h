#pragma once
// Writes RGBA8 images (engine/media/Image.h) as PNG files with libpng: eight
// bits a channel, with alpha, no interlacing. ImageDecoder reads them back
// pixel for pixel. An invalid image or a failing write is logged under
// "[PngWriter]" and answered with nothing or false.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/media/Image.h"

namespace engine {

namespace PngWriter {

// The PNG file's bytes.
std::optional<std::vector<std::uint8_t>> Encode(const Image& image);
// Replaces `file` with the PNG in one step (Files::WriteAtomic); its folder must exist.
bool WriteFile(const Image& image, const std::filesystem::path& file);

}  // namespace PngWriter

}  // namespace engine

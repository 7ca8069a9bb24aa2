/*
 * Encodes a picture to PNG bytes in memory, and hands them to the file writer only once encoding
 * has succeeded, so a refused or failed picture leaves the target file as it was.
 */
#include "engine/media/PngWriter.h"

#include <png.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace engine {

namespace PngWriter {

std::optional<std::vector<std::uint8_t>> Encode(const Image& image) {
    // libpng is given a bare pixel pointer with no length, so this check is what keeps it from
    // reading past the end of the buffer.
    if (!image.valid()) {
        EngineLog::Error("[PngWriter] refused an image of " + std::to_string(image.width) + "x" +
                         std::to_string(image.height) + " with " + std::to_string(image.pixels.size()) +
                         " bytes of pixels");
        return std::nullopt;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    // The row stride of 0 tells libpng that rows are packed without padding, which is how Image
    // stores them.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        std::vector<std::uint8_t> bytes(size);
        if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
            bytes.resize(size);
            return bytes;
        }
    }
    EngineLog::Error(std::string("[PngWriter] encoding failed: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
}

bool WriteFile(const Image& image, const std::filesystem::path& file) {
    const std::optional<std::vector<std::uint8_t>> bytes = Encode(image);
    return bytes && Files::WriteAtomic(file, *bytes);
}

}  // namespace PngWriter

}  // namespace engine

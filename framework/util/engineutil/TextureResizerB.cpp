/*
 * Composes by laying whole textures end to end in the result's bytes, so positions are byte
 * offsets instead of pixel coordinates. Compose follows the same steps as the row-ordered version
 * and borrows its input check, refusal and final upload; only the size arithmetic and CopyBlocks
 * differ.
 */
#include "framework/util/engineutil/TextureResizerB.h"

#include <algorithm>
#include <cstddef>

#include "engine/log/Log.h"

namespace ZendricCore::TextureResizerB {

int BytesPerBlock(engine::TextureFormat format) {
    switch (format) {
        case engine::TextureFormat::PvrtcRgb2:
        case engine::TextureFormat::PvrtcRgba2:
            return 4;
        case engine::TextureFormat::PvrtcRgb4:
        case engine::TextureFormat::PvrtcRgba4:
            return 8;
        default:
            return 0;
    }
}

// 16 / bytesPerBlock is the number of pixels one byte holds: 2 at 8 bytes, 4 at 4 bytes. A 256
// pixel texture thus takes 256 * 128 = 32768 or 256 * 64 = 16384 bytes. bytesPerBlock must be a
// positive divisor of 16, or a division by zero can follow.
int DataSize(int width, int bytesPerBlock) { return width * (width / (16 / bytesPerBlock)); }

TextureComposition Compose(const engine::BlockTexture& first, const engine::BlockTexture& second) {
    const int b = BytesPerBlock(first.format());
    if (b == 0) {
        engine::EngineLog::Info("Not supported.");
        return {nullptr, "Not supported."};
    }
    if (std::string problem = TextureResizer::InputProblem(first, second, b); !problem.empty()) {
        return TextureResizer::Refused(std::move(problem));
    }
    const int s1 = DataSize(first.width(), b);
    const int s2 = DataSize(second.width(), b);
    const int resultSize = DataSize(TextureResizer::kResultSize, b);
    // The fit is judged by bytes. At 8 bytes per block, widths 256 and 128 need 3 * 32768 + 4 *
    // 8192 = 131072, exactly the result's size.
    if (3 * s1 + 4 * s2 > resultSize) {
        return TextureResizer::Refused("sizes " + std::to_string(first.width()) + " and " +
                                       std::to_string(second.width()) + " need " + std::to_string(3 * s1 + 4 * s2) +
                                       " bytes, more than " + std::to_string(resultSize));
    }
    std::vector<std::uint8_t> bytes(static_cast<size_t>(resultSize));
    // For those widths the first texture starts at 0, 32768 and 65536, and the second at 98304,
    // 106496, 114688 and 122880.
    const struct {
        const engine::BlockTexture& texture;
        int offset;
    } copies[] = {
        {first, 0},           {first, s1},               {first, 2 * s1},          {second, 3 * s1},
        {second, 3 * s1 + s2}, {second, 3 * s1 + 2 * s2}, {second, 3 * (s1 + s2)},
    };
    for (const auto& copy : copies) {
        if (!CopyBlocks(copy.texture.rawData(), bytes, copy.texture.width(), TextureResizer::kBlockSize, b,
                        copy.offset)) {
            return TextureResizer::Refused("a copy of '" + copy.texture.name() + "' leaves the result");
        }
    }
    return TextureResizer::Finished(first, std::move(bytes));
}

bool CopyBlocks(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, int width, int /*blockSize*/,
                int bytesPerBlock, int targetOffset) {
    // Runs before DataSize because that divides by values derived from bytesPerBlock. The negative
    // offset has to be caught before the cast to size_t, which would turn it into a huge number.
    if (bytesPerBlock <= 0 || 16 % bytesPerBlock != 0 || targetOffset < 0) return false;
    const auto size = static_cast<size_t>(DataSize(width, bytesPerBlock));
    if (source.size() < size || static_cast<size_t>(targetOffset) + size > target.size()) return false;
    std::copy_n(source.begin(), size, target.begin() + targetOffset);
    return true;
}

}  // namespace ZendricCore::TextureResizerB

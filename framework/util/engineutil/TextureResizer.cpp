/*
 * Works on compressed bytes alone. Compose takes the block size from the first texture's format,
 * has InputProblem check both inputs against it, tests that the layout fits, then makes seven
 * CopyBlocks calls into one buffer and hands that to Finished. Failures after the format lookup go
 * through Refused, so the log and the caller get the same reason. Nothing is kept between calls,
 * and TextureResizerB shares InputProblem, Refused and Finished.
 */
#include "framework/util/engineutil/TextureResizer.h"

#include <algorithm>
#include <cstddef>

#include "engine/log/Log.h"

namespace ZendricCore::TextureResizer {

namespace {

// A width of 256 at 8 bytes per block gives 64 x 64 blocks, or 32768 bytes. The division drops a
// partial block, so InputProblem tests for whole blocks before it calls this.
size_t SquareDataSize(int width, int bytesPerBlock) {
    const auto blocks = static_cast<size_t>(width / kBlockSize);
    return blocks * blocks * static_cast<size_t>(bytesPerBlock);
}

}  // namespace

int BytesPerBlock(engine::TextureFormat format) {
    switch (format) {
        case engine::TextureFormat::DXT1:
        case engine::TextureFormat::EtcRgb4:
        case engine::TextureFormat::Etc2Rgb:
            return 8;
        case engine::TextureFormat::DXT5:
        case engine::TextureFormat::Etc2Rgba8:
        case engine::TextureFormat::AstcRgb4x4:
        case engine::TextureFormat::AstcRgba4x4:
            return 16;
        default:
            return 0;
    }
}

std::string InputProblem(const engine::BlockTexture& first, const engine::BlockTexture& second, int bytesPerBlock) {
    for (const engine::BlockTexture* t : {&first, &second}) {
        if (t->width() != t->height() || t->width() <= 0 || t->width() % kBlockSize != 0) {
            return "texture '" + t->name() + "' is not square in whole blocks";
        }
        // The size must match exactly, so raw data that is too long is refused as well.
        if (t->rawData().size() != SquareDataSize(t->width(), bytesPerBlock)) {
            return "texture '" + t->name() + "' has " + std::to_string(t->rawData().size()) +
                   " bytes of raw data, not " + std::to_string(SquareDataSize(t->width(), bytesPerBlock));
        }
    }
    // Reached only when both sizes match at the first format's block size. A DXT5 texture paired
    // with a DXT1 one is therefore reported above by its byte count, while ETC paired with DXT1 is
    // reported here.
    if (second.format() != first.format()) {
        return std::string("the second texture is ") + engine::TextureFormatName(second.format()) + ", not " +
               engine::TextureFormatName(first.format());
    }
    return {};
}

TextureComposition Refused(std::string reason) {
    // Logged before the return below moves the text out of `reason`.
    engine::EngineLog::Error("[TextureResizer]Cannot compose: " + reason);
    return {nullptr, std::move(reason)};
}

TextureComposition Finished(const engine::BlockTexture& first, std::vector<std::uint8_t> bytes) {
    auto texture = std::make_unique<engine::BlockTexture>(first.name() + "+composed", kResultSize, kResultSize,
                                                          first.format(), engine::MipChain::None);
    // Loading has to come before Apply, which uploads the bytes and then releases them.
    texture->LoadRawData(std::move(bytes));
    texture->Apply(engine::AfterUpload::ReleaseRawData);
    return {std::move(texture), {}};
}

TextureComposition Compose(const engine::BlockTexture& first, const engine::BlockTexture& second) {
    const int b = BytesPerBlock(first.format());
    if (b == 0) {
        engine::EngineLog::Info("Not supported.");
        return {nullptr, "Not supported."};
    }
    if (std::string problem = InputProblem(first, second, b); !problem.empty()) return Refused(std::move(problem));
    const int w1 = first.width();
    const int w2 = second.width();
    // Both tests are needed: widths 384 and 64 add up to 512, yet the first texture's copy at x =
    // 384 would run past the right edge. Widths 256 and 128 fit exactly.
    if (w1 > kResultSize / 2 || w1 + 2 * w2 > kResultSize) {
        return Refused("sizes " + std::to_string(w1) + " and " + std::to_string(w2) + " do not fit " +
                       std::to_string(kResultSize));
    }
    // Starts zeroed, so a block that no copy covers stays all zero bytes.
    std::vector<std::uint8_t> bytes(SquareDataSize(kResultSize, b));
    // With widths 256 and 128 the first texture lands at (0, 0), (0, 256) and (256, 0), and the
    // second at 256 and 384 on both axes.
    const struct {
        const engine::BlockTexture& texture;
        int x, y;
    } copies[] = {
        {first, 0, 0},       {first, 0, w1},           {first, w1, 0},           {second, w1, w1},
        {second, w1, w1 + w2}, {second, w1 + w2, w1}, {second, w1 + w2, w1 + w2},
    };
    for (const auto& copy : copies) {
        if (!CopyBlocks(copy.texture.rawData(), bytes, copy.x, copy.y, copy.texture.width(), kBlockSize, b,
                        kResultSize)) {
            // The partly filled buffer is dropped here, so a failed copy never yields a texture.
            return Refused("a copy of '" + copy.texture.name() + "' leaves the result");
        }
    }
    return Finished(first, std::move(bytes));
}

bool CopyBlocks(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, int x, int y, int width,
                int blockSize, int bytesPerBlock, int targetWidth) {
    if (blockSize <= 0 || bytesPerBlock <= 0 || x < 0 || y < 0) return false;
    const int bx = x / blockSize;
    const int by = y / blockSize;
    const int blocks = width / blockSize;
    const int targetBlocks = targetWidth / blockSize;
    if (blocks <= 0) return true;
    const auto rowBytes = static_cast<size_t>(blocks) * static_cast<size_t>(bytesPerBlock);
    // A copy past the right edge could still lie inside the buffer, but its rows would wrap into
    // the next block row; hence the separate column test.
    if (source.size() < rowBytes * static_cast<size_t>(blocks) || bx + blocks > targetBlocks) return false;
    // End of the last row copied, worked out first so that a refusal leaves the target untouched.
    // A 128 pixel copy at (384, 384) with 8-byte blocks ends at (96 + 127 * 128) * 8 + 256 =
    // 131072, exactly the size of a 512 pixel target.
    const auto lastEnd =
        (static_cast<size_t>(bx) + static_cast<size_t>(by + blocks - 1) * static_cast<size_t>(targetBlocks)) *
            static_cast<size_t>(bytesPerBlock) +
        rowBytes;
    if (lastEnd > target.size()) return false;
    for (int row = 0; row < blocks; ++row) {
        const auto from = static_cast<size_t>(row) * rowBytes;
        const auto to = (static_cast<size_t>(bx) + static_cast<size_t>(by + row) * static_cast<size_t>(targetBlocks)) *
                        static_cast<size_t>(bytesPerBlock);
        std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    target.begin() + static_cast<std::ptrdiff_t>(to));
    }
    return true;
}

}  // namespace ZendricCore::TextureResizer

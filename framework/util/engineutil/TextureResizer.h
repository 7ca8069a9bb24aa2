#pragma once
// Builds one 512 x 512 compressed texture out of two smaller ones of the same
// format by copying their compressed blocks, never decoding a pixel: the first
// texture fills three quarters of the result and the second, repeated 2 x 2,
// fills the last quarter. These operations serve the block formats stored row
// by row (DXT, ETC, ETC2, ASTC 4 x 4); TextureResizerB serves PVRTC.
//
// A format these operations do not know is logged as "Not supported." on the
// engine log and gives no texture. Inputs that would not fit (the first wider
// than 256 pixels, the second too wide to repeat beside it, a size that is not
// square, a second format unlike the first, raw data shorter than the size
// says) are refused: no texture, the reason in `error` and in an error line
// under "[TextureResizer]". The result has no mipmaps and its raw data is
// released by the upload.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/media/BlockTexture.h"

namespace ZendricCore {

// What a composition gives: the texture, or the reason it was refused.
struct TextureComposition {
    std::unique_ptr<engine::BlockTexture> texture;
    std::string error;
};

namespace TextureResizer {

inline constexpr int kResultSize = 512;
inline constexpr int kBlockSize = 4;

// Bytes per 4 x 4 block of a row-ordered block format; 0 for any other format.
int BytesPerBlock(engine::TextureFormat format);

TextureComposition Compose(const engine::BlockTexture& first, const engine::BlockTexture& second);

// Why the pair cannot be composed at that block size, checked for both
// resizers: a texture not square, a second format unlike the first, raw data
// other than a square texture of its width holds. Empty when the pair is fine.
std::string InputProblem(const engine::BlockTexture& first, const engine::BlockTexture& second, int bytesPerBlock);

// The refusal: an error line under "[TextureResizer]" and the reason given back.
TextureComposition Refused(std::string reason);

// The 512 x 512 texture of the first input's format made from the assembled bytes.
TextureComposition Finished(const engine::BlockTexture& first, std::vector<std::uint8_t> bytes);

// Copies a square block image `width` pixels wide (block rows packed one after
// another in `source`) into the block image `target`, `targetWidth` pixels
// wide, with its top-left block at pixel (x, y). All figures are in pixels and
// divided by blockSize. Does nothing for a width under one block. False (and
// nothing copied) when the source is shorter than its size or the copy would
// leave the target.
bool CopyBlocks(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, int x, int y, int width,
                int blockSize, int bytesPerBlock, int targetWidth);

}  // namespace TextureResizer

}  // namespace ZendricCore

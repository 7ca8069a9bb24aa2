#pragma once
// The PVRTC form of TextureResizer's composition. PVRTC keeps its blocks in
// Morton (Z) order, so each quarter of a square texture is one contiguous run
// of bytes: the first texture's whole data goes to the first three quarters of
// the result and the second's four times to the last quarter, each as one copy.
//
// Refusals work as in TextureResizer: "Not supported." on the engine log for
// another format; inputs that would not fit give no texture and the reason.

#include <cstdint>
#include <span>

#include "framework/util/engineutil/TextureResizer.h"

namespace ZendricCore {

namespace TextureResizerB {

// Bytes per 4 x 4 pixels: 4 for the 2-bit PVRTC formats, 8 for the 4-bit ones; 0 otherwise.
int BytesPerBlock(engine::TextureFormat format);

// The data size in bytes of a square texture of that width.
int DataSize(int width, int bytesPerBlock);

TextureComposition Compose(const engine::BlockTexture& first, const engine::BlockTexture& second);

// Copies the whole data of a square texture of that width to `target` from
// `targetOffset` on. False (nothing copied) when the source is shorter than
// its size or the copy would leave the target.
bool CopyBlocks(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, int width, int blockSize,
                int bytesPerBlock, int targetOffset);

}  // namespace TextureResizerB

}  // namespace ZendricCore

/*
 * Keeps a texture's bytes in two stages: LoadRawData fills the raw copy, and Apply turns it into
 * the uploaded one and counts the upload. Once an Apply has released the raw data, LoadRawData
 * logs an error and discards what it is given.
 */
#include "engine/media/BlockTexture.h"

#include <algorithm>
#include <bit>

#include "engine/log/Log.h"

namespace engine {

const char* TextureFormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32: return "RGBA32";
        case TextureFormat::DXT1: return "DXT1";
        case TextureFormat::DXT5: return "DXT5";
        case TextureFormat::PvrtcRgb2: return "PVRTC_RGB2";
        case TextureFormat::PvrtcRgba2: return "PVRTC_RGBA2";
        case TextureFormat::PvrtcRgb4: return "PVRTC_RGB4";
        case TextureFormat::PvrtcRgba4: return "PVRTC_RGBA4";
        case TextureFormat::EtcRgb4: return "ETC_RGB4";
        case TextureFormat::Etc2Rgb: return "ETC2_RGB";
        case TextureFormat::Etc2Rgba8: return "ETC2_RGBA8";
        case TextureFormat::AstcRgb4x4: return "ASTC_RGB_4x4";
        case TextureFormat::AstcRgba4x4: return "ASTC_RGBA_4x4";
    }
    // Reached only by a value outside the listed formats.
    return "Unknown";
}

BlockTexture::BlockTexture(std::string name, int width, int height, TextureFormat format, MipChain mips)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      format_(format),
      mipmapCount_(mips == MipChain::None
                       ? 1
                       : std::bit_width(static_cast<unsigned>(std::max({width, height, 1})))) {}

void BlockTexture::LoadRawData(std::vector<std::uint8_t> bytes) {
    if (!readable_) {
        EngineLog::Error("[BlockTexture]Texture '" + name_ + "' is not readable: its data was released on upload.");
        return;
    }
    raw_ = std::move(bytes);
}

void BlockTexture::Apply(AfterUpload after) {
    ++uploads_;
    if (after == AfterUpload::ReleaseRawData) {
        readable_ = false;
        uploaded_ = std::move(raw_);
        raw_ = {};
    } else {
        // Copied, not moved, so the raw bytes remain for another Apply.
        uploaded_ = raw_;
    }
}

}  // namespace engine

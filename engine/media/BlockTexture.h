#pragma once
// A GPU texture kept in its compressed (block) form: a format number, a
// square or rectangular size in pixels, the raw bytes as the GPU reads them,
// and the mipmap streaming state the engine keeps per texture.
//
// Nothing is decoded headless; the bytes are kept so that code and tests can
// read what was assembled and uploaded. The raw data is readable until Apply is asked to
// release it, as an upload to the GPU does. A texture owns its bytes; callers
// own the texture.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The engine's texture format numbers the client meets.
enum class TextureFormat : int {
    RGBA32 = 4,
    DXT1 = 10,
    DXT5 = 12,
    PvrtcRgb2 = 30,
    PvrtcRgba2 = 31,
    PvrtcRgb4 = 32,
    PvrtcRgba4 = 33,
    EtcRgb4 = 34,
    Etc2Rgb = 45,
    Etc2Rgba8 = 47,
    AstcRgb4x4 = 48,
    AstcRgba4x4 = 54,
};

const char* TextureFormatName(TextureFormat format);

enum class MipChain { None, Full };
enum class AfterUpload { KeepReadable, ReleaseRawData };

class BlockTexture {
public:
    BlockTexture(std::string name, int width, int height, TextureFormat format, MipChain mips);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipmapCount_; }

    // Replaces the raw bytes (the caller vouches for their layout).
    void LoadRawData(std::vector<std::uint8_t> bytes);
    // The raw bytes; empty once they were released by an upload.
    std::span<const std::uint8_t> rawData() const { return raw_; }
    bool isReadable() const { return readable_; }
    // Uploads the bytes; ReleaseRawData frees the CPU copy, after which
    // LoadRawData is refused (logged) and rawData is empty.
    void Apply(AfterUpload after);
    int uploadCount() const { return uploads_; }
    // The bytes the last upload handed to the GPU (kept headless in its place).
    std::span<const std::uint8_t> uploadedData() const { return uploaded_; }

    // Mipmap streaming: the level asked for (-1: none asked), and the bias
    // added to the level the streamer would choose.
    int requestedMipmapLevel() const { return requestedMip_; }
    void RequestMipmapLevel(int level) { requestedMip_ = level; }
    void ClearRequestedMipmapLevel() { requestedMip_ = -1; }
    float mipMapBias = 0;

private:
    std::string name_;
    int width_;
    int height_;
    TextureFormat format_;
    int mipmapCount_;
    std::vector<std::uint8_t> raw_;
    std::vector<std::uint8_t> uploaded_;
    bool readable_ = true;
    int uploads_ = 0;
    int requestedMip_ = -1;
};

}  // namespace engine

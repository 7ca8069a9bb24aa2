/*
 * Tests composing a 512 by 512 compressed texture from a 256 square one, which fills three
 * quarters, and a 128 square one repeated two by two in the last quarter. TaggedBlocks stamps
 * source, column and row into the blocks, Compose joins and uploads them, and the tests decode the
 * uploaded bytes to see where a block came from. TextureResizer places blocks in rows across the
 * whole picture, while TextureResizerB lays the quarters end to end. A refused pair gives a null
 * texture. The last test covers mip requests, mip bias and the streaming controller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/media/BlockTexture.h"
#include "framework/util/engineutil/TextureResizer.h"
#include "framework/util/engineutil/TextureResizerB.h"
#include "framework/util/engineutil/TextureStreamingUtil.h"
#include "support/TestHost.h"

using namespace ZendricCore;
using engine::BlockTexture;
using engine::TextureFormat;

namespace {

// A square texture whose block (column, row) holds the bytes {tag, column, row, 0, ...}.
BlockTexture TaggedBlocks(const std::string& name, int width, TextureFormat format, int bytesPerBlock,
                          std::uint8_t tag) {
    BlockTexture t(name, width, width, format, engine::MipChain::None);
    const int blocks = width / 4;
    // The length follows bytesPerBlock and not the format, so a caller can build data too short
    // for its texture, as the refusal test does with DXT1 at 4 bytes. The vector starts zeroed,
    // which the check of byte 15 in the 16-byte test counts on.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(blocks * blocks * bytesPerBlock));
    for (int row = 0; row < blocks; ++row) {
        for (int col = 0; col < blocks; ++col) {
            // Blocks lie row by row: in a 128 texture, 32 blocks wide, block (1, 2) of 8 bytes
            // starts at (2 * 32 + 1) * 8 = 520. bytesPerBlock must be at least 3 to hold the
            // markers, and a side may have at most 256 blocks before the indexes wrap in their
            // byte.
            const size_t at = static_cast<size_t>((row * blocks + col) * bytesPerBlock);
            bytes[at] = tag;
            bytes[at + 1] = static_cast<std::uint8_t>(col);
            bytes[at + 2] = static_cast<std::uint8_t>(row);
        }
    }
    t.LoadRawData(std::move(bytes));
    return t;
}

// Keeps the three marker bytes as int, because std::uint8_t values would print as characters in a
// failure message.
struct BlockTag {
    int tag, col, row;
    friend bool operator==(const BlockTag&, const BlockTag&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints both sides with it when an
// EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& os, const BlockTag& b) {
    return os << "{source " << b.tag << ", block " << b.col << "," << b.row << "}";
}

class TextureResizerTest : public qxtest::HostTest {};

TEST_F(TextureResizerTest, RowOrderedBlocksComeFromTheRightSource) {
    auto first = TaggedBlocks("ground", 256, TextureFormat::DXT1, 8, 1);
    auto second = TaggedBlocks("tile", 128, TextureFormat::DXT1, 8, 2);
    auto made = TextureResizer::Compose(first, second);
    ASSERT_NE(made.texture, nullptr) << made.error;
    EXPECT_EQ(made.texture->width(), 512);
    EXPECT_EQ(made.texture->height(), 512);
    EXPECT_EQ(made.texture->format(), TextureFormat::DXT1);
    EXPECT_EQ(made.texture->mipmapCount(), 1);
    EXPECT_FALSE(made.texture->isReadable()) << "the upload releases the raw data";
    EXPECT_EQ(made.texture->uploadCount(), 1);

    const auto result = made.texture->uploadedData();
    // 512 pixels make 128 blocks a side, and 128 * 128 * 8 = 131072. The ASSERT ends the test on a
    // shorter result, which blockAt would otherwise read past.
    ASSERT_EQ(result.size(), 131072u);
    auto blockAt = [&](int col, int row) {
        const size_t at = static_cast<size_t>((row * 128 + col) * 8);
        return BlockTag{result[at], result[at + 1], result[at + 2]};
    };
    // Blocks 0 to 63 and 64 to 127 split each axis in half. Block (70, 5) lies in the top right
    // quarter and maps to 70 - 64 = 6 in the first texture. Block (100, 65) lies in the last
    // quarter, where the second texture repeats after 32 blocks: (100 - 64) % 32 = 4 and 65 - 64 =
    // 1.
    const struct {
        int col, row;
        BlockTag expected;
    } cases[] = {
        {0, 0, {1, 0, 0}},     {63, 63, {1, 63, 63}},  {70, 5, {1, 6, 5}},    {3, 100, {1, 3, 36}},
        {64, 64, {2, 0, 0}},   {96, 96, {2, 0, 0}},    {100, 65, {2, 4, 1}},  {127, 127, {2, 31, 31}},
        {95, 127, {2, 31, 31}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(blockAt(c.col, c.row), c.expected) << "block " << c.col << "," << c.row;
    }
}

TEST_F(TextureResizerTest, SixteenByteBlocksKeepTheirWholeBlock) {
    auto first = TaggedBlocks("a", 256, TextureFormat::AstcRgba4x4, 16, 1);
    auto second = TaggedBlocks("b", 128, TextureFormat::AstcRgba4x4, 16, 2);
    auto made = TextureResizer::Compose(first, second);
    ASSERT_NE(made.texture, nullptr) << made.error;
    const auto result = made.texture->uploadedData();
    ASSERT_EQ(result.size(), 262144u);
    // Block (65, 66) is the second texture's block (1, 2): bytes {2, 1, 2, 0...}.
    const size_t at = (66 * 128 + 65) * 16;
    EXPECT_EQ(result[at], 2);
    EXPECT_EQ(result[at + 1], 1);
    EXPECT_EQ(result[at + 2], 2);
    // Byte 15 closes this block and byte 16 opens block (2, 2) of the second texture, so a copy
    // with the wrong stride would show here.
    EXPECT_EQ(result[at + 15], 0);
    EXPECT_EQ(result[at + 16], 2) << "the next block follows";
    EXPECT_EQ(result[at + 17], 2);
}

TEST_F(TextureResizerTest, PairsThatDoNotFitAreRefusedWithTheReason) {
    // Both formats of the third pair take 8 bytes a block, so their byte counts agree and the
    // format itself has to be compared. In the last pair the second texture holds 32 * 32 * 4 =
    // 4096 bytes where DXT1 needs 8192.
    const struct {
        const char* what;
        BlockTexture first, second;
    } cases[] = {
        {"first too wide", TaggedBlocks("a", 512, TextureFormat::DXT5, 16, 1),
         TaggedBlocks("b", 4, TextureFormat::DXT5, 16, 2)},
        {"second too wide to repeat", TaggedBlocks("a", 256, TextureFormat::DXT5, 16, 1),
         TaggedBlocks("b", 256, TextureFormat::DXT5, 16, 2)},
        {"formats differ", TaggedBlocks("a", 256, TextureFormat::DXT1, 8, 1),
         TaggedBlocks("b", 128, TextureFormat::EtcRgb4, 8, 2)},
        {"data shorter than the size", TaggedBlocks("a", 256, TextureFormat::DXT1, 8, 1),
         TaggedBlocks("b", 128, TextureFormat::DXT1, 4, 2)},
    };
    for (const auto& c : cases) {
        // Emptied before each pair, so that the single error counted below belongs to this pair.
        log.Clear();
        auto made = TextureResizer::Compose(c.first, c.second);
        EXPECT_EQ(made.texture, nullptr) << c.what;
        EXPECT_FALSE(made.error.empty()) << c.what;
        EXPECT_EQ(log.Count(engine::LogType::Error, "[TextureResizer]"), 1) << c.what;
    }
    BlockTexture notSquare("wide", 256, 128, TextureFormat::DXT1, engine::MipChain::None);
    // 64 * 32 * 8 = 16384 bytes is the full length for this size, so the refusal cannot come from
    // missing data.
    notSquare.LoadRawData(std::vector<std::uint8_t>(256 / 4 * 128 / 4 * 8));
    EXPECT_EQ(TextureResizer::Compose(notSquare, TaggedBlocks("b", 128, TextureFormat::DXT1, 8, 2)).texture, nullptr);
}

TEST_F(TextureResizerTest, CopyBlocksRefusesToLeaveTheTarget) {
    auto tile = TaggedBlocks("tile", 128, TextureFormat::DXT1, 8, 2);
    std::vector<std::uint8_t> target(131072, 0xEE);
    // 448 + 128 = 576 passes the 512 edge, yet in the flat buffer those bytes would still land
    // inside, at the start of the following rows. A check on the buffer length alone would let
    // this through; the column range has to be checked too.
    EXPECT_FALSE(TextureResizer::CopyBlocks(tile.rawData(), target, 448, 0, 128, 4, 8, 512)) << "past the right edge";
    EXPECT_FALSE(TextureResizer::CopyBlocks(tile.rawData(), target, 0, 448, 128, 4, 8, 512)) << "past the bottom";
    // 2 / 4 leaves no whole block, so the call succeeds without writing and the 0xEE fill must
    // survive all three calls.
    EXPECT_TRUE(TextureResizer::CopyBlocks(tile.rawData(), target, 0, 0, 2, 4, 8, 512)) << "under one block: nothing";
    EXPECT_EQ(target[0], 0xEE);
    EXPECT_EQ(target[131071], 0xEE) << "a refused copy writes nothing";
}

TEST_F(TextureResizerTest, UnsupportedFormatsAreLoggedAndGiveNothing) {
    auto rgba = TaggedBlocks("photo", 256, TextureFormat::RGBA32, 8, 1);
    auto small = TaggedBlocks("photo2", 128, TextureFormat::RGBA32, 8, 2);
    EXPECT_EQ(TextureResizer::Compose(rgba, small).texture, nullptr);
    EXPECT_EQ(TextureResizerB::Compose(rgba, small).texture, nullptr);
    // Both textures are 256 wide here and in the DXT pair below, a size that does not fit either,
    // but the count at the end still wants the format message for them.
    auto pvr = TaggedBlocks("pvr", 256, TextureFormat::PvrtcRgba4, 8, 1);
    EXPECT_EQ(TextureResizer::Compose(pvr, pvr).texture, nullptr) << "PVRTC is not row ordered";
    auto dxt = TaggedBlocks("dxt", 256, TextureFormat::DXT1, 8, 1);
    EXPECT_EQ(TextureResizerB::Compose(dxt, dxt).texture, nullptr) << "DXT is not Morton ordered";
    // One Info line from each of the four Compose calls. The log is not cleared in between.
    EXPECT_EQ(log.Count(engine::LogType::Info, "Not supported."), 4);
}

TEST_F(TextureResizerTest, PvrtcQuartersAreWholeRunsOfBytes) {
    // 256 pixels are 64 blocks a side, so 64 * 64 * 8 = 32768 bytes.
    EXPECT_EQ(TextureResizerB::DataSize(256, 8), 32768);
    EXPECT_EQ(TextureResizerB::DataSize(128, 8), 8192);
    EXPECT_EQ(TextureResizerB::DataSize(512, 4), 65536);
    EXPECT_EQ(TextureResizerB::DataSize(128, 4), 4096);

    auto first = TaggedBlocks("ground", 256, TextureFormat::PvrtcRgba4, 8, 1);
    auto second = TaggedBlocks("tile", 128, TextureFormat::PvrtcRgba4, 8, 2);
    auto made = TextureResizerB::Compose(first, second);
    ASSERT_NE(made.texture, nullptr) << made.error;
    EXPECT_EQ(made.texture->format(), TextureFormat::PvrtcRgba4);
    EXPECT_EQ(made.texture->width(), 512);

    const auto result = made.texture->uploadedData();
    ASSERT_EQ(result.size(), 131072u);
    // The first texture's 32768 bytes are written three times, up to 98304, then the second's 8192
    // bytes four times: 98304, 106496, 114688 and 122880. The last 8 bytes are therefore block
    // (31, 31) of the second texture.
    const struct {
        size_t at;
        int expected;
    } bytes[] = {
        {0, 1}, {32768, 1}, {65536, 1}, {65536 + 8 + 1, 1}, {98304, 2}, {106496, 2}, {122880, 2},
        {131072 - 8, 2}, {131072 - 8 + 1, 31}, {131072 - 8 + 2, 31},
    };
    for (const auto& b : bytes) EXPECT_EQ(result[b.at], b.expected) << "byte " << b.at;
    std::vector<std::uint8_t> target(131072);
    // The last argument is the byte offset in the target: 131072 - 8191 + 8192 = 131073, against a
    // buffer of 131072.
    EXPECT_FALSE(TextureResizerB::CopyBlocks(second.rawData(), target, 128, 4, 8, 131072 - 8191))
        << "one byte past the end";

    auto tooBig = TaggedBlocks("big", 256, TextureFormat::PvrtcRgba4, 8, 2);
    auto refused = TextureResizerB::Compose(first, tooBig);
    EXPECT_EQ(refused.texture, nullptr);
    // Three runs of 32768 and four more of 32768 come to 229376 bytes, more than the 131072
    // available, and the error text has to name that need.
    EXPECT_NE(refused.error.find("229376"), std::string::npos) << refused.error;
}

TEST_F(TextureResizerTest, TwoBitPvrtcFillsSixtyFourKilobytes) {
    auto first = TaggedBlocks("ground", 256, TextureFormat::PvrtcRgb2, 4, 1);
    auto second = TaggedBlocks("tile", 128, TextureFormat::PvrtcRgb2, 4, 2);
    auto made = TextureResizerB::Compose(first, second);
    ASSERT_NE(made.texture, nullptr) << made.error;
    const auto result = made.texture->uploadedData();
    // At 4 bytes a block the first texture takes 16384 bytes and the second 4096, so 3 * 16384 + 4
    // * 4096 = 65536.
    ASSERT_EQ(result.size(), 65536u);
    EXPECT_EQ(result[3 * 16384 - 4], 1) << "the first texture's last block ends the third quarter";
    EXPECT_EQ(result[3 * 16384], 2);
    EXPECT_EQ(result[65536 - 4], 2);
}

TEST_F(TextureResizerTest, StreamingControlsReachTheTexture) {
    BlockTexture t("far", 1024, 1024, TextureFormat::Etc2Rgba8, engine::MipChain::Full);
    // Halving 1024 down to 1 gives 11 levels, counting the full size.
    EXPECT_EQ(t.mipmapCount(), 11);
    // -1 stands for no requested level, and clearing a request must bring it back.
    EXPECT_EQ(t.requestedMipmapLevel(), -1);
    TextureStreamingUtil::RequestMip(t, 3);
    EXPECT_EQ(t.requestedMipmapLevel(), 3);
    TextureStreamingUtil::ClearRequestedMip(t);
    EXPECT_EQ(t.requestedMipmapLevel(), -1);
    TextureStreamingUtil::AddMipBias(t, 2);
    // The bias adds up instead of being replaced: 2 and then -3 leave -1.
    TextureStreamingUtil::AddMipBias(t, -3);
    EXPECT_FLOAT_EQ(t.mipMapBias, -1);

    auto* camera = host->CreateObject("Main Camera");
    auto* controller = TextureStreamingUtil::AddStreamingController(camera);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(camera->GetComponent<engine::MipStreamingController>(), controller);
    EXPECT_EQ(TextureStreamingUtil::AddStreamingController(nullptr), nullptr);
}

}  // namespace

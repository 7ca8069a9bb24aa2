/*
 * Pictures are made in memory as PNG or JPEG, decoded again and compared with what went in. The
 * helpers also produce broken, oversized or unusual data, which the decoder must refuse with one
 * logged error and no image. PNG keeps its pixels exactly and is compared byte for byte, while
 * JPEG loses detail and is compared within margins. Textures made from the same bytes must succeed
 * or fail in the same way.
 */
#include "engine/media/ImageDecoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

// Before jpeglib.h, which needs size_t and FILE declared.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/media/Image.h"
#include "engine/media/PngWriter.h"
#include "engine/media/Texture.h"
#include "support/TestHost.h"

namespace {

using engine::Image;
using engine::ImageFormat;
using engine::ImageLimits;
using engine::ImageDecoder::Decode;
using engine::ImageDecoder::FormatOf;
using Bytes = std::vector<std::uint8_t>;

// Pixel (x, y) of a picture whose every pixel differs from its neighbours.
Image Pattern(int width, int height) {
    // Pixels are stored row by row, four bytes each: pixel (1, 0) is 40, 0, 238, 129. Some pixels
    // have alpha 0 but keep a colour, such as (0, 0) with blue 255, so a decoder that clears or
    // multiplies colours by alpha would fail the comparison. Larger values wrap to a byte: x = 7
    // gives 280 - 256 = 24.
    Image image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(static_cast<std::uint8_t>(x * 40));
            image.pixels.push_back(static_cast<std::uint8_t>(y * 60));
            image.pixels.push_back(static_cast<std::uint8_t>(255 - x * 17 - y));
            image.pixels.push_back(static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 128 + x));
        }
    }
    return image;
}

Bytes Png(const Image& image) {
    std::optional<Bytes> bytes = engine::PngWriter::Encode(image);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(Bytes{});
}

// A baseline JPEG: the left half red, the right half blue (with `components`
// 3), a grey ramp from left to right (with 1) or plain CMYK (with 4). With
// `manyScans` a valid progressive one of 379 scans instead: the DC of all
// components, then every AC coefficient of every component in a first scan
// and a refining one.
Bytes Jpeg(int width, int height, int components, bool manyScans = false) {
    jpeg_compress_struct c;
    jpeg_error_mgr errors;
    // The error handler has to be set before the compressor is created, because creating it can
    // already report an error.
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // The library allocates the output buffer and may replace it as it grows. The pointer and size
    // are final only after jpeg_finish_compress, and the caller frees the buffer.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = components;
    c.in_color_space = components == 3 ? JCS_RGB : components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
    // The defaults depend on the input colour space, so that is set first. They also reset the
    // quality, so the quality is set afterwards.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    // The compressor keeps only a pointer to the scans, so the vector is declared outside the
    // branch to live until compression ends.
    std::vector<jpeg_scan_info> scans;
    if (manyScans) {
        scans.push_back({components, {0, 1, 2, 3}, 0, 0, 0, 0});
        // The first round sends each coefficient without its lowest bit (0, 1), and the second
        // adds that bit (1, 0). An AC scan may hold only one component, so three components give 1
        // + 2 * 63 * 3 = 379 scans.
        for (int refine = 0; refine < 2; ++refine) {
            for (int k = 1; k < 64; ++k) {
                for (int comp = 0; comp < components; ++comp)
                    scans.push_back({1, {comp, 0, 0, 0}, k, k, refine, 1 - refine});
            }
        }
        c.scan_info = scans.data();
        c.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width * components));
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < width; ++x) {
            if (components == 3) {
                const bool left = x < width / 2;
                row[x * 3 + 0] = left ? 255 : 0;
                row[x * 3 + 1] = 0;
                row[x * 3 + 2] = left ? 0 : 255;
            } else if (components == 1) {
                // The ramp runs from 0 in the first column to 255 in the last. The width must be
                // at least 2, or this divides by zero.
                row[x] = static_cast<JSAMPLE>(x * 255 / (width - 1));
            } else {
                for (int k = 0; k < 4; ++k) row[x * 4 + k] = static_cast<JSAMPLE>(60 * k);
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The bytes are copied before the library's buffer is freed.
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

const std::uint8_t* PixelAt(const Image& image, int x, int y) {
    return image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 4;
}

void PutBigEndian(Bytes& bytes, size_t at, uint32_t value, int width) {
    // The highest byte goes first: 60000 is 0xea60, so a width of 2 writes 0xea and then 0x60.
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
}

// The PNG with its header's sides replaced and the header's checksum made right again.
Bytes WithPngSides(Bytes png, uint32_t width, uint32_t height) {
    // Signature (8), IHDR length (4) and type (4), then width and height.
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    // The checksum covers the type and the 13 data bytes but not the length, so it starts at byte
    // 12 and is stored at byte 29. With the old checksum, the header could be refused as damaged
    // before its size is looked at.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), png.data() + 12, 4 + 13);
    PutBigEndian(png, 29, static_cast<uint32_t>(crc), 4);
    return png;
}

// The JPEG with its frame header's sides replaced.
Bytes WithJpegSides(Bytes jpeg, uint16_t width, uint16_t height) {
    // The search starts after the two-byte start marker, and its bound keeps the last byte
    // written, i + 8, inside the data. It finds only a baseline frame header (0xc0), so a
    // progressive JPEG ends in the failure below.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            // Marker (2), length (2), precision (1), then height and width.
            PutBigEndian(jpeg, i + 5, height, 2);
            PutBigEndian(jpeg, i + 7, width, 2);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

class ImageDecoderTest : public ::testing::Test {
protected:
    qxtest::LogRecorder log;
    qxtest::TempDir temp;
};

TEST_F(ImageDecoderTest, APngWrittenAndReadBackKeepsEveryPixel) {
    const Image original = Pattern(7, 5);
    const Bytes png = Png(original);
    EXPECT_EQ(FormatOf(png), ImageFormat::Png);
    std::optional<Image> decoded = Decode(png, "pattern.png");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->pixels, original.pixels);

    const auto file = temp.path() / "pattern.png";
    ASSERT_TRUE(engine::PngWriter::WriteFile(original, file));
    std::optional<Bytes> stored = engine::Files::ReadBytes(file);
    ASSERT_TRUE(stored.has_value());
    // The file must hold the same bytes as the encoded picture, so encoding the same image twice
    // has to give the same result.
    EXPECT_EQ(*stored, png);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(ImageDecoderTest, TheWriterRefusesAnImageWhosePixelsDoNotFitItsSize) {
    Image image = Pattern(4, 4);
    // One byte short: 63 bytes where 4 x 4 pixels need 64.
    image.pixels.pop_back();
    EXPECT_FALSE(engine::PngWriter::Encode(image).has_value());
    EXPECT_FALSE(engine::PngWriter::WriteFile(image, temp.path() / "bad.png"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "bad.png"));
    // One error comes from Encode and one from WriteFile.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[PngWriter]"), 2);
}

TEST_F(ImageDecoderTest, AJpegDecodesToOpaqueRgbaOfItsSize) {
    // Neither side is a multiple of 8, so the last blocks are only partly used and the decoder has
    // to cut them off.
    const Bytes jpeg = Jpeg(37, 23, 3);
    EXPECT_EQ(FormatOf(jpeg), ImageFormat::Jpeg);
    std::optional<Image> decoded = Decode(jpeg, "halves.jpg");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 23);
    ASSERT_EQ(decoded->pixels.size(), 37u * 23u * 4u);
    // The colours change at x = 18, so columns 3 and 33 are far enough away not to be blurred by
    // the compression.
    const std::uint8_t* red = PixelAt(*decoded, 3, 11);
    const std::uint8_t* blue = PixelAt(*decoded, 33, 11);
    EXPECT_GT(red[0], 230);
    EXPECT_LT(red[2], 25);
    EXPECT_LT(blue[0], 25);
    EXPECT_GT(blue[2], 230);
    for (size_t i = 3; i < decoded->pixels.size(); i += 4)
        ASSERT_EQ(decoded->pixels[i], 255) << "at byte " << i;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(ImageDecoderTest, AGreyJpegSpreadsItsGreyToRedGreenAndBlue) {
    std::optional<Image> decoded = Decode(Jpeg(16, 8, 1), "ramp.jpg");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 8);
    const std::uint8_t* dark = PixelAt(*decoded, 0, 4);
    const std::uint8_t* light = PixelAt(*decoded, 15, 4);
    EXPECT_LT(dark[0], 20);
    EXPECT_GT(light[0], 235);
    EXPECT_EQ(light[0], light[1]);
    EXPECT_EQ(light[0], light[2]);
    EXPECT_EQ(light[3], 255);
}

TEST_F(ImageDecoderTest, RefusesWhatIsNotAWholeImageWithinTheLimits) {
    const Bytes png = Png(Pattern(64, 48));
    const Bytes jpeg = Jpeg(64, 48, 3);
    Bytes damagedPng = png;
    // Flipping bits with a non-zero mask always changes the byte.
    damagedPng[damagedPng.size() / 2] ^= 0x5a;  // inside the pixel data, whose checksum then fails
    const std::string html = "<html><body>Not found</body></html>";
    struct Case {
        const char* name;
        Bytes data;
        ImageLimits limits;
        const char* reason;  // a telling part of the logged reason
    };
    const Case cases[] = {
        {"truncated PNG", Bytes(png.begin(), png.begin() + png.size() / 2), {}, "PNG"},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8), {}, "PNG"},
        {"damaged PNG", damagedPng, {}, "PNG"},
        {"truncated JPEG", Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), {}, "JPEG"},
        {"JPEG marker only", Bytes{0xff, 0xd8, 0xff}, {}, "JPEG"},
        {"CMYK JPEG", Jpeg(8, 8, 4), {}, "a CMYK JPEG, which is not supported"},
        {"JPEG of 379 scans", Jpeg(16, 16, 3, true), {}, "more than 200 scans"},
        {"a web page", Bytes(html.begin(), html.end()), {}, "not a PNG or JPEG"},
        {"nothing", Bytes{}, {}, "not a PNG or JPEG"},
        {"PNG header of 60000x60000",
         WithPngSides(png, 60000, 60000),
         {},
         "more than the limit of 8192x8192"},
        {"JPEG header of 60000x60000",
         WithJpegSides(jpeg, 60000, 60000),
         {},
         "more than the limit of 8192x8192"},
        {"PNG wider than asked", png, {.maxWidth = 63}, "the image is 64x48"},
        {"JPEG taller than asked", jpeg, {.maxHeight = 47}, "the image is 64x48"},
        {"PNG of more pixels than asked",
         png,
         {.maxPixels = 64 * 48 - 1},
         "more than the limit of 3071 pixels"},
        {"JPEG of more pixels than asked", jpeg, {.maxPixels = 64 * 48 - 1}, "3071 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts below are for this case alone, so the messages of the case before are
        // dropped.
        log.Clear();
        EXPECT_FALSE(Decode(c.data, "https://cdn.example", c.limits).has_value());
        EXPECT_EQ(log.Count(engine::LogType::Error, "[ImageDecoder] https://cdn.example: "), 1);
        // The reason is counted before FromEncoded reads the same bad data, since a second failure
        // could add to the log.
        EXPECT_EQ(log.Count(engine::LogType::Error, c.reason), 1);
        EXPECT_FALSE(engine::Texture::FromEncoded("picture", c.data, "picture", c.limits))
            << "no texture either";
    }
    // At the limits exactly, both are read.
    EXPECT_TRUE(Decode(png, "png", {.maxWidth = 64, .maxHeight = 48, .maxPixels = 64 * 48}).has_value());
    // The limits are inclusive: 64 * 48 = 3072 pixels pass with a limit of 3072 and fail above
    // with 3071.
    EXPECT_TRUE(Decode(jpeg, "jpeg", {.maxWidth = 64, .maxHeight = 48, .maxPixels = 64 * 48}).has_value());
}

TEST_F(ImageDecoderTest, ATextureMadeFromAPictureHasItsSizeAndPixels) {
    const Image original = Pattern(9, 4);
    auto texture = engine::Texture::FromEncoded("avatar", Png(original), "avatar.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "avatar");
    EXPECT_EQ(texture->width(), 9);
    EXPECT_EQ(texture->height(), 4);
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_EQ(texture->pixels(), original.pixels);
    // A texture made from a size alone has no pixels to read.
    EXPECT_FALSE(engine::Texture("sized", 64, 32).hasPixels());
}

}  // namespace

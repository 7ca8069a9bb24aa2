#include "engine/media/ImageDecoder.h"

#include <png.h>
// Before jpeglib.h, which needs size_t and FILE declared.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <array>
#include <csetjmp>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature = {0xff, 0xd8, 0xff};
// A progressive JPEG may hold any number of scans, each a full pass over the
// picture; real encoders write about ten.
constexpr int kMaxJpegScans = 200;

void Refuse(std::string_view source, std::string_view reason) {
    EngineLog::Error("[ImageDecoder] " + std::string(source) + ": " + std::string(reason));
}

// Empty when the sides fit the limits, else why not.
std::string OutsideLimits(std::uint64_t width, std::uint64_t height, const ImageLimits& limits) {
    if (width == 0 || height == 0) return "the image has no pixels";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width > static_cast<std::uint64_t>(limits.maxWidth) ||
        height > static_cast<std::uint64_t>(limits.maxHeight))
        return "the image is " + size + ", more than the limit of " + std::to_string(limits.maxWidth) + "x" +
               std::to_string(limits.maxHeight);
    if (width * height > static_cast<std::uint64_t>(limits.maxPixels))
        return "the image is " + size + ", more than the limit of " + std::to_string(limits.maxPixels) +
               " pixels";
    return {};
}

template <size_t N>
bool StartsWith(std::span<const std::uint8_t> data, const std::array<std::uint8_t, N>& signature) {
    return data.size() >= N && std::memcmp(data.data(), signature.data(), N) == 0;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> data, std::string_view source,
                               const ImageLimits& limits) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
        Refuse(source, std::string("not a readable PNG: ") + png.message);
        return std::nullopt;
    }
    if (const std::string why = OutsideLimits(png.width, png.height, limits); !why.empty()) {
        png_image_free(&png);
        Refuse(source, why);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // The library frees its side of `png` itself when this fails.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        Refuse(source, std::string("a damaged PNG: ") + png.message);
        return std::nullopt;
    }
    return image;
}

// libjpeg reports a fatal error by calling error_exit, which must not return;
// these handlers jump back to ReadJpegGuarded instead of ending the process.
struct JpegJob {
    jpeg_error_mgr errors;  // first: libjpeg hands the handlers a pointer to it
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX] = {};
    bool damaged = false;  // libjpeg failed, rather than a check of this decoder
    jpeg_progress_mgr progress;
    jpeg_decompress_struct decoder;
    std::span<const std::uint8_t> data;
    const ImageLimits* limits = nullptr;
    Image* out = nullptr;
};

[[noreturn]] void OnJpegError(j_common_ptr common) {
    auto* job = reinterpret_cast<JpegJob*>(common->err);
    (*common->err->format_message)(common, job->message);
    job->damaged = true;
    std::longjmp(job->escape, 1);
}

// Trace messages (level 0 and up) are dropped; a warning means damaged data
// that libjpeg would paper over, so it fails the decoding.
void OnJpegMessage(j_common_ptr common, int level) {
    if (level < 0) OnJpegError(common);
}

void OnJpegProgress(j_common_ptr common) {
    auto* job = reinterpret_cast<JpegJob*>(common->err);
    if (job->decoder.input_scan_number > kMaxJpegScans) {
        std::snprintf(job->message, sizeof job->message, "more than %d scans", kMaxJpegScans);
        job->damaged = true;
        std::longjmp(job->escape, 1);
    }
}

// The libjpeg calls. A jump out of libjpeg lands in ReadJpegGuarded and skips
// this frame, so it holds no object with a destructor: the pixels belong to
// the caller's image. Answers false with the reason in the job's message for
// a refusal found here.
bool ReadJpeg(JpegJob& job) {
    jpeg_decompress_struct& d = job.decoder;
    jpeg_create_decompress(&d);
    d.progress = &job.progress;
    jpeg_mem_src(&d, job.data.data(), static_cast<unsigned long>(job.data.size()));
    jpeg_read_header(&d, TRUE);
    const std::string why = OutsideLimits(d.image_width, d.image_height, *job.limits);
    if (!why.empty()) {
        std::snprintf(job.message, sizeof job.message, "%s", why.c_str());
        return false;
    }
    if (d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK) {
        std::snprintf(job.message, sizeof job.message, "a CMYK JPEG, which is not supported");
        return false;
    }
    d.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&d);
    Image& image = *job.out;
    image.width = static_cast<int>(d.output_width);
    image.height = static_cast<int>(d.output_height);
    const size_t stride = static_cast<size_t>(image.width) * Image::kBytesPerPixel;
    image.pixels.resize(stride * static_cast<size_t>(image.height));
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = image.pixels.data() + static_cast<size_t>(d.output_scanline) * stride;
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    return true;
}

bool ReadJpegGuarded(JpegJob& job) {
    job.decoder.err = jpeg_std_error(&job.errors);
    job.errors.error_exit = OnJpegError;
    job.errors.emit_message = OnJpegMessage;
    job.progress.progress_monitor = OnJpegProgress;
    bool read = false;
    if (setjmp(job.escape) == 0) read = ReadJpeg(job);
    jpeg_destroy_decompress(&job.decoder);
    return read;
}

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> data, std::string_view source,
                                const ImageLimits& limits) {
    Image image;
    JpegJob job;
    job.data = data;
    job.limits = &limits;
    job.out = &image;
    if (!ReadJpegGuarded(job)) {
        Refuse(source, std::string(job.damaged ? "a damaged JPEG: " : "") + job.message);
        return std::nullopt;
    }
    return image;
}

}  // namespace

namespace ImageDecoder {

ImageFormat FormatOf(std::span<const std::uint8_t> data) {
    if (StartsWith(data, kPngSignature)) return ImageFormat::Png;
    if (StartsWith(data, kJpegSignature)) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

std::optional<Image> Decode(std::span<const std::uint8_t> data, std::string_view source,
                            const ImageLimits& limits) {
    switch (FormatOf(data)) {
        case ImageFormat::Png:
            return DecodePng(data, source, limits);
        case ImageFormat::Jpeg:
            return DecodeJpeg(data, source, limits);
        case ImageFormat::Unknown:
            break;
    }
    Refuse(source, "not a PNG or JPEG image (" + std::to_string(data.size()) + " bytes)");
    return std::nullopt;
}

}  // namespace ImageDecoder

}  // namespace engine

/*
 * Wraps zlib for whole byte arrays and chains it with Base64 and UTF-8 for texts, and also copies
 * streams in chunks. Compress and Decompress send their error messages through Fail, which logs
 * and yields the empty result; the text variants pass an empty result on without logging again.
 */
#include "framework/util/bytes/CompressUtil.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <istream>
#include <ostream>

#include "framework/core/LogUtil.h"
#include "framework/util/bytes/Base64Util.h"
#include "framework/util/bytes/CodecText.h"

namespace ZendricCore {

namespace {

// Returning nullopt_t lets `return Fail(...)` serve functions with different optional types.
std::nullopt_t Fail(const char* op, const std::string& why) {
    LogUtil::LogError(std::string("[CompressUtil]") + op + " Fail: " + why);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> CompressUtil::Compress(std::span<const uint8_t> bytes, int level) {
    if (level < Z_DEFAULT_COMPRESSION || level > Z_BEST_COMPRESSION) {
        return Fail("Compress", "level " + std::to_string(level) + " is outside -1..9");
    }
    // Half the unsigned range leaves room for what compressBound adds, even where zlib's uLong has
    // 32 bits.
    if (bytes.size() > static_cast<size_t>(UINT_MAX / 2)) return Fail("Compress", "the input is too long");
    // `size` goes in as the room available and comes back as the bytes written, hence the resize
    // after the call.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    const int rc = compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), level);
    if (rc != Z_OK) return Fail("Compress", zError(rc));
    out.resize(size);
    return out;
}

std::optional<std::vector<uint8_t>> CompressUtil::Decompress(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    if (bytes.size() > static_cast<size_t>(UINT_MAX)) return Fail("Decompress", "the input is too long");
    // The zeroed structure makes zlib use its own default allocators.
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return Fail("Decompress", zs.msg ? zs.msg : "inflateInit");
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::vector<uint8_t> out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        // Tested before each growth, so a small input cannot expand without limit. Leaving the
        // loop here must release the inflate state, as the normal path does further down.
        if (out.size() >= kMaxInflatedSize) {
            inflateEnd(&zs);
            return Fail("Decompress",
                        "the data inflates past " + std::to_string(kMaxInflatedSize) + " bytes");
        }
        const size_t have = out.size();
        // Each round adds four times the input, at least 4096 bytes, and never more than the limit
        // still allows: 500 input bytes give steps of 4096, 10,000 give 40,000.
        const size_t grow = std::min(std::max<size_t>(bytes.size() * 4, 4096), kMaxInflatedSize - have);
        out.resize(have + grow);
        // Set again in each round because the resize may have moved the storage.
        zs.next_out = out.data() + have;
        zs.avail_out = static_cast<uInt>(grow);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Drops the unused tail, so out.size() is the true inflated length when the next round or
        // the caller reads it.
        out.resize(have + (grow - zs.avail_out));
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // the stream stops before its end
        if (rc == Z_BUF_ERROR) rc = Z_OK;                  // more room needed
    }
    std::string why;
    if (zs.msg) {
        why = zs.msg;
    } else if (rc == Z_BUF_ERROR) {
        why = "the stream is truncated";
    } else {
        why = zError(rc);
    }
    const uInt left = zs.avail_in;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return Fail("Decompress", why);
    // Bytes after a complete stream fail the call, although everything before them inflated
    // correctly.
    if (left != 0) return Fail("Decompress", std::to_string(left) + " bytes follow the end of the stream");
    return out;
}

bool CompressUtil::CopyStream(std::istream& source, std::ostream& target) {
    std::vector<char> chunk(kCopyChunk);
    while (source) {
        source.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and sets the fail bit, yet its bytes still count:
        // 25,000 bytes arrive as 10,000, 10,000 and 5,000.
        const std::streamsize got = source.gcount();
        if (got > 0 && !target.write(chunk.data(), got)) break;
    }
    target.flush();
    // End of file and the short read are the normal way out, so only `bad` counts against the
    // source.
    return !source.bad() && static_cast<bool>(target);
}

std::string CompressUtil::BytesToText(std::span<const uint8_t> bytes) {
    return CodecText::DecodeUtf8(bytes);
}

std::optional<std::string> CompressUtil::CompressToBase64(std::string_view text, int level) {
    std::optional<std::vector<uint8_t>> z = Compress(CodecText::AsBytes(text), level);
    if (!z) return std::nullopt;
    return Base64Util::Encode(*z);
}

std::optional<std::string> CompressUtil::DecompressBase64(std::string_view text) {
    std::optional<std::vector<uint8_t>> z = Base64Util::Decode(text);
    if (!z) return std::nullopt;
    std::optional<std::vector<uint8_t>> plain = Decompress(*z);
    if (!plain) return std::nullopt;
    // Inflated bytes that are not valid UTF-8 do not fail the call; they come out as replacement
    // characters.
    return CodecText::DecodeUtf8(*plain);
}

}  // namespace ZendricCore

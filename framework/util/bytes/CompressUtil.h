#pragma once
// zlib streams (RFC 1950: header, deflate data, Adler-32) for byte arrays and
// Base64 texts; the server hands the game settings over as Base64 of a zlib
// stream. Failures (a level outside -1..9, a stream that does not inflate or
// inflates past kMaxInflatedSize, bad Base64) are logged under
// "[CompressUtil]" and give nothing.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore {

class CompressUtil {
public:
    CompressUtil() = delete;

    static constexpr size_t kMaxInflatedSize = size_t{64} << 20;
    static constexpr size_t kCopyChunk = 10000;

    // A zlib stream of the bytes at the deflate level (0-9, or -1 for zlib's default).
    static std::optional<std::vector<uint8_t>> Compress(std::span<const uint8_t> bytes, int level);
    // The inflated bytes of one whole zlib stream; nothing for no input.
    static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> bytes);
    // Copies in chunks of 10,000 bytes until the source is exhausted, then
    // flushes the target; false when the target fails or the source breaks.
    static bool CopyStream(std::istream& source, std::ostream& target);
    // The bytes as UTF-8 text.
    static std::string BytesToText(std::span<const uint8_t> bytes);
    // UTF-8 bytes, Compress, standard Base64.
    static std::optional<std::string> CompressToBase64(std::string_view text, int level);
    // Base64 decoding, Decompress, UTF-8 text.
    static std::optional<std::string> DecompressBase64(std::string_view text);
};

}  // namespace ZendricCore

#pragma once
// The LZ4 block codec (block format only: no frame header, no checksum).
//
// Decode and Encode work in one shared output buffer of 1 MiB, created at first
// use and reused by every call, so decoding a server frame allocates nothing
// for the decompressed bytes; the result stays valid until the next Decode or
// Encode on the same thread. The buffer is per thread (in practice only the
// main thread decodes frames), so no lock is needed. The size-carrying
// variants use a second buffer that grows to what the library asks for.
//
// Every compression uses level 3 (the first high-compression level).
// Decompression uses the bounds-checked library call and succeeds only when
// the block fills exactly the stated length. Results are reported by the
// returned count (0 or less on failure, with `out` empty); nothing is logged
// here, the callers log in their own terms.

#include <cstdint>
#include <span>

namespace ZendricCore {

class Lz4Util {
public:
    Lz4Util() = delete;

    static constexpr int kBufferSize = 1 << 20;  // the shared buffer: the largest decompressed frame
    static constexpr int kLevel = 3;
    static constexpr int kMaxSizedLength = 64 << 20;  // the largest source of the size-carrying variants

    // Decompresses the block that starts at offset + headerSize and runs to the
    // end of `source` into the shared buffer; `length` is the decompressed
    // length. Returns `length`, or 0 for a length of 0 or less, or a negative
    // value when the length exceeds the buffer, the offsets lie outside the
    // source, the block is malformed or does not decompress to exactly `length`.
    static int Decode(std::span<const uint8_t> source, int offset, int headerSize, int length,
                      std::span<const uint8_t>& out);
    // Compresses the first `length` bytes into the shared buffer as one block;
    // the compressed byte count, or 0 when the length is outside the source or
    // the block would not fit the buffer.
    static int Encode(std::span<const uint8_t> source, int length, std::span<const uint8_t>& out);

    // The whole source as one block followed by the source length as a 4-byte
    // little-endian footer, in the second buffer; the byte count of block and
    // footer, or 0 when the source is longer than kMaxSizedLength.
    static int EncodeWithSize(std::span<const uint8_t> source, std::span<const uint8_t>& out);
    // The counterpart of EncodeWithSize: the decompressed byte count, or a
    // negative value for a malformed input.
    static int DecodeWithSize(std::span<const uint8_t> source, std::span<const uint8_t>& out);

    // The shared buffer of this thread (tests check that decodes write there).
    static const uint8_t* SharedBuffer();
};

}  // namespace ZendricCore

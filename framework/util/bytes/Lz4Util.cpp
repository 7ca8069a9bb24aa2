/*
 * Compresses and decompresses LZ4 blocks into two per-thread buffers, one of fixed size for Decode
 * and Encode and one that grows for the size-carrying pair. Callers receive a span into such a
 * buffer, not a copy, so the next call using the same buffer overwrites it. Since that span may
 * come back as the next source, library calls run inside WithSeparateSource, which copies an
 * overlapping source first.
 */
#include "framework/util/bytes/Lz4Util.h"

#include <lz4.h>
#include <lz4hc.h>

#include <memory>
#include <vector>

namespace ZendricCore {

namespace {

uint8_t* Shared() {
    thread_local std::unique_ptr<uint8_t[]> buffer(new uint8_t[Lz4Util::kBufferSize]);
    return buffer.get();
}

// Growing this vector can move its storage, so spans from earlier size-carrying calls on the
// thread may then dangle.
std::vector<uint8_t>& Second() {
    thread_local std::vector<uint8_t> buffer;
    return buffer;
}

bool Overlaps(std::span<const uint8_t> s, const uint8_t* begin, size_t size) {
    if (s.empty() || size == 0) return false;
    const auto lo = reinterpret_cast<uintptr_t>(begin);
    const auto p = reinterpret_cast<uintptr_t>(s.data());
    // Both ranges are half-open, so a source that begins exactly where the buffer ends does not
    // overlap.
    return p < lo + size && lo < p + s.size();
}

// Runs `fn` on the source, or on a copy of it when it lies in the buffer about
// to be written (the output of an earlier call handed straight back).
template <typename Fn>
int WithSeparateSource(std::span<const uint8_t> source, const uint8_t* buffer, size_t size, Fn fn) {
    // The copy must be finished before `fn` runs, because `fn` may resize the buffer the source
    // points into. Code inside `fn` therefore has to use its own argument, not the outer `source`.
    if (!Overlaps(source, buffer, size)) return fn(source);
    std::vector<uint8_t> copy(source.begin(), source.end());
    return fn(std::span<const uint8_t>(copy));
}

uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace

const uint8_t* Lz4Util::SharedBuffer() {
    return Shared();
}

int Lz4Util::Decode(std::span<const uint8_t> source, int offset, int headerSize, int length,
                    std::span<const uint8_t>& out) {
    out = {};
    if (length <= 0) return 0;
    if (length > kBufferSize) return -1;
    if (offset < 0 || headerSize < 0) return -1;
    // Adding as size_t avoids the overflow that two large int values could cause.
    const size_t start = static_cast<size_t>(offset) + static_cast<size_t>(headerSize);
    if (start >= source.size() || source.size() - start > static_cast<size_t>(INT32_MAX)) return -1;
    uint8_t* dst = Shared();
    const int n = WithSeparateSource(source, dst, kBufferSize, [&](std::span<const uint8_t> src) {
        // The whole source is copied when it overlaps, so `start` is valid for `src` in either
        // case. Passing `length` as the capacity makes a block that would inflate further fail.
        return LZ4_decompress_safe(reinterpret_cast<const char*>(src.data() + start),
                                   reinterpret_cast<char*>(dst), static_cast<int>(src.size() - start),
                                   length);
    });
    // A block that ends early gives a smaller positive count, which is turned into -1; negative
    // library codes pass through.
    if (n != length) return n < 0 ? n : -1;
    out = {dst, static_cast<size_t>(n)};
    return n;
}

int Lz4Util::Encode(std::span<const uint8_t> source, int length, std::span<const uint8_t>& out) {
    out = {};
    if (length < 0 || static_cast<size_t>(length) > source.size()) return 0;
    uint8_t* dst = Shared();
    const int n = WithSeparateSource(
        source.first(static_cast<size_t>(length)), dst, kBufferSize, [&](std::span<const uint8_t> src) {
            return LZ4_compress_HC(reinterpret_cast<const char*>(src.data()), reinterpret_cast<char*>(dst),
                                   static_cast<int>(src.size()), kBufferSize, kLevel);
        });
    if (n <= 0) return 0;
    out = {dst, static_cast<size_t>(n)};
    return n;
}

int Lz4Util::EncodeWithSize(std::span<const uint8_t> source, std::span<const uint8_t>& out) {
    out = {};
    if (source.size() > static_cast<size_t>(kMaxSizedLength)) return 0;
    std::vector<uint8_t>& buf = Second();
    const auto length = static_cast<int>(source.size());
    const int bound = LZ4_compressBound(length);
    const int n = WithSeparateSource(source, buf.data(), buf.size(), [&](std::span<const uint8_t> src) {
        // The 4 extra bytes hold the footer. They are not part of the capacity given to the
        // library, so the block can never take their place.
        if (buf.size() < static_cast<size_t>(bound) + 4) buf.resize(static_cast<size_t>(bound) + 4);
        return LZ4_compress_HC(reinterpret_cast<const char*>(src.data()), reinterpret_cast<char*>(buf.data()),
                               length, bound, kLevel);
    });
    if (n <= 0) return 0;
    const auto size = static_cast<uint32_t>(length);
    // Lowest byte first: a length of 300 is appended as 2C 01 00 00.
    for (int k = 0; k < 4; ++k) buf[static_cast<size_t>(n + k)] = static_cast<uint8_t>(size >> (8 * k));
    out = {buf.data(), static_cast<size_t>(n) + 4};
    return n + 4;
}

int Lz4Util::DecodeWithSize(std::span<const uint8_t> source, std::span<const uint8_t>& out) {
    out = {};
    // The smallest valid input is one block byte and the 4-byte footer.
    if (source.size() < 5 || source.size() - 4 > static_cast<size_t>(INT32_MAX)) return -1;
    const uint32_t size = ReadLe32(source.data() + source.size() - 4);
    // The footer is checked before it sizes the buffer, so a damaged one cannot demand more than
    // 64 MiB.
    if (size > static_cast<uint32_t>(kMaxSizedLength)) return -1;
    const auto length = static_cast<int>(size);
    std::vector<uint8_t>& buf = Second();
    const int n = WithSeparateSource(source, buf.data(), buf.size(), [&](std::span<const uint8_t> src) {
        if (buf.size() < size) buf.resize(size);
        // Handled without the library, since the buffer may still be empty here and have no
        // storage to point to.
        if (length == 0) {
            // An empty source compresses to the one token byte 0.
            return src.size() == 5 && src[0] == 0 ? 0 : -1;
        }
        return LZ4_decompress_safe(reinterpret_cast<const char*>(src.data()),
                                   reinterpret_cast<char*>(buf.data()), static_cast<int>(src.size() - 4),
                                   length);
    });
    if (n != length) return n < 0 ? n : -1;
    out = {buf.data(), static_cast<size_t>(n)};
    return n;
}

}  // namespace ZendricCore

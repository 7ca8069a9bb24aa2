/*
 * Joins byte arrays, passes text conversions on to CodecText and puts integers into big-endian
 * order. The order is settled in two ways: HostToNetwork relies on the byte order known at compile
 * time, while ReverseIfLittleEndian and ToNetworkOrder ask NetConst at run time.
 */
#include "framework/util/bytes/ByteUtil.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "framework/core/NetConst.h"
#include "framework/util/bytes/CodecText.h"

namespace ZendricCore {

std::vector<uint8_t> ByteUtil::Concat(std::span<const uint8_t> first, std::span<const uint8_t> second) {
    return Concat(first, second, second.size());
}

std::vector<uint8_t> ByteUtil::Concat(std::span<const uint8_t> first, std::span<const uint8_t> second,
                                      size_t count) {
    // Clamping keeps the end iterator below inside `second` when `count` is too large.
    const size_t n = std::min(count, second.size());
    std::vector<uint8_t> out;
    out.reserve(first.size() + n);
    out.insert(out.end(), first.begin(), first.end());
    out.insert(out.end(), second.begin(), second.begin() + static_cast<std::ptrdiff_t>(n));
    return out;
}

std::vector<uint8_t> ByteUtil::GetBytes(std::string_view text) {
    return CodecText::ToBytes(text);
}

std::string ByteUtil::GetString(std::span<const uint8_t> bytes) {
    return CodecText::DecodeUtf8(bytes);
}

namespace {

template <typename T>
T SwapBytes(T value) {
    using U = std::make_unsigned_t<T>;
    // The work is done unsigned because shifting a negative value right would bring in copies of
    // its sign bit.
    U u = static_cast<U>(value);
    U out = 0;
    for (size_t i = 0; i < sizeof(U); ++i) {
        // The lowest byte of `u` leaves first and so ends up highest in `out`: 0x1234 gives 0x34,
        // then 0x3412.
        out = static_cast<U>((out << 8) | (u & 0xFF));
        u = static_cast<U>(u >> 8);
    }
    return static_cast<T>(out);
}

template <typename T>
T HostToBig(T value) {
    if constexpr (std::endian::native == std::endian::little) return SwapBytes(value);
    return value;
}

}  // namespace

int16_t ByteOrderUtil::HostToNetwork(int16_t value) {
    return HostToBig(value);
}
int32_t ByteOrderUtil::HostToNetwork(int32_t value) {
    return HostToBig(value);
}
int64_t ByteOrderUtil::HostToNetwork(int64_t value) {
    return HostToBig(value);
}

void ByteOrderUtil::ReverseIfLittleEndian(std::span<uint8_t> bytes) {
    if (NetConst::IsLittleEndian()) std::reverse(bytes.begin(), bytes.end());
}

uint32_t ByteOrderUtil::ToNetworkOrder(uint32_t value) {
    uint8_t bytes[4];
    // memcpy exposes the bytes as they lie in memory. With the flag set on a little-endian host,
    // 0x01020304 lies as 04 03 02 01, is reversed, and reads back as 0x04030201.
    std::memcpy(bytes, &value, sizeof bytes);
    ReverseIfLittleEndian(bytes);
    uint32_t out = 0;
    std::memcpy(&out, bytes, sizeof out);
    return out;
}

std::vector<uint8_t> Utf8Encoding::GetPreamble() const {
    if (!emitsByteOrderMark_) return {};
    return {0xEF, 0xBB, 0xBF};
}

}  // namespace ZendricCore

#pragma once
// Byte-array helpers: joining arrays, UTF-8 texts and bytes, network byte
// order; and the shared UTF-8 encoding objects.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore {

class ByteUtil {
public:
    ByteUtil() = delete;

    // A new array holding both.
    static std::vector<uint8_t> Concat(std::span<const uint8_t> first, std::span<const uint8_t> second);
    // A new array holding the first and the first `count` bytes of the second
    // (all of the second when it is shorter).
    static std::vector<uint8_t> Concat(std::span<const uint8_t> first, std::span<const uint8_t> second,
                                       size_t count);
    // The text's UTF-8 bytes.
    static std::vector<uint8_t> GetBytes(std::string_view text);
    // The bytes as UTF-8 text; ill-formed sequences become U+FFFD.
    static std::string GetString(std::span<const uint8_t> bytes);
};

class ByteOrderUtil {
public:
    ByteOrderUtil() = delete;

    // The value with its bytes in network order (big-endian) on this host.
    static int16_t HostToNetwork(int16_t value);
    static int32_t HostToNetwork(int32_t value);
    static int64_t HostToNetwork(int64_t value);
    // Reverses the bytes in place when the network settings' byte-order flag
    // says the host is little-endian.
    static void ReverseIfLittleEndian(std::span<uint8_t> bytes);
    // The value's bytes, reversed as ReverseIfLittleEndian does, read back as a value.
    static uint32_t ToNetworkOrder(uint32_t value);
};

// A UTF-8 encoding: texts are UTF-8 already, so both directions are checks and
// copies; the two kinds differ only in the byte-order mark they announce.
class Utf8Encoding {
public:
    constexpr explicit Utf8Encoding(bool emitsByteOrderMark) : emitsByteOrderMark_(emitsByteOrderMark) {}

    bool EmitsByteOrderMark() const { return emitsByteOrderMark_; }
    // EF BB BF for the standard encoding, nothing for the one without a mark.
    std::vector<uint8_t> GetPreamble() const;
    std::vector<uint8_t> GetBytes(std::string_view text) const { return ByteUtil::GetBytes(text); }
    std::string GetString(std::span<const uint8_t> bytes) const { return ByteUtil::GetString(bytes); }

private:
    bool emitsByteOrderMark_;
};

struct EncodingConst {
    static constexpr Utf8Encoding Utf8{true};
    static constexpr Utf8Encoding Utf8NoBom{false};
};

}  // namespace ZendricCore

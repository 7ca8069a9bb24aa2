#pragma once
// ByteBuffer: an in-memory byte stream with typed reads and writes. One
// position serves reading and writing. Numbers are stored little-endian (the
// byte order of every supported device), floats as IEEE 754, booleans as one
// byte (only 1 reads as true), texts as a 16-bit length and their UTF-8 bytes.
//
// A buffer made empty grows on demand; a buffer made over given bytes has
// their fixed size, and a write past its end raises std::out_of_range before
// anything is written. A read past the end consumes what remains and reads the
// missing bytes as 0.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore {

class ByteBuffer {
public:
    static constexpr size_t MaxStringBytes = 65535;

    // Empty and growable.
    ByteBuffer() = default;
    // Over the bytes, fixed to their size, reading from the first byte.
    explicit ByteBuffer(std::vector<uint8_t> bytes);
    explicit ByteBuffer(std::span<const uint8_t> bytes)
        : ByteBuffer(std::vector<uint8_t>(bytes.begin(), bytes.end())) {}

    size_t Length() const { return data_.size(); }
    size_t Capacity() const { return growable_ ? data_.capacity() : data_.size(); }
    bool CanGrow() const { return growable_; }
    size_t Position() const { return position_; }
    // Any position is allowed; a write beyond the end fills the gap with zeros.
    void SetPosition(size_t position) { position_ = position; }
    std::span<const uint8_t> Data() const { return data_; }
    std::vector<uint8_t> ToArray() const { return data_; }

    // Writes the bytes at the position and moves past them.
    void Write(std::span<const uint8_t> bytes);
    // Reads up to bytes.size() bytes; the rest of `bytes` is set to 0.
    // Returns how many were there.
    size_t Read(std::span<uint8_t> bytes);

    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt64(int64_t v);
    void WriteUInt64(uint64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBool(bool v);
    // A 16-bit length and the text's bytes; a text of more than 65,535 bytes
    // raises std::length_error("String out of range") and writes nothing.
    void WriteString(std::string_view text);
    // Both arrays, one after the other.
    void WriteBytes(std::span<const uint8_t> first, std::span<const uint8_t> second);

    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    float ReadFloat();
    double ReadDouble();
    bool ReadBool();
    // The 16-bit length n and n bytes as UTF-8 (ill-formed bytes become
    // U+FFFD); bytes missing at the end read as NUL characters.
    std::string ReadString();

private:
    template <typename U>
    void WriteLittle(U v);
    template <typename U>
    U ReadLittle();

    std::vector<uint8_t> data_;
    size_t position_ = 0;
    bool growable_ = true;
};

}  // namespace ZendricCore

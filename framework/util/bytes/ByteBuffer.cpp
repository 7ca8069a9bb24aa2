/*
 * Each typed write or read is turned into a small byte array and goes through Write or Read, so
 * the range checks, the growth and the moves of position_ happen in those two methods. Both share
 * position_, so reading back what was just written needs a SetPosition first. WriteString and
 * WriteBytes consist of two writes each, and therefore test a fixed buffer's room for the whole
 * before the first one.
 */
#include "framework/util/bytes/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "framework/util/bytes/CodecText.h"

namespace ZendricCore {

ByteBuffer::ByteBuffer(std::vector<uint8_t> bytes) : data_(std::move(bytes)), growable_(false) {}

void ByteBuffer::Write(std::span<const uint8_t> bytes) {
    // An empty write returns before any check: it neither grows the buffer nor throws, even when
    // the position lies past the end of a fixed one.
    if (bytes.empty()) return;
    const size_t end = position_ + bytes.size();
    // Unsigned addition wraps around, and a wrapped `end` would look small enough to pass the size
    // test below.
    if (end < position_) throw std::out_of_range("[ByteBuffer]Write past the largest position");
    if (end > data_.size()) {
        if (!growable_) throw std::out_of_range("[ByteBuffer]Memory stream is not expandable");
        // The zeros also fill a gap left by SetPosition: with 2 bytes held and position 5, writing
        // 3 bytes gives 8, of which bytes 2 to 4 are 0.
        data_.resize(end, 0);
    }
    std::memcpy(data_.data() + position_, bytes.data(), bytes.size());
    position_ = end;
}

size_t ByteBuffer::Read(std::span<uint8_t> bytes) {
    // The comparison comes first because the unsigned subtraction would wrap for a position past
    // the end.
    const size_t available = position_ < data_.size() ? std::min(bytes.size(), data_.size() - position_) : 0;
    if (available > 0) std::memcpy(bytes.data(), data_.data() + position_, available);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(available), bytes.end(), uint8_t{0});
    position_ += available;
    return available;
}

template <typename U>
void ByteBuffer::WriteLittle(U v) {
    uint8_t bytes[sizeof(U)];
    // Shifting the value fixes the byte order whatever the host's: 0x1234 is stored as 34 12.
    for (size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    Write(bytes);
}

template <typename U>
U ByteBuffer::ReadLittle() {
    uint8_t bytes[sizeof(U)];
    // The returned count is ignored: Read has zeroed the missing bytes, so a lone last byte 34
    // reads as the 16-bit value 0x0034.
    Read(bytes);
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>(v | (static_cast<U>(bytes[i]) << (8 * i)));
    return v;
}

void ByteBuffer::WriteInt16(int16_t v) {
    WriteLittle(static_cast<uint16_t>(v));
}
void ByteBuffer::WriteUInt16(uint16_t v) {
    WriteLittle(v);
}
void ByteBuffer::WriteInt32(int32_t v) {
    WriteLittle(static_cast<uint32_t>(v));
}
void ByteBuffer::WriteUInt32(uint32_t v) {
    WriteLittle(v);
}
void ByteBuffer::WriteInt64(int64_t v) {
    WriteLittle(static_cast<uint64_t>(v));
}
void ByteBuffer::WriteUInt64(uint64_t v) {
    WriteLittle(v);
}
void ByteBuffer::WriteFloat(float v) {
    WriteLittle(std::bit_cast<uint32_t>(v));
}
void ByteBuffer::WriteDouble(double v) {
    WriteLittle(std::bit_cast<uint64_t>(v));
}
void ByteBuffer::WriteBool(bool v) {
    const uint8_t b = v ? 1 : 0;
    Write(std::span<const uint8_t>(&b, 1));
}

void ByteBuffer::WriteString(std::string_view text) {
    if (text.size() > MaxStringBytes) throw std::length_error("String out of range");
    // The 2 stands for the length prefix. Without this test a fixed buffer could take the prefix
    // and then refuse the text, leaving half a record.
    const size_t end = position_ + 2 + text.size();
    if (!growable_ && end > data_.size())
        throw std::out_of_range("[ByteBuffer]Memory stream is not expandable");
    WriteUInt16(static_cast<uint16_t>(text.size()));
    Write(CodecText::AsBytes(text));
}

void ByteBuffer::WriteBytes(std::span<const uint8_t> first, std::span<const uint8_t> second) {
    if (!growable_ && position_ + first.size() + second.size() > data_.size()) {
        throw std::out_of_range("[ByteBuffer]Memory stream is not expandable");
    }
    Write(first);
    Write(second);
}

int16_t ByteBuffer::ReadInt16() {
    return static_cast<int16_t>(ReadLittle<uint16_t>());
}
uint16_t ByteBuffer::ReadUInt16() {
    return ReadLittle<uint16_t>();
}
int32_t ByteBuffer::ReadInt32() {
    return static_cast<int32_t>(ReadLittle<uint32_t>());
}
uint32_t ByteBuffer::ReadUInt32() {
    return ReadLittle<uint32_t>();
}
int64_t ByteBuffer::ReadInt64() {
    return static_cast<int64_t>(ReadLittle<uint64_t>());
}
uint64_t ByteBuffer::ReadUInt64() {
    return ReadLittle<uint64_t>();
}
float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(ReadLittle<uint32_t>());
}
double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(ReadLittle<uint64_t>());
}
bool ByteBuffer::ReadBool() {
    uint8_t b = 0;
    Read(std::span<uint8_t>(&b, 1));
    return b == 1;
}

std::string ByteBuffer::ReadString() {
    // The prefix limits the allocation to 65,535 bytes, however little data really follows.
    const uint16_t n = ReadUInt16();
    std::vector<uint8_t> bytes(n);
    Read(bytes);
    return CodecText::DecodeUtf8(bytes);
}

}  // namespace ZendricCore

/*
 * Stores bits in 64-bit words, with bit i in word i / 64 at position i % 64. The whole-word tests
 * in AllSet and AllClear rely on the unused high bits of the last word staying 0.
 */
#include "framework/util/containers/BitGrid.h"

#include <cstddef>
#include <cstdint>

namespace ZendricCore {

BitGrid::BitGrid(int32_t length, bool initial) : length_(length < 0 ? 0 : length) {
    // Rounds up to whole words: 70 bits take (70 + 63) / 64 = 2.
    words_.assign((static_cast<size_t>(length_) + 63) / 64, initial ? ~uint64_t{0} : 0);
    // For 70 bits the last word keeps 70 % 64 = 6 bits, the mask 0x3F.
    if (initial && length_ % 64 != 0) words_.back() = (uint64_t{1} << (length_ % 64)) - 1;
}

bool BitGrid::Get(int32_t index) const {
    if (index < 0 || index >= length_) return false;
    return (words_[static_cast<size_t>(index) / 64] >> (index % 64)) & 1u;
}

void BitGrid::Set(int32_t index, bool value) {
    if (index < 0 || index >= length_) return;
    const uint64_t bit = uint64_t{1} << (index % 64);
    uint64_t& word = words_[static_cast<size_t>(index) / 64];
    word = value ? (word | bit) : (word & ~bit);
}

void BitGrid::SetLast(int32_t count, bool value) {
    if (count > length_) count = length_;
    // Length 70 and count 3 touch 69, 68 and 67; a zero or negative count touches nothing.
    for (int32_t i = length_ - 1; i >= length_ - count; --i) Set(i, value);
}

bool BitGrid::AllSet() const {
    const size_t full = static_cast<size_t>(length_) / 64;
    for (size_t i = 0; i < full; ++i) {
        if (words_[i] != ~uint64_t{0}) return false;
    }
    if (length_ % 64 != 0) {
        const uint64_t mask = (uint64_t{1} << (length_ % 64)) - 1;
        if (words_.back() != mask) return false;
    }
    return true;
}

bool BitGrid::AllClear() const {
    for (uint64_t w : words_) {
        if (w != 0) return false;
    }
    return true;
}

}  // namespace ZendricCore

#pragma once
// Flags in one 64-bit word.

#include <cstdint>

namespace ZendricCore {

struct LongBitFlags {
    int64_t Value = 0;

    LongBitFlags() = default;
    explicit LongBitFlags(int64_t value) : Value(value) {}

    int64_t Add(int64_t mask) { return Value |= mask; }
    // remove: clears the mask's bits; else sets them. Returns the new value.
    int64_t Change(bool remove, int64_t mask) { return remove ? (Value &= ~mask) : (Value |= mask); }
    bool HasAny(int64_t mask) const { return (Value & mask) != 0; }
};

}  // namespace ZendricCore

#pragma once
// A packed array of a fixed number of bits.

#include <cstdint>
#include <vector>

namespace ZendricCore {

// A packed array of a fixed number of bits. Indexes outside it are ignored.
class BitGrid {
public:
    BitGrid(int32_t length, bool initial);

    int32_t Length() const { return length_; }
    bool Get(int32_t index) const;
    void Set(int32_t index, bool value);
    // Sets the last count bits (from index length-1 downward); count is bounded by the length.
    void SetLast(int32_t count, bool value);
    bool AllSet() const;    // true when no bit is clear (also for length 0)
    bool AllClear() const;  // true when no bit is set

private:
    std::vector<uint64_t> words_;  // bits past the length stay clear
    int32_t length_;
};

}  // namespace ZendricCore

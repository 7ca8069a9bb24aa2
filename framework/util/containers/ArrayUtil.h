#pragma once
// Helpers over arrays of 32-bit integers.

#include <cstdint>
#include <vector>

namespace ZendricCore {

// Helpers over arrays of 32-bit integers.
class ArrayUtil {
public:
    // A new array: the old elements, then value.
    static std::vector<int32_t> Append(const std::vector<int32_t>& array, int32_t value);
    // A new array without the first element equal to value.
    static std::vector<int32_t> Remove(const std::vector<int32_t>& array, int32_t value);
    // Writes value at index when the index is inside the array.
    static void SetAt(std::vector<int32_t>& array, int32_t index, int32_t value);
    // The first index holding value, or -1.
    static int32_t IndexOf(const std::vector<int32_t>& array, int32_t value);
    // Whether the element at index equals value (false outside the array).
    static bool ValueAtEquals(const std::vector<int32_t>& array, int32_t index, int32_t value);
};

}  // namespace ZendricCore

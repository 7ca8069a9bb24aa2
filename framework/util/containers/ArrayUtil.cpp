/*
 * Searches and edits integer arrays: Append and Remove leave their input alone and return a copy,
 * while SetAt writes in place.
 */
#include "framework/util/containers/ArrayUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZendricCore {

std::vector<int32_t> ArrayUtil::Append(const std::vector<int32_t>& array, int32_t value) {
    std::vector<int32_t> out;
    // Reserving the final size first means the copy and the added element share one allocation.
    out.reserve(array.size() + 1);
    out.assign(array.begin(), array.end());
    out.push_back(value);
    return out;
}

std::vector<int32_t> ArrayUtil::Remove(const std::vector<int32_t>& array, int32_t value) {
    std::vector<int32_t> out(array);
    // Later duplicates stay: removing 2 from {1, 2, 3, 2} gives {1, 3, 2}. A missing value gives
    // an unchanged copy.
    if (auto it = std::find(out.begin(), out.end(), value); it != out.end()) out.erase(it);
    return out;
}

void ArrayUtil::SetAt(std::vector<int32_t>& array, int32_t index, int32_t value) {
    if (index >= 0 && static_cast<size_t>(index) < array.size()) array[static_cast<size_t>(index)] = value;
}

int32_t ArrayUtil::IndexOf(const std::vector<int32_t>& array, int32_t value) {
    for (size_t i = 0; i < array.size(); ++i) {
        if (array[i] == value) return static_cast<int32_t>(i);
    }
    return -1;
}

bool ArrayUtil::ValueAtEquals(const std::vector<int32_t>& array, int32_t index, int32_t value) {
    // The bounds tests come first, so the element is read only for a valid index.
    return index >= 0 && static_cast<size_t>(index) < array.size() && array[static_cast<size_t>(index)] == value;
}

}  // namespace ZendricCore

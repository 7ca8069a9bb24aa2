#pragma once
// Uniform picks from a list, drawing one int from the given source.
// RandomItem returns a random element, or T{} (0, null) for an empty list,
// without drawing. TakeRandomItem does the same and removes the element.

#include <vector>

#include "engine/runtime/Random.h"

namespace ProjectApp::ListRandomUtil {

template <typename T>
T RandomItem(engine::Random& random, const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

template <typename T>
T TakeRandomItem(engine::Random& random, std::vector<T>& list) {
    if (list.empty()) return T{};
    const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(list.size())));
    T item = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

}  // namespace ProjectApp::ListRandomUtil

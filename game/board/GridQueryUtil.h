#pragma once
// Small generic queries over a two-dimensional array of pointers, indexed
// [i][j] (std::array<std::array<T*, J>, I>); the board's Grid is one, indexed
// [x][y], so GetRow gives a board row and GetColumn a board column.
//
// A null item is an empty slot: ForEach and Filter skip it, SubGrid leaves it
// null. An action or predicate that reads false (an empty std::function, a
// null function pointer) is "none": ForEach then does nothing and Filter keeps
// every item. Every walk is i outer, j inner, which on the board is the
// column-major order of all whole-board scans. Nothing here allocates except
// the lists Filter and SubGrid return. Pure functions; any thread.

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace ProjectApp::GridQueryUtil {

template <typename T, std::size_t I, std::size_t J>
using Grid = std::array<std::array<T*, J>, I>;

namespace detail {
// Whether a callable is present: callables that can read as false (empty
// std::function, null function pointers) are checked, all others are
// present. A literal nullptr is handled by the callers.
template <typename F>
bool IsPresent(const F& f) {
    if constexpr (std::is_constructible_v<bool, const F&>) {
        return static_cast<bool>(f);
    } else {
        return true;
    }
}
}  // namespace detail

// Calls action(item) with every item that is not null, i outer and j inner.
template <typename T, std::size_t I, std::size_t J, typename Action>
void ForEach(const Grid<T, I, J>& grid, Action&& action) {
    if constexpr (!std::is_null_pointer_v<std::decay_t<Action>>) {
        if (!detail::IsPresent(action)) return;
        for (std::size_t i = 0; i < I; ++i) {
            for (std::size_t j = 0; j < J; ++j) {
                if (T* item = grid[i][j]) action(item);
            }
        }
    }
}

// The items ForEach visits for which the predicate holds, in that order.
template <typename T, std::size_t I, std::size_t J, typename Predicate>
std::vector<T*> Filter(const Grid<T, I, J>& grid, Predicate&& predicate) {
    std::vector<T*> items;
    if constexpr (std::is_null_pointer_v<std::decay_t<Predicate>>) {
        ForEach(grid, [&](T* item) { items.push_back(item); });
    } else {
        const bool keepAll = !detail::IsPresent(predicate);
        ForEach(grid, [&](T* item) {
            if (keepAll || predicate(item)) items.push_back(item);
        });
    }
    return items;
}

// Every item that is not null, i outer and j inner.
template <typename T, std::size_t I, std::size_t J>
std::vector<T*> Filter(const Grid<T, I, J>& grid) {
    return Filter(grid, [](T*) { return true; });
}

// A new width x height array: item [i - x][j - y] = grid[i][j] for every
// (i, j) of the window that lies inside the source; the rest stays null.
// A negative width or height gives an empty array.
template <typename T, std::size_t I, std::size_t J>
std::vector<std::vector<T*>> SubGrid(const Grid<T, I, J>& grid, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    std::vector<std::vector<T*>> sub(static_cast<std::size_t>(width),
                                     std::vector<T*>(static_cast<std::size_t>(height), nullptr));
    for (int i = 0; i < width; ++i) {
        const int si = x + i;
        if (si < 0 || si >= static_cast<int>(I)) continue;
        for (int j = 0; j < height; ++j) {
            const int sj = y + j;
            if (sj < 0 || sj >= static_cast<int>(J)) continue;
            sub[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                grid[static_cast<std::size_t>(si)][static_cast<std::size_t>(sj)];
        }
    }
    return sub;
}

// The items [0..I-1][j]; none when j is outside the second dimension.
template <typename T, std::size_t I, std::size_t J>
std::optional<std::array<T*, I>> GetRow(const Grid<T, I, J>& grid, int j) {
    if (j < 0 || j >= static_cast<int>(J)) return std::nullopt;
    std::array<T*, I> row{};
    for (std::size_t i = 0; i < I; ++i) row[i] = grid[i][static_cast<std::size_t>(j)];
    return row;
}

// The items [i][0..J-1]; none when i is outside the first dimension.
template <typename T, std::size_t I, std::size_t J>
std::optional<std::array<T*, J>> GetColumn(const Grid<T, I, J>& grid, int i) {
    if (i < 0 || i >= static_cast<int>(I)) return std::nullopt;
    return grid[static_cast<std::size_t>(i)];
}

// Whether 0 <= cell.x < I and 0 <= cell.y < J.
template <typename T, std::size_t I, std::size_t J, typename Cell>
bool IsInside(const Grid<T, I, J>&, const Cell& cell) {
    return cell.x >= 0 && cell.x < static_cast<int>(I) && cell.y >= 0 && cell.y < static_cast<int>(J);
}

}  // namespace ProjectApp::GridQueryUtil

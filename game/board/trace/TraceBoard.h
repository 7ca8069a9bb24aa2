#pragma once
// The whole board at one moment, as the trace and the replays write it: 25
// cells in column-major order (x outer, y inner, each 0..4), each empty or a
// block with its number and type. Its JSON is an array of exactly 25 entries,
// each null (empty) or the pair [number, type] with type 0 normal, 1 gold,
// 2 random chest, 3 almighty. Reading fails, naming the entry, on a board of
// another size, a negative number or an unknown type.

#include <array>
#include <cstdint>
#include <optional>

#include "framework/util/json/JsonRecord.h"
#include "game/board/trace/TraceCell.h"

namespace ProjectApp {

// The block types with the numbers the board gives them.
enum class TraceBlockType : int32_t { Normal = 0, Gold = 1, RandomChest = 2, Almighty = 3 };

struct TraceBlock {
    int number = 0;
    TraceBlockType type = TraceBlockType::Normal;
    friend bool operator==(const TraceBlock&, const TraceBlock&) = default;
};

struct TraceBoard {
    static constexpr int kSide = TraceCell::kBoardSide;
    static constexpr int kCellCount = kSide * kSide;

    // Index x * 5 + y: the column-major order of every whole-board scan.
    std::array<std::optional<TraceBlock>, kCellCount> cells{};

    // The cell must be on the board.
    std::optional<TraceBlock>& At(TraceCell cell) {
        return cells[static_cast<size_t>(cell.x * kSide + cell.y)];
    }
    const std::optional<TraceBlock>& At(TraceCell cell) const {
        return cells[static_cast<size_t>(cell.x * kSide + cell.y)];
    }
    friend bool operator==(const TraceBoard&, const TraceBoard&) = default;
};

}  // namespace ProjectApp

template <>
struct ZendricCore::JsonTraits<ProjectApp::TraceBlock> {
    static void Write(JsonSlot out, const ProjectApp::TraceBlock& block, JsonWriteContext& ctx);
    static bool Read(JsonView in, ProjectApp::TraceBlock& block, JsonReadContext& ctx);
};

template <>
struct ZendricCore::JsonTraits<ProjectApp::TraceBoard> {
    static void Write(JsonSlot out, const ProjectApp::TraceBoard& board, JsonWriteContext& ctx);
    static bool Read(JsonView in, ProjectApp::TraceBoard& board, JsonReadContext& ctx);
};

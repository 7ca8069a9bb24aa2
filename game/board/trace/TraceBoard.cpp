/*
 * Maps a block to a [number, type] pair and a board to an array with one entry per cell, null
 * where the cell is empty. Both readers check the shape before they index into it and fill locals
 * first, so the caller's value changes only on success. A failing inner read adds its index on the
 * way out: a type that is not a number in entry 7 is placed by index 1, then by index 7.
 */
#include "game/board/trace/TraceBoard.h"

#include <string>

namespace ZendricCore {

void JsonTraits<ProjectApp::TraceBlock>::Write(JsonSlot out, const ProjectApp::TraceBlock& block,
                                               JsonWriteContext&) {
    out.SetArray(2);
    out.Append().SetInt(block.number);
    out.Append().SetInt(static_cast<int64_t>(block.type));
}

bool JsonTraits<ProjectApp::TraceBlock>::Read(JsonView in, ProjectApp::TraceBlock& block,
                                              JsonReadContext& ctx) {
    if (!in.IsArray() || in.size() != 2) return ctx.Mismatch("null or a block [number, type]", in);
    int number = 0;
    int type = 0;
    if (!JsonTraits<int>::Read(in[0], number, ctx)) {
        ctx.AtIndex(0);
        return false;
    }
    if (!JsonTraits<int>::Read(in[1], type, ctx)) {
        ctx.AtIndex(1);
        return false;
    }
    if (number < 0) return ctx.Fail("block number " + std::to_string(number) + " is negative");
    // The range is tested on the plain int before the cast, so a value without an enumerator never
    // gets in. Normal and Almighty are the lowest and highest values; a type added after Almighty
    // must move the upper bound.
    if (type < static_cast<int>(ProjectApp::TraceBlockType::Normal) ||
        type > static_cast<int>(ProjectApp::TraceBlockType::Almighty)) {
        return ctx.Fail("block type " + std::to_string(type) +
                        " is unknown (0 normal, 1 gold, 2 random chest, 3 almighty)");
    }
    block.number = number;
    block.type = static_cast<ProjectApp::TraceBlockType>(type);
    return true;
}

void JsonTraits<ProjectApp::TraceBoard>::Write(JsonSlot out, const ProjectApp::TraceBoard& board,
                                               JsonWriteContext& ctx) {
    out.SetArray(board.cells.size());
    for (const auto& cell : board.cells) {
        JsonSlot entry = out.Append();
        if (cell) {
            JsonTraits<ProjectApp::TraceBlock>::Write(entry, *cell, ctx);
        } else {
            entry.SetNull();
        }
    }
}

bool JsonTraits<ProjectApp::TraceBoard>::Read(JsonView in, ProjectApp::TraceBoard& board,
                                              JsonReadContext& ctx) {
    if (!in.IsArray()) return ctx.Mismatch("a board of 25 cells", in);
    if (in.size() != board.cells.size()) {
        return ctx.Fail("a board has 25 cells, got " + std::to_string(in.size()));
    }
    ProjectApp::TraceBoard read;
    for (size_t i = 0; i < read.cells.size(); ++i) {
        // Cells start out empty, so null needs no write. Entry 7 is column 1, row 2, as 1 * 5 + 2
        // = 7.
        if (in[i].IsNull()) continue;
        ProjectApp::TraceBlock block;
        if (!JsonTraits<ProjectApp::TraceBlock>::Read(in[i], block, ctx)) {
            ctx.AtIndex(i);
            return false;
        }
        read.cells[i] = block;
    }
    board = read;
    return true;
}

}  // namespace ZendricCore

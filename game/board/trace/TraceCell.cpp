/*
 * Maps a cell to the JSON pair [x, y] and back, checking the shape, then each number, then the
 * board's bounds.
 */
#include "game/board/trace/TraceCell.h"

#include <string>

namespace ZendricCore {

void JsonTraits<ProjectApp::TraceCell>::Write(JsonSlot out, const ProjectApp::TraceCell& cell,
                                              JsonWriteContext&) {
    out.SetArray(2);
    out.Append().SetInt(cell.x);
    out.Append().SetInt(cell.y);
}

bool JsonTraits<ProjectApp::TraceCell>::Read(JsonView in, ProjectApp::TraceCell& cell, JsonReadContext& ctx) {
    if (!in.IsArray() || in.size() != 2) return ctx.Mismatch("a cell [x, y]", in);
    ProjectApp::TraceCell read;
    if (!JsonTraits<int>::Read(in[0], read.x, ctx)) {
        ctx.AtIndex(0);
        return false;
    }
    if (!JsonTraits<int>::Read(in[1], read.y, ctx)) {
        ctx.AtIndex(1);
        return false;
    }
    // Both coordinates are known by now, so the message can give the whole pair: [5, 0] fails
    // because x ends at 4. `cell` is still untouched.
    if (!read.IsOnBoard()) {
        return ctx.Fail("cell [" + std::to_string(read.x) + ", " + std::to_string(read.y) +
                        "] is off the 5 x 5 board");
    }
    cell = read;
    return true;
}

}  // namespace ZendricCore

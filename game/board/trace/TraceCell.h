#pragma once
// A cell of the 5 x 5 board as the trace and the replays write it: x the
// column from the left, y the row from the bottom, each 0..4. Its JSON is the
// pair [x, y]; reading a pair outside the board fails with the cell named, so
// a record never carries a cell the board does not have.

#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct TraceCell {
    static constexpr int kBoardSide = 5;

    int x = 0;
    int y = 0;

    bool IsOnBoard() const { return x >= 0 && x < kBoardSide && y >= 0 && y < kBoardSide; }
    friend bool operator==(const TraceCell&, const TraceCell&) = default;
};

}  // namespace ProjectApp

template <>
struct ZendricCore::JsonTraits<ProjectApp::TraceCell> {
    static void Write(JsonSlot out, const ProjectApp::TraceCell& cell, JsonWriteContext& ctx);
    static bool Read(JsonView in, ProjectApp::TraceCell& cell, JsonReadContext& ctx);
};

/*
 * Builds moves of each kind and maps them to and from JSON. Writing puts out the time, the kind's
 * name and then just the members that kind uses; reading checks them in the same order and builds
 * the result through the factories at the top. Both directions share the name tables, so a name
 * written for a known value reads back as that value.
 */
#include "game/board/trace/TimedMove.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace ProjectApp {

// Sets only the members a swap uses. The others keep their defaults, which operator== compares
// too, so two swaps with the same time and cells are equal.
TimedMove TimedMove::Swap(double at, TraceCell from, TraceCell to) {
    TimedMove move;
    move.at = at;
    move.kind = MoveKind::Swap;
    move.from = from;
    move.to = to;
    return move;
}

TimedMove TimedMove::UseProp(double at, TraceProp prop, TraceCell cell) {
    TimedMove move;
    move.at = at;
    move.kind = MoveKind::Prop;
    move.prop = prop;
    move.cell = cell;
    return move;
}

TimedMove TimedMove::Wait(double at) {
    TimedMove move;
    move.at = at;
    move.kind = MoveKind::Wait;
    return move;
}

}  // namespace ProjectApp

namespace ZendricCore {

namespace {

using ProjectApp::MoveKind;
using ProjectApp::TraceProp;

// Indexed by the enumerations' values.
constexpr std::array<std::string_view, 3> kMoveNames{"swap", "prop", "wait"};
constexpr std::array<std::string_view, 3> kPropNames{"decrease", "increase", "hammer"};

// The index found is also the enumeration's value: "hammer" in kPropNames gives 2. A name that is
// not in the table gives -1.
template <size_t N>
int IndexOfName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Reads a required member through its type's mapping, naming it on failure.
template <typename T>
bool ReadMember(JsonView in, std::string_view name, T& out, JsonReadContext& ctx) {
    const JsonView member = in.Find(name);
    bool ok = false;
    if (!member.exists()) {
        ok = ctx.Fail("missing");
    } else {
        ok = JsonTraits<T>::Read(member, out, ctx);
    }
    if (!ok) ctx.AtMember(name);
    return ok;
}

// A required text member that must be one of `names`; its index.
template <size_t N>
bool ReadName(JsonView in, std::string_view member, const std::array<std::string_view, N>& names,
              std::string_view what, int& index, JsonReadContext& ctx) {
    std::string text;
    if (!ReadMember(in, member, text, ctx)) return false;
    index = IndexOfName(names, text);
    if (index >= 0) return true;
    std::string known;
    for (size_t i = 0; i < N; ++i) known += (i == 0 ? "" : ", ") + std::string(names[i]);
    // ReadMember has already named the member in its own failures, so only an unknown name needs
    // AtMember here. For the move "jump" the reason reads: unknown move "jump" (swap, prop, wait).
    ctx.Fail("unknown " + std::string(what) + " \"" + text + "\" (" + known + ")");
    ctx.AtMember(member);
    return false;
}

// The name at an enumeration's value; a value no enumerator has (a cast from
// elsewhere) writes "unknown", which the reader refuses.
template <size_t N, typename E>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    // A negative value turns into a huge size_t, so the one comparison covers both ends.
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : std::string_view("unknown");
}

}  // namespace

void JsonTraits<ProjectApp::TimedMove>::Write(JsonSlot out, const ProjectApp::TimedMove& move,
                                              JsonWriteContext& ctx) {
    // 4 is the most members a kind writes: at, move, from, to for a swap, or at, move, prop, cell
    // for a prop.
    out.SetObject(4);
    out.Add("at").SetDouble(move.at);
    out.Add("move").SetString(NameOf(kMoveNames, move.kind));
    switch (move.kind) {
        case MoveKind::Swap:
            JsonTraits<ProjectApp::TraceCell>::Write(out.Add("from"), move.from, ctx);
            JsonTraits<ProjectApp::TraceCell>::Write(out.Add("to"), move.to, ctx);
            break;
        case MoveKind::Prop:
            out.Add("prop").SetString(NameOf(kPropNames, move.prop));
            JsonTraits<ProjectApp::TraceCell>::Write(out.Add("cell"), move.cell, ctx);
            break;
        case MoveKind::Wait:
            break;
    }
}

bool JsonTraits<ProjectApp::TimedMove>::Read(JsonView in, ProjectApp::TimedMove& move, JsonReadContext& ctx) {
    if (!in.IsObject()) return ctx.Mismatch("a move", in);
    double at = 0;
    if (!ReadMember(in, "at", at, ctx)) return false;
    // NaN needs the isfinite test, as NaN < 0 is false.
    if (!std::isfinite(at) || at < 0) {
        ctx.Fail("the time of a move is a finite number of seconds, 0 or more");
        ctx.AtMember("at");
        return false;
    }
    int kind = 0;
    if (!ReadName(in, "move", kMoveNames, "move", kind, ctx)) return false;

    // Built in a local, so `move` keeps its old value when a later member fails. A wait is already
    // complete at this point.
    ProjectApp::TimedMove read = ProjectApp::TimedMove::Wait(at);
    // ReadName accepted the name, so kind is 0..2 and the cast gives a real enumerator.
    switch (static_cast<MoveKind>(kind)) {
        case MoveKind::Swap: {
            ProjectApp::TraceCell from;
            ProjectApp::TraceCell to;
            if (!ReadMember(in, "from", from, ctx) || !ReadMember(in, "to", to, ctx)) return false;
            // The board's input only ever swaps a block with a neighbour.
            if (std::abs(from.x - to.x) + std::abs(from.y - to.y) != 1) {
                // [1,1] to [1,2] gives 0 + 1 = 1 and passes. [1,1] to [2,2] gives 2 and a cell
                // swapped with itself gives 0, so both are refused.
                return ctx.Fail("a swap moves a block to a neighbouring cell");
            }
            read = ProjectApp::TimedMove::Swap(at, from, to);
            break;
        }
        case MoveKind::Prop: {
            int prop = 0;
            ProjectApp::TraceCell cell;
            if (!ReadName(in, "prop", kPropNames, "prop", prop, ctx) || !ReadMember(in, "cell", cell, ctx)) {
                return false;
            }
            read = ProjectApp::TimedMove::UseProp(at, static_cast<TraceProp>(prop), cell);
            break;
        }
        case MoveKind::Wait:
            break;
    }
    move = read;
    return true;
}

}  // namespace ZendricCore

/*
 * Writes the origin of a trace's board as a word and reads it back.
 */
#include "game/board/trace/TraceEvent.h"

#include <string>

namespace ZendricCore {

void JsonTraits<ProjectApp::TraceOrigin>::Write(JsonSlot out, ProjectApp::TraceOrigin origin,
                                                JsonWriteContext&) {
    out.SetString(origin == ProjectApp::TraceOrigin::LoadedBoard ? "loaded" : "new");
}

bool JsonTraits<ProjectApp::TraceOrigin>::Read(JsonView in, ProjectApp::TraceOrigin& origin,
                                               JsonReadContext& ctx) {
    // GetString gives no value when the entry is not a text, which is reported as a mismatch; a
    // text other than the two words fails with that word quoted. In both cases `origin` keeps its
    // value.
    const auto text = in.GetString();
    if (!text) return ctx.Mismatch("\"new\" or \"loaded\"", in);
    if (*text == "new") {
        origin = ProjectApp::TraceOrigin::NewBoard;
    } else if (*text == "loaded") {
        origin = ProjectApp::TraceOrigin::LoadedBoard;
    } else {
        return ctx.Fail("unknown board origin \"" + std::string(*text) + "\" (new, loaded)");
    }
    return true;
}

}  // namespace ZendricCore

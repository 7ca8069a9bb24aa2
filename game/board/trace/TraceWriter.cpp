/*
 * Serializes an event only when a sink is set, since calling an empty std::function throws; the
 * stream sink captures its stream by reference.
 */
#include "game/board/trace/TraceWriter.h"

#include "game/board/trace/TraceJson.h"

namespace ProjectApp {

TraceWriter TraceWriter::ToStream(std::ostream& out) {
    return TraceWriter([&out](std::string_view line) { out << line << '\n'; });
}

void TraceWriter::Write(const TraceEvent& event) const {
    if (sink_) sink_(TraceJson::WriteLine(event));
}

}  // namespace ProjectApp

#pragma once
// Where a trace goes while it is being recorded: each event becomes one line
// (TraceJson::WriteLine) handed to a line sink, which gets the line without its
// "\n". ToStream writes the lines, each ended by "\n", to a stream the caller
// keeps alive for the writer's life. A writer made with no sink writes nothing.

#include <functional>
#include <ostream>
#include <string_view>
#include <utility>

#include "game/board/trace/TraceEvent.h"

namespace ProjectApp {

class TraceWriter {
public:
    using LineSink = std::function<void(std::string_view line)>;

    TraceWriter() = default;
    explicit TraceWriter(LineSink sink) : sink_(std::move(sink)) {}
    static TraceWriter ToStream(std::ostream& out);

    bool HasSink() const { return static_cast<bool>(sink_); }
    void Write(const TraceEvent& event) const;

private:
    LineSink sink_;
};

}  // namespace ProjectApp

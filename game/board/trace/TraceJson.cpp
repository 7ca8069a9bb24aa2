/*
 * Turns traces and replays into lines of JSON and back. Both readers hand ForEachLine a visitor
 * that parses one line, adds what it holds to the result and answers false at the first error,
 * which ends the walk. Before that it throws away what earlier lines gave, so a result with an
 * error carries no partial data. Event names and record types are matched by position: an index in
 * the TraceEvent variant is the same index in kEventNames.
 */
#include "game/board/trace/TraceJson.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "framework/util/json/JsonUtil.h"

namespace ProjectApp {

std::string TraceReadError::Text() const {
    return "line " + std::to_string(line) + ": " + reason;
}

namespace TraceJson {
namespace {

using ZendricCore::JsonReadContext;
using ZendricCore::JsonTraits;
using ZendricCore::JsonUtil;
using ZendricCore::JsonValue;
using ZendricCore::JsonView;

// The "event" text of each alternative of TraceEvent, in its order.
constexpr std::array<std::string_view, std::variant_size_v<TraceEvent>> kEventNames{
    "start", "move", "merge", "fall", "end", "reward", "revive"};

// Splits a text into its lines, numbered from 1, skipping blank ones; a "\r"
// before the "\n" is dropped. `visit` answers false to stop. Returns the
// number of the last line seen.
template <typename Visit>
int ForEachLine(std::string_view text, Visit&& visit) {
    // Blank lines are counted though not visited, so an error's number matches the line's place in
    // the text.
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (!visit(number, line)) break;
    }
    return number;
}

// Parses one line that must hold a JSON object.
std::optional<JsonValue> ParseObjectLine(std::string_view line, std::string& reason) {
    std::optional<JsonValue> node = JsonValue::Parse(line, &reason);
    if (!node) {
        reason = "not JSON: " + reason;
        return std::nullopt;
    }
    if (!node->IsObject()) {
        reason = std::string("expected an object, got ") + ZendricCore::JsonKindName(node->kind());
        return std::nullopt;
    }
    return node;
}

// A record of an event line: every member of its list is required, since a
// missing board or score would read back as a silent default.
template <typename T>
bool ReadRecord(JsonView node, T& out, std::string& reason) {
    // TimedMove has no JsonFields list and checks its members in its own Read, so this block is
    // compiled only for the record types.
    if constexpr (ZendricCore::JsonRecordType<T>) {
        // Once set, `missing` stops further lookups, so the message names the first absent member
        // in the order of the list.
        std::string_view missing;
        std::apply(
            [&](const auto&... field) {
                ((missing.empty() && !node.Find(field.name).exists() ? (void)(missing = field.name)
                                                                     : (void)0),
                 ...);
            },
            T::JsonFields);
        if (!missing.empty()) {
            reason = "$." + std::string(missing) + ": missing";
            return false;
        }
    }
    JsonReadContext ctx;
    if (!JsonTraits<T>::Read(node, out, ctx)) {
        reason = ctx.Message();
        return false;
    }
    return true;
}

// Tries the names in turn, each step a new instance of the template, until the matching index
// fixes the record type: "merge" fails at 0 and 1 and reads a TraceMergeStep at 2. A new
// alternative needs its name at the same place in kEventNames, where a name left out at the end
// would still compile, as an empty text.
template <size_t I = 0>
bool ReadEvent(std::string_view name, JsonView node, TraceEvent& event, std::string& reason) {
    if constexpr (I < std::variant_size_v<TraceEvent>) {
        if (name != kEventNames[I]) return ReadEvent<I + 1>(name, node, event, reason);
        std::variant_alternative_t<I, TraceEvent> record{};
        if (!ReadRecord(node, record, reason)) return false;
        event = std::move(record);
        return true;
    } else {
        // This list is written by hand and has to follow kEventNames.
        reason =
            "unknown event \"" + std::string(name) + "\" (start, move, merge, fall, end, reward, revive)";
        return false;
    }
}

}  // namespace

std::string WriteLine(const TraceEvent& event) {
    JsonValue line = JsonValue::Object();
    line.slot().Add("event").SetString(kEventNames[event.index()]);
    const JsonValue body = std::visit([](const auto& record) { return JsonUtil::ToJObject(record); }, event);
    // The members are added after "event", which keeps that name first on the line. A record must
    // not have a member called "event" itself.
    for (size_t i = 0; i < body.size(); ++i) line.slot().Add(body.KeyAt(i)).SetValue(body[i]);
    return line.Dump();
}

std::string WriteTrace(const std::vector<TraceEvent>& events) {
    std::string text;
    for (const TraceEvent& event : events) {
        text += WriteLine(event);
        text += '\n';
    }
    return text;
}

TraceReadResult ReadTrace(std::string_view text) {
    TraceReadResult result;
    ForEachLine(text, [&](int number, std::string_view line) {
        std::string reason;
        TraceEvent event;
        const std::optional<JsonValue> node = ParseObjectLine(line, reason);
        if (node) {
            // For an absent member GetString has no value either, so one test covers both a
            // missing name and one that is not a text.
            const auto name = node->Find("event").GetString();
            if (!name) {
                reason = "$.event: missing or not a text";
            } else if (ReadEvent(*name, *node, event, reason)) {
                result.events.push_back(std::move(event));
                return true;
            }
        }
        result.events.clear();
        result.error = TraceReadError{number, std::move(reason)};
        return false;
    });
    return result;
}

std::string WriteReplay(const BoardReplay& replay) {
    JsonValue header = JsonValue::Object();
    header.slot().Add("seed").SetUInt(replay.seed);
    // Without a board the member is left out, and the reader takes that, or a null, as a replay
    // with no board of its own.
    if (replay.board) header.slot().Add("board").SetValue(JsonUtil::ToJObject(*replay.board));
    std::string text = header.Dump() + '\n';
    for (const TimedMove& move : replay.moves) text += JsonUtil::ToJson(move) + '\n';
    return text;
}

ReplayReadResult ReadReplay(std::string_view text) {
    ReplayReadResult result;
    bool headerRead = false;
    const int lastNumber = ForEachLine(text, [&](int number, std::string_view line) {
        std::string reason;
        const std::optional<JsonValue> node = ParseObjectLine(line, reason);
        // The first line that is not blank must be the header. headerRead turns true only once the
        // seed and any board have passed, and from then on each line is a move.
        if (node && !headerRead) {
            JsonReadContext ctx;
            const JsonView seed = node->Find("seed");
            const JsonView board = node->Find("board");
            if (!seed.exists()) {
                reason = "the first line is the replay's header {\"seed\":...}; it has no seed";
            } else if (!JsonTraits<uint32_t>::Read(seed, result.replay.seed, ctx)) {
                ctx.AtMember("seed");
                reason = ctx.Message();
            } else if (board.exists() && !board.IsNull()) {
                TraceBoard start;
                if (JsonTraits<TraceBoard>::Read(board, start, ctx)) {
                    result.replay.board = start;
                    headerRead = true;
                } else {
                    ctx.AtMember("board");
                    reason = ctx.Message();
                }
            } else {
                headerRead = true;
            }
        } else if (node) {
            TimedMove move;
            JsonReadContext ctx;
            if (!JsonTraits<TimedMove>::Read(*node, move, ctx)) {
                reason = ctx.Message();
            } else if (!result.replay.moves.empty() && move.at < result.replay.moves.back().at) {
                reason = "$.at: the move comes before the move above it";
            } else {
                result.replay.moves.push_back(move);
            }
        }
        // An empty reason is the sign of success, so each failing branch above has to set one.
        if (reason.empty()) return true;
        result.replay = BoardReplay{};
        result.error = TraceReadError{number, std::move(reason)};
        return false;
    });
    if (!headerRead && !result.error) {
        result.error = TraceReadError{lastNumber + 1, "a replay starts with its header line {\"seed\":...}"};
    }
    return result;
}

}  // namespace TraceJson
}  // namespace ProjectApp

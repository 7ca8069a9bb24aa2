/*
 * Turns script text into typed commands, one line at a time. ParseScript cuts the lines and passes
 * them to ParseLine, which checks the bytes, takes off an optional time, finds the command word in
 * kCommands and runs that entry's parser on the rest of the line. A failing step returns a
 * non-empty Reason, which ParseScript joins with the line number before it stops. The LastTime
 * record and the command list carry over from line to line. The string views passed between
 * helpers point into the caller's text, while the texts stored in commands are copies.
 */
#include "game/shell/play/PlayScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace ProjectApp {

std::string ScriptError::Text() const {
    return "line " + std::to_string(line) + ": " + reason;
}

namespace {

// A reason a line is wrong; empty while it is not.
using Reason = std::string;

constexpr std::string_view kCellShape = "x,y";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Input quoted in an error, cut so that an error stays one short line.
std::string Shown(std::string_view text) {
    if (text.size() <= PlayScript::ShownInputBytes) return std::string(text);
    return std::string(text.substr(0, PlayScript::ShownInputBytes)) + "...";
}

// The first word of a trimmed text and the trimmed rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    // With no blank in the text, end is its size and the rest is empty.
    return {text.substr(0, end), Trim(text.substr(end))};
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // The text is trimmed at both ends, so an empty word means that nothing is left, and the loop
    // ends there.
    for (auto [word, rest] = SplitWord(Trim(text)); !word.empty(); std::tie(word, rest) = SplitWord(rest))
        words.push_back(word);
    return words;
}

// Digits with an optional fraction; nothing else (no sign, exponent,
// "inf" or "nan"), so every value read is finite and not negative.
std::optional<double> ReadSeconds(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // A digit must come before the point, so ".5" is refused, as is an empty text.
    if (i == 0) return std::nullopt;
    if (i < text.size()) {
        if (text[i] != '.') return std::nullopt;
        const size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        // Refuses "1." for its missing fraction and "1.5x" for what follows it.
        if (i == fractionStart || i != text.size()) return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range here can only mean too large; it reads as beyond any bound.
    if (ec == std::errc::result_out_of_range) return PlayScript::MaxSeconds * 2;
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One coordinate: an optional minus and digits. Four digits or more are
// read as one far off the board, which is all that matters of such a value,
// so no size of input can overflow.
std::optional<int> ReadCoordinate(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Reached by an empty text and by a lone minus.
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!IsDigit(c)) return std::nullopt;
    constexpr int kFarOff = 1000;
    int value = kFarOff;
    // At most three digits get here, so the value is 999 or less and fits. "-12" gives -12, while
    // "-1234" keeps kFarOff and gives -1000.
    if (text.size() < 4) std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -value : value;
}

std::optional<BoardCell> ReadCell(std::string_view text) {
    // The first comma splits the text. In "1,2,3" the second part is "2,3", which ReadCoordinate
    // refuses because of its comma.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> x = ReadCoordinate(text.substr(0, comma));
    const std::optional<int> y = ReadCoordinate(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return BoardCell{*x, *y};
}

Reason OffBoard(std::string_view cellText) {
    return "cell " + Shown(cellText) + " is off the 5 x 5 board";
}

// Splits the whole rest of the line at slashes, so a name may contain blanks: "Main Panel/Play"
// gives two names. Names added before a failure do no harm, as ParseLine drops the command.
Reason ParsePath(std::string_view word, std::string_view rest, ScriptCommand& command) {
    if (rest.empty()) return std::string(word) + " needs an object path";
    for (size_t start = 0;;) {
        const size_t slash = rest.find('/', start);
        const std::string_view name =
            rest.substr(start, slash == std::string_view::npos ? rest.size() - start : slash - start);
        // Catches a leading slash, a doubled one and a trailing one. After a trailing slash start
        // equals the size of the text, which substr accepts and answers with an empty name.
        if (name.empty()) return std::string(word) + " path '" + Shown(rest) + "' has an empty name";
        command.objectPath.emplace_back(name);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {};
}

// A text in double quotes at the start of `rest` (`\"` a quote, `\\` a
// backslash), the `what` of the command `name`; `after` is what follows it, trimmed.
Reason ReadQuoted(const std::string& name, const char* what, std::string_view rest, std::string& text,
                  std::string_view& after) {
    if (rest.empty() || rest.front() != '"')
        return name + " needs " + (std::string_view(what) == "input" ? "an " : "a ") + what +
               " in double quotes, got '" + Shown(rest) + "'";
    // Starts behind the opening quote and copies byte by byte up to the first quote that has no
    // backslash before it as its escape. The input "a\"b" yields a"b.
    text.clear();
    size_t i = 1;
    for (;; ++i) {
        if (i >= rest.size()) return name + " " + what + " is not closed";
        const char c = rest[i];
        if (c == '"') break;
        if (c == '\\') {
            // A backslash as the last byte has nothing to escape, so the closing quote cannot
            // follow either.
            if (i + 1 >= rest.size()) return name + " " + what + " is not closed";
            const char escaped = rest[++i];
            // Other escapes are errors rather than literal text, so a backslash meant as itself
            // has to be doubled.
            if (escaped != '"' && escaped != '\\')
                return name + " " + what + " has an unknown escape '\\" + escaped + "'";
            text += escaped;
            continue;
        }
        text += c;
    }
    // Here i is at the closing quote. An empty result tells the caller that nothing but blanks
    // followed.
    after = Trim(rest.substr(i + 1));
    return {};
}

// A button title in double quotes, for the command `word`.
Reason ParseTitle(std::string_view word, std::string_view rest, ScriptCommand& command) {
    const std::string name(word);
    std::string title;
    std::string_view after;
    if (Reason reason = ReadQuoted(name, "title", rest, title, after); !reason.empty()) return reason;
    if (!after.empty()) return name + " has text after the title: '" + Shown(after) + "'";
    if (title.empty()) return name + " title is empty";
    command.text = std::move(title);
    return {};
}

// The input's name in double quotes, and for `type` the text in double quotes after it.
Reason ParseInput(std::string_view word, std::string_view rest, ScriptCommand& command) {
    const std::string name(word);
    std::string input;
    std::string_view after;
    if (Reason reason = ReadQuoted(name, "input", rest, input, after); !reason.empty()) return reason;
    if (input.empty()) return name + " input is empty";
    command.text = std::move(input);
    // Depends on ParseLine having set the kind before the call, since `type` and `submit` share
    // this parser and part ways here.
    if (command.kind == ScriptCommandKind::SubmitInput) {
        if (!after.empty()) return name + " has text after the input: '" + Shown(after) + "'";
        return {};
    }
    std::string typed;
    std::string_view end;
    // A missing second text fails in ReadQuoted, because after is then empty. An empty pair of
    // quotes passes and leaves typed empty.
    if (Reason reason = ReadQuoted(name, "text", after, typed, end); !reason.empty()) return reason;
    if (!end.empty()) return name + " has text after the text: '" + Shown(end) + "'";
    command.typed = std::move(typed);
    return {};
}

// An optional count of swaps, for the command `word`; 1 without one.
Reason ParseSwapCount(std::string_view word, std::string_view rest, ScriptCommand& command) {
    if (rest.empty()) return {};
    int count = 0;
    // The length limit comes before std::stoi, which would throw on a number too large for an int.
    // Four digits are enough for 1000; "1001" passes here and fails the range check below.
    bool digits = rest.size() <= 4;
    for (const char c : rest) digits = digits && c >= '0' && c <= '9';
    if (digits) count = std::stoi(std::string(rest));
    if (!digits || count < 1 || count > PlayScript::MaxSwapCount)
        return std::string(word) + " takes a count from 1 to 1000, got '" + Shown(rest) + "'";
    command.count = count;
    return {};
}

Reason ParseSwap(std::string_view, std::string_view rest, ScriptCommand& command) {
    const std::vector<std::string_view> words = Words(rest);
    // The word count is tested before either word is read, so a missing or extra cell ends in the
    // same error as a malformed one.
    const std::optional<BoardCell> from = words.size() == 2 ? ReadCell(words[0]) : std::nullopt;
    const std::optional<BoardCell> to = words.size() == 2 ? ReadCell(words[1]) : std::nullopt;
    if (!from || !to)
        return "swap needs two cells " + std::string(kCellShape) + " " + std::string(kCellShape) + ", got '" +
               Shown(rest) + "'";
    // Tested before the distance, so "swap 4,0 5,0" is reported as off the board although the
    // cells are neighbours.
    if (!IsOnBoard(*from)) return OffBoard(words[0]);
    if (!IsOnBoard(*to)) return OffBoard(words[1]);
    // The sum of both offsets is 1 for a side neighbour: 1,1 to 2,1 gives 1. A diagonal gives 2
    // and the same cell gives 0, so both are refused. The words are quoted uncut because cells
    // that passed the board check have at most three digits per coordinate.
    if (std::abs(from->x - to->x) + std::abs(from->y - to->y) != 1)
        return "swap needs two neighbouring cells, got " + std::string(words[0]) + " " +
               std::string(words[1]);
    command.cell = *from;
    command.otherCell = *to;
    return {};
}

Reason ParseProp(std::string_view, std::string_view rest, ScriptCommand& command) {
    const std::vector<std::string_view> words = Words(rest);
    static constexpr std::array<std::pair<std::string_view, PropType>, 3> kProps{{
        {"decrease", PropType::Decrease},
        {"increase", PropType::Increase},
        {"hammer", PropType::Hammer},
    }};
    // No words at all is treated like an unknown prop, so words[0] is not read and one error
    // covers both.
    const auto named =
        words.empty() ? kProps.end() : std::find_if(kProps.begin(), kProps.end(), [&](const auto& entry) {
            return entry.first == words[0];
        });
    if (named == kProps.end())
        return "prop needs decrease, increase or hammer, got '" + Shown(words.empty() ? rest : words[0]) +
               "'";
    command.prop = named->second;
    // A prop without a cell is a press of its button, so the kind that ParseLine took from the
    // table is replaced. "prop hammer" becomes PropButton, while "prop hammer 2,3" stays Prop.
    if (words.size() == 1) {
        command.kind = ScriptCommandKind::PropButton;
        return {};
    }
    const std::optional<BoardCell> cell = words.size() == 2 ? ReadCell(words[1]) : std::nullopt;
    if (!cell)
        return "prop needs one cell " + std::string(kCellShape) + " after the prop, got '" + Shown(rest) +
               "'";
    if (!IsOnBoard(*cell)) return OffBoard(words[1]);
    command.cell = *cell;
    return {};
}

Reason ParseKey(std::string_view, std::string_view rest, ScriptCommand& command) {
    // The whole rest is compared, so "back now" is refused too.
    if (rest == "back") {
        command.key = ScriptKey::Back;
    } else if (rest == "home") {
        command.key = ScriptKey::Home;
    } else {
        return "key needs back or home, got '" + Shown(rest) + "'";
    }
    return {};
}

Reason ParseWait(std::string_view, std::string_view rest, ScriptCommand& command) {
    const std::optional<double> seconds = ReadSeconds(rest);
    // Zero is refused here, although ReadSeconds accepts it and a line's time may be "@0". A
    // number too large to read comes back as twice the maximum and fails the upper bound.
    if (!seconds || *seconds <= 0 || *seconds > PlayScript::MaxSeconds)
        return "wait needs seconds greater than 0 and at most 3600, got '" + Shown(rest) + "'";
    command.seconds = *seconds;
    return {};
}

Reason ParseView(std::string_view, std::string_view rest, ScriptCommand&) {
    if (!rest.empty()) return "view takes no arguments, got '" + Shown(rest) + "'";
    return {};
}

Reason ParseExpectScreen(std::string_view, std::string_view rest, ScriptCommand& command) {
    // The rest is already trimmed, so when it holds one word it is that word and can be stored
    // whole.
    if (rest.empty() || Words(rest).size() != 1)
        return "expect-screen needs one screen name, got '" + Shown(rest) + "'";
    command.text = std::string(rest);
    return {};
}

// One row of the command table: the word as typed, the kind it stands for and the parser of its
// arguments. A parser returns an empty Reason on success and has by then filled the fields its
// kind uses.
struct CommandSyntax {
    std::string_view word;
    ScriptCommandKind kind;
    // Given the command word, so that one parser serves the commands of one shape.
    Reason (*parse)(std::string_view word, std::string_view rest, ScriptCommand& command);
};

// Words are matched whole, so "tap" does not catch "tap-button" and the order of rows does not
// matter. The size is written out: a row too many does not compile, but a row too few leaves an
// entry with a null parser, so change both together.
constexpr std::array<CommandSyntax, 14> kCommands{{
    {"tap", ScriptCommandKind::Tap, ParsePath},
    {"tap-if-shown", ScriptCommandKind::TapIfShown, ParsePath},
    {"tap-button", ScriptCommandKind::TapButton, ParseTitle},
    {"tap-button-if-shown", ScriptCommandKind::TapButtonIfShown, ParseTitle},
    {"swap", ScriptCommandKind::Swap, ParseSwap},
    {"swap-merging", ScriptCommandKind::SwapMerging, ParseSwapCount},
    {"swap-quiet", ScriptCommandKind::SwapQuiet, ParseSwapCount},
    {"prop", ScriptCommandKind::Prop, ParseProp},
    {"key", ScriptCommandKind::Key, ParseKey},
    {"wait", ScriptCommandKind::Wait, ParseWait},
    {"view", ScriptCommandKind::View, ParseView},
    {"expect-screen", ScriptCommandKind::ExpectScreen, ParseExpectScreen},
    {"type", ScriptCommandKind::TypeText, ParseInput},
    {"submit", ScriptCommandKind::SubmitInput, ParseInput},
}};

// Runs on the raw line before parsing, so comment lines must pass it as well.
Reason CheckBytes(std::string_view line) {
    if (line.size() > PlayScript::MaxLineBytes) return "line is longer than 1000 bytes";
    for (char c : line) {
        // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20. The
        // cast keeps them out of the control range, so UTF-8 titles pass.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "0x%02x", byte);
            return std::string("line has a control character (") + hex.data() + ")";
        }
    }
    return {};
}

// The last time written above the line being read, for the order check.
struct LastTime {
    double seconds = 0;
    std::string written;  // as typed, with its "@"
    int line = 0;         // 0 while no time was written yet
};

// Reads one line and appends at most one command. An empty Reason means the line was good or had
// nothing to run.
Reason ParseLine(std::string_view line, int lineNumber, LastTime& last,
                 std::vector<ScriptCommand>& commands) {
    if (Reason reason = CheckBytes(line); !reason.empty()) return reason;
    std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') return {};

    ScriptCommand command;
    command.line = lineNumber;
    auto [word, rest] = SplitWord(text);
    // The text is trimmed and not empty, so the word has at least one character and front() is
    // valid.
    if (word.front() == '@') {
        const std::optional<double> at = ReadSeconds(word.substr(1));
        if (!at) return "time '" + Shown(word) + "' is not a number of seconds";
        if (*at > PlayScript::MaxSeconds) return "time " + Shown(word) + " is beyond one hour (3600 s)";
        // Equal times pass, so several commands may share a moment. Lines without a time leave the
        // record alone: after "@5", an untimed line and then "@4" is still an error.
        if (last.line > 0 && *at < last.seconds)
            return "time " + Shown(word) + " is earlier than " + last.written + " on line " +
                   std::to_string(last.line);
        // This also ensures that the second split below yields a word.
        if (rest.empty()) return "time " + Shown(word) + " needs a command after it";
        // Must come before word is replaced by the command word, as the record keeps the time as
        // typed.
        last = LastTime{*at, Shown(word), lineNumber};
        command.at = *at;
        std::tie(word, rest) = SplitWord(rest);
    }
    const auto syntax = std::find_if(kCommands.begin(), kCommands.end(),
                                     [&](const CommandSyntax& entry) { return entry.word == word; });
    if (syntax == kCommands.end()) return "unknown command '" + Shown(word) + "'";
    // Set before the parser runs: ParseInput reads the kind, and ParseProp may replace it.
    command.kind = syntax->kind;
    if (Reason reason = syntax->parse(word, rest, command); !reason.empty()) return reason;
    // Reached when the whole line was good, so a half-filled command does not enter the list.
    commands.push_back(std::move(command));
    return {};
}

}  // namespace

namespace PlayScripts {

ScriptParseResult ParseScript(std::string_view text) {
    ScriptParseResult result;
    LastTime last;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Without a newline end is npos, and substr then takes all that is left as the last line.
        std::string_view line = text.substr(0, end);
        // The newline goes with its line, so one at the very end adds no further line: "a\n" is
        // one line, "a\n\nb" is three.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Drops the carriage return of a CRLF ending, which CheckBytes would otherwise refuse as a
        // control character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNumber;
        if (Reason reason = ParseLine(line, lineNumber, last, result.script.commands); !reason.empty()) {
            // Commands from the good lines above are dropped, so a caller cannot run the first
            // part of a faulty script.
            result.script.commands.clear();
            result.error = ScriptError{lineNumber, std::move(reason)};
            return result;
        }
    }
    return result;
}

}  // namespace PlayScripts
}  // namespace ProjectApp

#pragma once
// The content switches of the development peer: which tree of its content
// folder it serves ("current/" or "newer/"), and the faults of its content
// answers, each aimed at every file of the tree or at one relative path.
//
// Their text form is one switch a line, `name=value`, the form of the
// executable's `--content-fault` option and of its switch file:
//   newer=on | newer=off          which tree is served
//   missing-file=TARGET           404 instead of the file
//   truncated-body=TARGET         the full length announced, half the body sent, then the connection closed
//   wrong-hash=TARGET             the body with one byte changed
//   slow-body=TARGET              the body in small pieces with pauses, still complete
//   error-status=TARGET           500 instead of the file
// TARGET is "*" (every file) or a path relative to the tree, such as
// "www/Android/atlas/common.bytes". Blank lines and lines starting with "#"
// are skipped. A fault named twice keeps its last target.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ProjectTools {

enum class ContentTree { Current, Newer };

enum class ContentFault { MissingFile, TruncatedBody, WrongHash, SlowBody, ErrorStatus };

struct ContentSwitches {
    static constexpr std::string_view kEveryFile = "*";

    ContentTree tree = ContentTree::Current;
    // Each fault that is on, with its target: kEveryFile or a normalised relative path.
    std::map<ContentFault, std::string> faults;

    // Whether the fault is on for the file of `path` (relative to the tree, normalised).
    bool Hits(ContentFault fault, std::string_view path) const;

    // One line of the text form into these switches; false, with the reason
    // in `why` and the switches unchanged, when it is no switch.
    bool Apply(std::string_view line, std::string& why);
    // A whole text: the switches its lines turn on from the defaults, or
    // nothing (reason in `why`, naming the line) at the first bad line.
    static std::optional<ContentSwitches> Parse(std::string_view text, std::string& why);
    // The text form, one line a switch, the tree first and then the faults.
    std::vector<std::string> Lines() const;

    bool operator==(const ContentSwitches&) const = default;
};

}  // namespace ProjectTools

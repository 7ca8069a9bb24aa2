/*
 * Turns the text of a UI package source into a UIPackageSource and a list of errors with their
 * lines. Parse makes one Parser, which splits the text into lines and the lines into words and
 * hands each line to the handler of its keyword. Package and component lines set the current
 * package and component, to which the lines below them attach. After the last line, Finish checks
 * what needs the whole text, such as names used before their declaration, duplicates and nesting,
 * and sorts entries by index. Errors are collected and reading goes on, so one run can report
 * many.
 */
#include "tools/ui-bindgen/UIPackageParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "tools/ui-bindgen/ToolkitKind.h"

namespace ProjectTools::UIBindgen {

// Returns the first package of that name, or null. The pointer goes into `packages`, so adding a
// package may invalidate it.
const UIPackageSource::Package* UIPackageSource::FindPackage(const std::string& name) const {
    for (const auto& package : packages)
        if (package.name == name) return &package;
    return nullptr;
}

namespace UIPackageParser {
namespace {

using Source = UIPackageSource;

// Words a member or class may not be named: the language's keywords and
// alternative tokens, the identifiers with a special meaning, and the names
// every binding class already declares.
const std::set<std::string, std::less<>> kReservedNames = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default",
    "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false",
    "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
    "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected", "public",
    "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true",
    "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
    "wchar_t", "while", "xor", "xor_eq", "final", "override", "import", "module",
    // declared by every binding class and its bases
    "URL", "CreateInstance", "BindChildren", "isBound", "bindingError", "BindController", "BindChild",
    "BindTransition", "ReportMismatch",
    // the construct hook's parameter
    "source"};

// Of these, only "component" items can make list rows (IsRowComponent).
const std::set<std::string, std::less<>> kItemTypes = {"component", "image", "font", "sound", "misc"};

// The highest index, not a count. The error text in Index spells the number out, so change both
// together.
constexpr int kMaxIndex = 9999;
// The most ParseSize takes for a width or a height, each on its own.
constexpr int kMaxSize = 100000;

// The casts to unsigned char are needed: std::isalnum and its kin have undefined behaviour for
// negative char values, which non-ASCII bytes can be. Keywords pass here, so callers check
// kReservedNames as well.
bool IsIdentifier(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    // Names the implementation reserves for itself.
    if (name.starts_with("__") ||
        (name.size() > 1 && name[0] == '_' && std::isupper(static_cast<unsigned char>(name[1]))))
        return false;
    return true;
}

// Compares with literal ranges instead of std::isalnum, so upper case letters fail and the locale
// plays no part. Empty text fails too.
bool IsLowerAlnum(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Takes the whole text or nothing: from_chars skips no blanks and accepts no "+", and the end
// check rejects trailing characters, so "12x", "" and " 12" all fail. A number too large for int
// fails through `ec`; `max` itself is allowed.
std::optional<int> ParseInt(std::string_view text, int max) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as !(value >= 0) so that NaN, which from_chars can read, fails as well; infinity
    // fails at the upper limit. 0 and 3600 both pass, so a caller that needs more than zero checks
    // that itself, as the duration option does.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 3600)
        return std::nullopt;
    return value;
}

// Splits at the first "x": "720x1280" gives 720 and 1280, while "1x2x3" leaves "2x3" for the
// height, which ParseInt refuses. Zero on either side counts as bad.
std::optional<Source::Size> ParseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseInt(text.substr(0, x), kMaxSize);
    const auto height = ParseInt(text.substr(x + 1), kMaxSize);
    if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
    return Source::Size{*width, *height};
}

// "a,b,c" as its parts; empty parts stay (a page may have an empty name).
std::vector<std::string> SplitList(const std::string& text) {
    // The result is never empty: "" gives one empty part, "a,,b" gives three, and "a," gives "a"
    // and "". So a controller has at least one page, and a non-empty `rows` shows that the option
    // was given.
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const auto comma = text.find(',', start);
        // With no comma left, the count reaches far beyond the text and substr cuts it at the end.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// A component of the package that list rows can be made from: a bound
// component or a component item.
bool IsRowComponent(const UIPackageSource::Package& package, const std::string& name) {
    for (const auto& c : package.components)
        if (c.name == name) return true;
    // An image or sound item with a matching name does not count.
    for (const auto& item : package.items)
        if (item.name == name && item.type == "component") return true;
    return false;
}

// The words of one line: space-separated, "..." keeps spaces, '#' outside
// quotes ends the line. A quoted token is marked so that `"-"` stays a name.
struct Word {
    std::string text;
    bool quoted = false;
};

// Returns nullopt and sets `error` when a quote stays open. A line that is blank or only a comment
// gives an empty vector, which is no error. There is no escape for a quote within quotes.
std::optional<std::vector<Word>> SplitWords(std::string_view line, std::string& error) {
    std::vector<Word> words;
    size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        // A carriage return counts as a blank, so lines that end in CRLF leave no stray character
        // on their last word.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const auto close = line.find('"', at + 1);
            if (close == std::string_view::npos) {
                error = "a quoted text is not closed";
                return std::nullopt;
            }
            // A pair of quotes with nothing between gives an empty word, which still takes its
            // place among the positional words.
            words.push_back({std::string(line.substr(at + 1, close - at - 1)), true});
            at = close + 1;
        } else {
            // A bare word also ends at "#" or a quote, with no blank needed: a#b is the word a and
            // a comment, and a"b c" is the two words a and b c.
            const auto end = line.find_first_of(" \t\r#\"", at);
            words.push_back(
                {std::string(line.substr(at, end == std::string_view::npos ? end : end - at)), false});
            at = end == std::string_view::npos ? line.size() : end;
        }
    }
    return words;
}

// Holds the state of one parse and is good for one Run, which moves the result out. Checks that
// may depend on lines further down wait for Finish.
class Parser {
public:
    ParseResult Run(std::string_view text) {
        int lineNo = 0;
        // `start` may equal the size: empty text, or what follows a final newline, counts as one
        // empty line that yields no words. The loop ends at the break, once no newline is found.
        for (size_t start = 0; start <= text.size();) {
            const auto end = text.find('\n', start);
            const auto line =
                text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            ++lineNo;
            std::string error;
            // A line that cannot be split is reported and skipped whole; the current package and
            // component stay as they were for the next line.
            if (const auto words = SplitWords(line, error)) {
                if (!words->empty()) Line(lineNo, *words);
            } else {
                Error(lineNo, error);
            }
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // Runs after line errors too, so one bad line may draw further errors on lines that refer
        // to what it would have declared.
        Finish();
        // Finish reports in its own order, so the errors are put in line order here. The stable
        // sort keeps those of one line in the order they were found.
        std::stable_sort(result_.errors.begin(), result_.errors.end(),
                         [](const SourceError& a, const SourceError& b) { return a.line < b.line; });
        // `result_` is a member, so without std::move it would be copied.
        return std::move(result_);
    }

private:
    Source& source() { return result_.source; }
    void Error(int line, std::string message) { result_.errors.push_back({line, std::move(message)}); }

    // A member token: "-" (unbound) or a C++ identifier that is not reserved.
    bool Member(int line, const Word& word, const std::string& className, std::string& member) {
        // The quoted mark matters here: a bare - means unbound and leaves the member empty, while
        // a quoted one goes on and fails as an identifier.
        if (word.text == "-" && !word.quoted) {
            member.clear();
            return true;
        }
        if (!IsIdentifier(word.text)) {
            Error(line, "member \"" + word.text + "\" is not a C++ identifier");
            return false;
        }
        // The component's own name is refused too, since the binding class carries it.
        if (kReservedNames.contains(word.text) || word.text == className) {
            Error(line,
                  "member \"" + word.text + "\" is a C++ keyword or a name the binding class already has");
            return false;
        }
        member = word.text;
        return true;
    }

    // Options after the positional words: a key and its values, as many as
    // `keys` gives for it (one for most). Calls `take(key, values)`, which
    // returns false when it reported an error.
    using OptionTaker = std::function<bool(const std::string&, std::span<const Word>)>;
    // Takes each key with its values in one stride. In `child 3 list m size 100x50 visible-on c1
    // a,b` the walk starts at word 4; size takes one value and moves it to 6, visible-on takes two
    // and moves it to 9, the word count. The first error ends the walk, so later options of that
    // line are neither applied nor reported.
    void Options(int line, const std::vector<Word>& words, size_t from,
                 const std::map<std::string, size_t>& keys, const OptionTaker& take) {
        std::set<std::string> seen;
        for (size_t i = from; i < words.size();) {
            const std::string& key = words[i].text;
            const auto arity = keys.find(key);
            // A quoted word is never a key, even if it spells one.
            if (words[i].quoted || arity == keys.end()) {
                Error(line, "unknown option \"" + key + "\"");
                return;
            }
            // The last value stands at i + arity, which must be a valid position. Values are not
            // compared with the keys: `name size` sets the name "size".
            if (i + arity->second >= words.size()) {
                Error(line, "option \"" + key + "\" needs " +
                                (arity->second == 1 ? std::string("a value")
                                                    : std::to_string(arity->second) + " values"));
                return;
            }
            // A transition can have several labels, so this key alone may repeat. It is known by
            // its name here, which holds for any caller that lists a "label" key.
            if (key != "label" && !seen.insert(key).second) {
                Error(line, "option \"" + key + "\" is given twice");
                return;
            }
            // The span points into `words`, so a taker must copy what it keeps.
            if (!take(key, std::span<const Word>(words).subspan(i + 1, arity->second))) return;
            i += 1 + arity->second;
        }
    }

    // Reports the error itself, so callers just stop on nullopt.
    std::optional<int> Index(int line, const Word& word) {
        const auto index = ParseInt(word.text, kMaxIndex);
        if (!index) Error(line, "bad index \"" + word.text + "\": expected a whole number from 0 to 9999");
        return index;
    }

    // Reports the misplaced keyword and returns null when no package line has come yet. The
    // pointer goes into the packages vector and holds until the next package is added.
    Source::Package* CurrentPackage(int line, const std::string& keyword) {
        if (package_ < 0) {
            Error(line, "\"" + keyword + "\" outside a package");
            return nullptr;
        }
        return &source().packages[static_cast<size_t>(package_)];
    }

    // Every package, component and item line that gets this far sets component_ back to -1, so an
    // index that is not negative belongs to the current package.
    Source::Component* CurrentComponent(int line, const std::string& keyword) {
        Source::Package* package = package_ < 0 ? nullptr : &source().packages[static_cast<size_t>(package_)];
        if (!package || component_ < 0) {
            Error(line, "\"" + keyword + "\" outside a component");
            return nullptr;
        }
        return &package->components[static_cast<size_t>(component_)];
    }

    // `words` is not empty here, as Run skips blank lines. The order and common keywords need no
    // current package and do not change it; the names they give are looked up in Finish, so they
    // may stand before the package lines.
    void Line(int line, const std::vector<Word>& words) {
        const std::string& keyword = words[0].text;
        if (keyword == "order" || keyword == "common") {
            if (words.size() != 2) return Error(line, "\"" + keyword + "\" takes one package name");
            (keyword == "order" ? source().order : source().common).push_back({line, words[1].text});
        } else if (keyword == "package") {
            PackageLine(line, words);
        } else if (keyword == "depends") {
            if (auto* package = CurrentPackage(line, keyword)) {
                if (words.size() != 2) return Error(line, "\"depends\" takes one package name");
                package->dependencies.push_back(words[1].text);
                // Kept with its line as well, because the package holds just the name and Finish
                // needs the line to report an undeclared one.
                dependencyLines_.push_back({line, words[1].text});
            }
        } else if (keyword == "nobinder") {
            if (auto* package = CurrentPackage(line, keyword)) {
                if (words.size() != 1) return Error(line, "\"nobinder\" takes nothing");
                // Lines with "depends" may come in between; components and items may not.
                if (!package->components.empty() || !package->items.empty())
                    return Error(line, "\"nobinder\" must come right after its \"package\" line");
                package->hasBinder = false;
            }
        } else if (keyword == "component") {
            ComponentLine(line, words);
        } else if (keyword == "item") {
            ItemLine(line, words);
        } else if (keyword == "controller") {
            ControllerLine(line, words);
        } else if (keyword == "child") {
            ChildLine(line, words);
        } else if (keyword == "transition") {
            TransitionLine(line, words);
        } else {
            Error(line, "unknown keyword \"" + keyword + "\"");
        }
    }

    // The package is added before it is checked and stays even when its line is bad. Otherwise the
    // lines below would join the package before it, or each report being outside a package.
    // Missing words become an empty name or id, which Finish leaves out of its duplicate checks.
    void PackageLine(int line, const std::vector<Word>& words) {
        // Without this, child lines right after the new package line would use the old component's
        // index in the new package's empty list.
        component_ = -1;
        Source::Package package;
        package.line = line;
        package.name = words.size() > 1 ? words[1].text : "";
        package.id = words.size() > 2 ? words[2].text : "";
        source().packages.push_back(package);
        package_ = static_cast<int>(source().packages.size()) - 1;
        if (words.size() < 3) return Error(line, "\"package\" needs a name and an id");
        if (words.size() > 3) return Error(line, "\"package\" takes a name and an id only");
        // The order list may hold kEmptyBinder with no package behind it, so no package may take
        // that name.
        if (!IsIdentifier(package.name) || kReservedNames.contains(package.name) ||
            package.name == Source::kEmptyBinder)
            Error(line, "package name \"" + package.name + "\" is not a usable C++ identifier");
        if (package.id.size() != 8 || !IsLowerAlnum(package.id))
            Error(line, "package id \"" + package.id + "\" is not 8 lowercase letters or digits");
    }

    void ComponentLine(int line, const std::vector<Word>& words) {
        auto* package = CurrentPackage(line, "component");
        if (!package) return;
        // Cleared before the word count is checked: if this line is too short, the children below
        // it report that they are outside a component instead of joining the previous one.
        component_ = -1;
        if (words.size() < 4) return Error(line, "\"component\" needs a name, an item id and a base");
        Source::Component component;
        component.line = line;
        component.name = words[1].text;
        component.itemId = words[2].text;
        component.base = words[3].text;
        // The size of a component whose line has no size option.
        component.size = {720, 1280};
        // From here on errors do not stop the line. The component is still added, so that its
        // controllers, children and transitions are read and checked too.
        if (!IsIdentifier(component.name) || kReservedNames.contains(component.name))
            Error(line, "component name \"" + component.name + "\" is not a usable C++ identifier");
        if (!IsLowerAlnum(component.itemId) || component.itemId.size() > 16)
            Error(line, "item id \"" + component.itemId + "\" is not lowercase letters or digits");
        if (!ToolkitKind::FindBase(component.base))
            Error(line, "unknown base \"" + component.base + "\": expected component, button or progress");
        Options(line, words, 4, {{"size", 1}, {"children", 1}},
                [&](const std::string& key, std::span<const Word> values) {
                    const Word& value = values[0];
                    if (key == "size") {
                        const auto size = ParseSize(value.text);
                        if (!size) Error(line, "bad size \"" + value.text + "\": expected <width>x<height>");
                        if (size) component.size = *size;
                        return size.has_value();
                    }
                    // A count is one more than the highest index, hence kMaxIndex + 1: `children
                    // 10000` is the most, for indices 0 to 9999. Zero is allowed.
                    const auto count = ParseInt(value.text, kMaxIndex + 1);
                    if (!count) Error(line, "bad child count \"" + value.text + "\"");
                    if (count) component.minChildren = *count;
                    return count.has_value();
                });
        package->components.push_back(std::move(component));
        component_ = static_cast<int>(package->components.size()) - 1;
    }

    void ItemLine(int line, const std::vector<Word>& words) {
        auto* package = CurrentPackage(line, "item");
        if (!package) return;
        // An item ends the component before it: a child line after an item line is an error, even
        // if the item line itself is bad.
        component_ = -1;
        if (words.size() != 4) return Error(line, "\"item\" takes a name, an item id and a type");
        Source::Item item{line, words[1].text, words[2].text, words[3].text};
        // Unlike a component's name, an item's need not be a C++ identifier.
        if (item.name.empty() || item.name.find('/') != std::string::npos)
            Error(line, "item name \"" + item.name + "\" may not be empty or hold \"/\"");
        if (!IsLowerAlnum(item.itemId) || item.itemId.size() > 16)
            Error(line, "item id \"" + item.itemId + "\" is not lowercase letters or digits");
        if (!kItemTypes.contains(item.type))
            Error(line,
                  "unknown item type \"" + item.type + "\": expected component, image, font, sound or misc");
        package->items.push_back(std::move(item));
    }

    void ControllerLine(int line, const std::vector<Word>& words) {
        auto* component = CurrentComponent(line, "controller");
        if (!component) return;
        if (words.size() < 3) return Error(line, "\"controller\" needs an index and a member");
        const auto index = Index(line, words[1]);
        Source::Controller controller;
        // A bad index or member drops the controller, and a visible-on that names it then fails as
        // well. Errors further down leave it in the list, so that later checks still see it. Child
        // and transition lines work the same way.
        if (!index || !Member(line, words[2], component->name, controller.member)) return;
        controller.line = line;
        controller.index = *index;
        // Defaults for options that are not given: index 2 gets the name "c2" and the pages "0"
        // and "1".
        controller.name = "c" + std::to_string(*index);
        controller.pages = {"0", "1"};
        bool ok = true;
        Options(line, words, 3, {{"name", 1}, {"pages", 1}, {"selected", 1}},
                [&](const std::string& key, std::span<const Word> values) {
                    const Word& value = values[0];
                    if (key == "name") {
                        controller.name = value.text;
                    } else if (key == "pages") {
                        controller.pages = SplitList(value.text);
                    } else {
                        const auto selected = ParseInt(value.text, kMaxIndex);
                        if (!selected) Error(line, "bad selected page \"" + value.text + "\"");
                        controller.selected = selected.value_or(0);
                        ok = selected.has_value();
                    }
                    return ok;
                });
        // Waits for all options, since `selected` may stand before `pages`. Pages count from 0:
        // with the two default pages, 1 passes and 2 fails.
        if (ok && controller.selected >= static_cast<int>(controller.pages.size()))
            Error(line, "selected page " + std::to_string(controller.selected) + " is beyond the " +
                            std::to_string(controller.pages.size()) + " pages");
        if (controller.name.empty()) Error(line, "a controller needs a name");
        component->controllers.push_back(std::move(controller));
    }

    void ChildLine(int line, const std::vector<Word>& words) {
        auto* component = CurrentComponent(line, "child");
        if (!component) return;
        if (words.size() < 4) return Error(line, "\"child\" needs an index, a kind and a member");
        const auto index = Index(line, words[1]);
        Source::Child child;
        if (!index || !Member(line, words[3], component->name, child.member)) return;
        child.line = line;
        child.index = *index;
        // Any word is taken as the kind here. It may name a component declared further down, so
        // CheckComponent looks it up later.
        child.kind = words[2].text;
        // An unbound child at index 4 is named "n4" and a bound one after its member; the name
        // option overrides both.
        child.name = child.member.empty() ? "n" + std::to_string(*index) : child.member;
        Options(line, words, 4,
                {{"name", 1}, {"size", 1}, {"text", 1}, {"item", 1}, {"rows", 1}, {"visible-on", 2}},
                [&](const std::string& key, std::span<const Word> values) {
                    const Word& value = values[0];
                    if (key == "visible-on") {
                        // Holds the words as written. The controller may be listed after this
                        // child, so the last two fields stay empty until ResolvePageGear fills
                        // them.
                        child.visibleOn = Source::PageGear{value.text, SplitList(values[1].text), {}, {}};
                    } else if (key == "name") {
                        child.name = value.text;
                    } else if (key == "item") {
                        child.rowItem = value.text;
                    } else if (key == "rows") {
                        child.rows = SplitList(value.text);
                    } else if (key == "size") {
                        // A bad size leaves the child without one and ends the options of this
                        // line.
                        child.size = ParseSize(value.text);
                        if (!child.size)
                            Error(line, "bad size \"" + value.text + "\": expected <width>x<height>");
                        return child.size.has_value();
                    } else {
                        // What is left is "text", as Options passes no key outside the map above.
                        // A new key needs a branch of its own, or its value lands here.
                        child.text = value.text;
                    }
                    return true;
                });
        if (child.name.empty()) Error(line, "a child needs a name");
        component->children.push_back(std::move(child));
    }

    void TransitionLine(int line, const std::vector<Word>& words) {
        auto* component = CurrentComponent(line, "transition");
        if (!component) return;
        if (words.size() < 3) return Error(line, "\"transition\" needs an index and a member");
        const auto index = Index(line, words[1]);
        Source::Transition transition;
        if (!index || !Member(line, words[2], component->name, transition.member)) return;
        transition.line = line;
        transition.index = *index;
        transition.name = "t" + std::to_string(*index);
        transition.duration = Source::kDefaultTransitionDuration;
        Options(line, words, 3, {{"name", 1}, {"duration", 1}, {"label", 1}},
                [&](const std::string& key, std::span<const Word> values) {
                    const Word& value = values[0];
                    if (key == "name") {
                        transition.name = value.text;
                        return true;
                    }
                    if (key == "duration") {
                        const auto seconds = ParseSeconds(value.text);
                        // ParseSeconds accepts zero, but a transition must last longer than that.
                        if (!seconds || *seconds == 0) Error(line, "bad duration \"" + value.text + "\"");
                        if (seconds) transition.duration = *seconds;
                        return seconds && *seconds > 0;
                    }
                    const auto at = value.text.rfind('@');
                    const auto time =
                        at == std::string::npos ? std::nullopt : ParseSeconds(value.text.substr(at + 1));
                    if (!time || at == 0) {
                        Error(line, "bad label \"" + value.text + "\": expected <name>@<seconds>");
                        return false;
                    }
                    transition.labels.push_back({value.text.substr(0, at), *time});
                    return true;
                });
        // Waits for all options, because a label may come before the duration. A label exactly at
        // the duration passes. Without a duration option, the default duration is the limit.
        for (const auto& label : transition.labels)
            if (label.time > transition.duration)
                Error(line, "label \"" + label.name + "\" lies beyond the transition's duration");
        if (transition.name.empty()) Error(line, "a transition needs a name");
        component->transitions.push_back(std::move(transition));
    }

    // ---- checks of the whole file ----

    template <typename Entries>
    void SortByIndex(Entries& entries, const std::string& what) {
        // Sorts in place, so the result holds its entries in index order, and equal indices become
        // neighbours that one pass can find. The error goes to the later of the two lines; three
        // entries with one index give two errors.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.index < b.index; });
        for (size_t i = 1; i < entries.size(); ++i)
            if (entries[i].index == entries[i - 1].index)
                Error(std::max(entries[i].line, entries[i - 1].line),
                      "duplicate " + what + " index " + std::to_string(entries[i].index));
    }

    // Runs after SortByIndex, so of two entries with the same name the one with the higher index
    // gets the error, wherever its line stands. Default names count too: an unnamed controller 2
    // clashes with another one named "c2".
    template <typename Entries>
    void UniqueNames(Entries& entries, const std::string& what) {
        std::map<std::string, int> seen;
        for (const auto& entry : entries)
            if (!seen.emplace(entry.name, entry.line).second)
                Error(entry.line, "duplicate " + what + " name \"" + entry.name + "\"");
    }

    // Changes the component: its lists are sorted and its page gears resolved. `package` must be
    // the one that holds it, since nested kinds and list rows are looked up there, and all of its
    // lines must have been read.
    void CheckComponent(const Source::Package& package, Source::Component& component) {
        SortByIndex(component.controllers, "controller");
        SortByIndex(component.children, "child");
        SortByIndex(component.transitions, "transition");
        UniqueNames(component.controllers, "controller");
        UniqueNames(component.children, "child");
        UniqueNames(component.transitions, "transition");
        // One map serves all three lists, since their members end up in the same class: a child
        // and a controller may share a data name but not a member name. Unbound entries have an
        // empty member and are skipped.
        std::map<std::string, int> members;
        auto member = [&](const std::string& name, int line) {
            if (!name.empty() && !members.emplace(name, line).second)
                Error(line, "duplicate member name \"" + name + "\" in " + component.name);
        };
        for (const auto& c : component.controllers) member(c.member, c.line);
        for (const auto& c : component.children) member(c.member, c.line);
        for (const auto& t : component.transitions) member(t.member, t.line);
        for (const auto& child : component.children) {
            // Toolkit kinds are tried first, so they win over a component of the same name.
            if (ToolkitKind::FindChildKind(child.kind)) continue;
            const bool declared = std::any_of(package.components.begin(), package.components.end(),
                                              [&](const auto& c) { return c.name == child.kind; });
            if (!declared)
                Error(child.line, "unknown kind \"" + child.kind +
                                      "\": neither a toolkit kind nor a component of " + package.name);
            else if (child.kind == component.name)
                Error(child.line, "component " + component.name + " cannot hold itself");
        }
        for (const auto& child : component.children) {
            if (!child.rowItem && child.rows.empty()) continue;
            if (child.kind != "list") {
                Error(child.line, "\"item\" and \"rows\" are for list children");
                continue;
            }
            // Both options name row components of this package, so they go through one check.
            std::vector<std::string> named = child.rows;
            if (child.rowItem) named.push_back(*child.rowItem);
            for (const auto& row : named) {
                if (!IsRowComponent(package, row))
                    Error(child.line, "list row \"" + row + "\" is not a component of " + package.name);
            }
        }
        for (auto& child : component.children)
            if (child.visibleOn) ResolvePageGear(component, child.line, *child.visibleOn);
        for (const auto& child : component.children) {
            if (!child.text) continue;
            const Source::Component* nested = nullptr;
            for (const auto& c : package.components)
                if (c.name == child.kind) nested = &c;
            // A nested component takes a text only when its base is button; one with a component
            // or progress base is refused.
            const bool titled = child.kind == "button" || (nested && nested->base == "button");
            const bool texted = child.kind == "text" || child.kind == "richtext" || child.kind == "input";
            if (!titled && !texted)
                Error(child.line, "\"text\" is for text, richtext, input and button children");
        }
    }

    // The gear's controller is one the source lists for the component, found
    // by its member first and else by its data name (the only handle of an
    // unbound one); its pages are pages of that controller, each given once.
    void ResolvePageGear(const Source::Component& component, int line, Source::PageGear& gear) {
        const Source::Controller* controller = nullptr;
        for (const auto& c : component.controllers)
            if (!c.member.empty() && c.member == gear.controller) controller = &c;
        // Runs for effect only when no member matched, so a controller's member wins over another
        // controller's equal data name.
        for (const auto& c : component.controllers)
            if (!controller && c.name == gear.controller) controller = &c;
        if (!controller) {
            Error(line, "\"visible-on\" names controller \"" + gear.controller + "\", which " +
                            component.name + " does not list");
            return;
        }
        gear.controllerName = controller->name;
        gear.pageIndices.clear();
        // Indices keep the order of the source: with the controller pages "up,down,over", a gear
        // for "over,up" gets 2 and 0. An error returns at once and leaves the indices found so
        // far.
        for (const auto& page : gear.pages) {
            const auto found = std::find(controller->pages.begin(), controller->pages.end(), page);
            if (found == controller->pages.end()) {
                Error(line, "\"visible-on\" names page \"" + page + "\", which controller \"" +
                                gear.controller + "\" does not have");
                return;
            }
            const int index = static_cast<int>(found - controller->pages.begin());
            if (std::find(gear.pageIndices.begin(), gear.pageIndices.end(), index) !=
                gear.pageIndices.end()) {
                Error(line, "\"visible-on\" names page \"" + page + "\" twice");
                return;
            }
            gear.pageIndices.push_back(index);
        }
    }

    // Nested components that hold each other would be built without end.
    void CheckNestingCycles(const Source::Package& package) {
        std::map<std::string, const Source::Component*> byName;
        for (const auto& c : package.components) byName[c.name] = &c;
        std::map<std::string, int> state;  // 1 on the path, 2 done
        // Walks depth first. With A holding B, B holding C and C holding A, the walk from A
        // reaches C, finds A still on the path and reports the line of C's child. Returning false
        // unwinds the whole walk, so a package gets at most one such error.
        std::function<bool(const Source::Component&)> visit = [&](const Source::Component& c) {
            state[c.name] = 1;
            for (const auto& child : c.children) {
                const auto next = byName.find(child.kind);
                // Kinds missing from the map are toolkit kinds or unknown ones. CheckComponent has
                // already reported the unknown ones, and also a component that holds itself.
                if (next == byName.end() || next->second == &c) continue;
                if (state[child.kind] == 1) {
                    Error(child.line, "components " + c.name + " and " + child.kind + " hold each other");
                    return false;
                }
                // A name not seen yet reads as 0 from the map. One marked 2 is passed over: a
                // component held by several others is walked once and is no cycle.
                if (state[child.kind] == 0 && !visit(*next->second)) return false;
            }
            state[c.name] = 2;
            return true;
        };
        // Tries each component not reached yet, since no single one need lead to all the others.
        for (const auto& c : package.components)
            if (state[c.name] == 0 && !visit(c)) return;
    }

    void CheckPackage(Source::Package& package) {
        std::map<std::string, int> ids;
        std::map<std::string, int> names;
        // Components and items share one set of names and one of ids, so an image item may not be
        // called like a component of its package.
        auto item = [&](const std::string& name, const std::string& id, int line) {
            if (!names.emplace(name, line).second)
                Error(line, "duplicate item name \"" + name + "\" in package " + package.name);
            if (!ids.emplace(id, line).second)
                Error(line, "duplicate item id \"" + id + "\" in package " + package.name);
        };
        for (auto& component : package.components) {
            item(component.name, component.itemId, component.line);
            CheckComponent(package, component);
        }
        for (const auto& i : package.items) item(i.name, i.itemId, i.line);
        CheckNestingCycles(package);
    }

    void Finish() {
        // The maps hold pointers into the packages vector, which no longer grows at this point. Of
        // two packages with one name, the first stays in `byName` and answers for that name in the
        // checks below.
        std::map<std::string, const Source::Package*> byName;
        std::map<std::string, const Source::Package*> byId;
        for (auto& package : source().packages) {
            CheckPackage(package);
            if (package.name.empty()) continue;
            if (!byName.emplace(package.name, &package).second)
                Error(package.line, "package " + package.name + " is declared twice");
            if (!package.id.empty()) {
                const auto [other, fresh] = byId.emplace(package.id, &package);
                if (!fresh)
                    Error(package.line, "packages " + other->second->name + " and " + package.name +
                                            " have the same id " + package.id);
            }
        }
        std::set<std::string> ordered;
        for (const auto& entry : source().order) {
            // This name needs no declared package and may be listed more than once.
            if (entry.name == Source::kEmptyBinder) continue;
            const auto found = byName.find(entry.name);
            if (found == byName.end())
                Error(entry.line, "order names a package that is not declared: " + entry.name);
            else if (!found->second->hasBinder)
                Error(entry.line, "order names package " + entry.name + ", which has no binder (nobinder)");
            else if (!ordered.insert(entry.name).second)
                Error(entry.line, "order names " + entry.name + " twice");
        }
        // The other half of the order check: with the loop above, a named package that has a
        // binder needs exactly one order line, and one marked nobinder may have none.
        for (const auto& package : source().packages)
            if (package.hasBinder && !package.name.empty() && !ordered.contains(package.name) &&
                byName.contains(package.name))
                Error(package.line, "package " + package.name +
                                        " has a binder but no \"order\" line; add one or mark it nobinder");
        std::set<std::string> common;
        // Asks only for a declared package and no repeats; one without a binder may be listed
        // here.
        for (const auto& entry : source().common) {
            if (!byName.contains(entry.name))
                Error(entry.line, "common names a package that is not declared: " + entry.name);
            else if (!common.insert(entry.name).second)
                Error(entry.line, "common names " + entry.name + " twice");
        }
        // A package may depend on one declared further down, so the names can be checked only now.
        for (const auto& [line, name] : dependencyLines_)
            if (!byName.contains(name)) Error(line, "depends names a package that is not declared: " + name);
    }

    ParseResult result_;
    // The current package and component, -1 for none. They are indices and not pointers because
    // adding to the vectors may move their elements.
    int package_ = -1;
    int component_ = -1;
    std::vector<std::pair<int, std::string>> dependencyLines_;
};

}  // namespace

// Makes a new Parser for each call, so calls share no state. Bad text shows in the result's errors
// while the source is filled as far as it could be read, so callers should look at the errors
// before they use it.
ParseResult Parse(std::string_view text) {
    return Parser().Run(text);
}

std::string FormatError(std::string_view fileName, const SourceError& error) {
    return std::string(fileName) + ":" + std::to_string(error.line) + ": " + error.message;
}

}  // namespace UIPackageParser
}  // namespace ProjectTools::UIBindgen

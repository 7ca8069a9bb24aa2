#include "engine/display/TextScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/display/EntryLabel.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"

namespace engine {

namespace {

constexpr const char* kTooSmallPrefix = "terminal too small: need at least ";
constexpr const char* kCoveredMark = " (covered)";
constexpr int kGap = 2;

// Printable ASCII as it is, white space as a blank, any other character (a
// whole UTF-8 sequence) as one '?', so one character is one cell.
std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f) {
            out += ch;
        } else if (byte == '\n' || byte == '\r' || byte == '\t') {
            out += ' ';
        } else if (byte >= 0xc0 || byte < 0x80) {
            out += '?';  // a sequence's lead byte or a control character
        }
        // Continuation bytes belong to the '?' of their lead byte.
    }
    return out;
}

std::string Cut(std::string text, int width) {
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<size_t>(std::max(width, 0)));
    return text;
}

bool ShowsAnything(const std::string& text) {
    return text.find_first_not_of(' ') != std::string::npos;
}

bool IsPicture(const GuiObject& o) {
    if (dynamic_cast<const GuiImage*>(&o)) return true;
    if (auto* loader = dynamic_cast<const GuiLoader*>(&o)) return loader->hasContent() && !loader->component();
    return dynamic_cast<const GuiGraph*>(&o) != nullptr;
}

bool IsWidget(const GuiObject& o) {
    return dynamic_cast<const GuiButton*>(&o) || dynamic_cast<const GuiLabel*>(&o) ||
           dynamic_cast<const GuiProgressBar*>(&o) || dynamic_cast<const GuiSlider*>(&o);
}

// A component that only holds others: a layer on the root, a screen in a layer.
const GuiComponent* AsHolder(const GuiObject& o) {
    return IsWidget(o) ? nullptr : dynamic_cast<const GuiComponent*>(&o);
}

bool Shown(const GuiObject& o) { return o.alive() && o.visibleInParent() && o.alpha() > 0; }

// One cell a character, whole UTF-8 sequences counted once.
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
    }));
}

// What a text input shows between its marks: "Email address: ____".
std::string InputText(const GuiTextInput& input) {
    std::string held = "____";
    if (!input.text().empty())
        held = input.password() ? std::string(CharacterCount(input.text()), '*') : Printable(input.text());
    const std::string prompt = Printable(input.promptText());
    return ShowsAnything(prompt) ? prompt + ": " + held : held;
}

std::string Bar(double min, double max, double value) {
    const double range = max - min;
    const double ratio = range > 0 ? (value - min) / range : 0.0;
    const double share = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    const int filled = static_cast<int>(std::lround(share * TextScreen::kBarCells));
    return "[" + std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(TextScreen::kBarCells - filled), ' ') + "] " +
           std::to_string(std::lround(share * 100)) + "%";
}

struct Entry {
    std::string text;
    GuiObject* object = nullptr;
    // A button a click on which does something.
    bool pressable = false;
    // A text field's text, which wraps at spaces rather than being cut.
    bool wraps = false;
};

struct ScreenEntry {
    std::string name;
    std::vector<Entry> members;
    // What a touch would press: its buttons and text inputs.
    std::vector<const GuiObject*> buttons;
    bool transient = false;
};

// What a button shows of its own (not of a button or other widget inside it),
// in drawing order, its title's text field aside.
struct OwnParts {
    std::vector<const GuiTextField*> texts;
    // The short texts its pictures are told by (a currency symbol off a cash icon).
    std::vector<std::string> pictureTexts;
};

void CollectOwnParts(const GuiComponent& holder, const GuiObject* title, const TextScreen::PictureText& pictureText,
                     OwnParts& out) {
    for (const GuiObject* child : holder.children()) {
        if (child == title || child->name() == "title" || !Shown(*child)) continue;
        if (auto* text = dynamic_cast<const GuiTextField*>(child)) {
            if (ShowsAnything(Printable(text->displayText()))) out.texts.push_back(text);
        } else if (auto* loader = dynamic_cast<const GuiLoader*>(child); loader && !loader->component()) {
            if (!pictureText || !loader->hasContent()) continue;
            const std::string told = Printable(pictureText(loader->url()));
            if (ShowsAnything(told)) out.pictureTexts.push_back(told);
        } else if (auto* nested = AsHolder(*child); nested && !IsPicture(*child)) {
            CollectOwnParts(*nested, title, pictureText, out);
        }
    }
}

// A button's label (EntryLabel) and the texts it shows itself, so that they are not listed again.
std::string ButtonLabel(const GuiButton& button, const TextScreen::PictureText& pictureText,
                        std::vector<const GuiTextField*>& shownInside) {
    OwnParts parts;
    CollectOwnParts(button, button.GetTextField(), pictureText, parts);
    const std::vector<const GuiTextField*>& own = parts.texts;
    const std::string& title =
        button.selected() && !button.selectedTitle().empty() ? button.selectedTitle() : button.title();
    std::string label = Printable(title);
    if (!ShowsAnything(label)) {
        const auto written = std::find_if(own.begin(), own.end(), [](const GuiTextField* text) {
            return EntryLabel::ShowsLetters(text->displayText());
        });
        if (written != own.end()) {
            label = Printable((*written)->displayText());
            shownInside.push_back(*written);
        } else {
            const std::string word = EntryLabel::WordOf(button.name());
            label = word.empty() ? EntryLabel::kNoWord : Printable(word);
            // The pictures' texts go before the values, glued to the first one
            // ("cash $17.43") unless it already begins with them; without a
            // value a picture says nothing (a card's back). A value that repeats
            // the one before it (a text and its shadow) is read once.
            std::string told;
            for (const std::string& text : parts.pictureTexts) told += text;
            std::string previous;
            for (const GuiTextField* value : own) {
                const std::string shown = Printable(value->displayText());
                shownInside.push_back(value);
                if (shown == previous) continue;
                label += " " + (shown.starts_with(told) ? std::string() : told) + shown;
                told.clear();
                previous = shown;
            }
        }
    }
    if (const std::optional<bool> on = EntryLabel::SwitchState(button)) label += *on ? ": on" : ": off";
    return label;
}

// The members of one screen in drawing order.
class MemberLister {
public:
    MemberLister(ScreenEntry& screen, const TextScreen::Options& options) : screen_(screen), options_(options) {}

    // holderWord: the word of the nearest component with one that holds the
    // object below the screen, empty inside a widget.
    void List(GuiObject& o, const std::string& holderWord = {}) {
        if (!Shown(o)) return;
        if (auto* button = dynamic_cast<GuiButton*>(&o)) {
            std::vector<const GuiTextField*> shownInside;
            const std::string label = ButtonLabel(*button, options_.pictureText, shownInside);
            // A button that does nothing now stands in parentheses.
            const bool pressable = EntryLabel::Pressable(*button);
            Add(Entry{pressable ? "[" + label + "]" : "(" + label + ")", &o, pressable});
            screen_.buttons.push_back(&o);
            ListOwnParts(*button, button->GetTextField(), shownInside);
        } else if (auto* input = dynamic_cast<GuiTextInput*>(&o)) {
            const bool typable = EntryLabel::Typable(*input);
            const std::string shown = InputText(*input);
            const std::string entry = !typable                       ? "(" + shown + ")"
                                      : &o == options_.typingInto ? ">" + shown + "<"
                                                                  : "[" + shown + "]";
            Add(Entry{entry, &o, typable});
            screen_.buttons.push_back(&o);
        } else if (auto* label = dynamic_cast<GuiLabel*>(&o)) {
            Add(Printable(label->title()), o);
            ListOwnParts(*label, label->GetTextField());
        } else if (auto* bar = dynamic_cast<GuiProgressBar*>(&o)) {
            Add(Bar(bar->min(), bar->max(), bar->shownValue()), o);
            ListOwnParts(*bar, bar->GetChild("title"));
        } else if (auto* slider = dynamic_cast<GuiSlider*>(&o)) {
            Add(Bar(slider->min(), slider->max(), slider->value()), o);
            ListOwnParts(*slider, slider->GetChild("title"));
        } else if (auto* text = dynamic_cast<GuiTextField*>(&o)) {
            std::string shown = Printable(text->displayText());
            // A value alone says what it counts by the word of what holds it:
            // "number 6". A list's row that only calls itself an item says
            // nothing of its values, so there a value says it by its own
            // word ("tickets 12"), unless the caption just before it beside
            // it says that already ("COMMISSION 30").
            if (ShowsAnything(shown) && !EntryLabel::ShowsLetters(shown)) {
                std::string word = holderWord;
                if (word == kListItemWord) {
                    const std::string own = Printable(EntryLabel::WordOf(text->name()));
                    if (!own.empty()) word = CaptionSays(*text, own) ? std::string() : own;
                }
                if (!word.empty()) shown = word + " " + shown;
            }
            Add(Entry{std::move(shown), &o, false, true});
        } else if (IsPicture(o)) {
            return;
        } else if (auto* component = dynamic_cast<GuiComponent*>(&o)) {
            const std::string word = Printable(EntryLabel::WordOf(component->name()));
            for (GuiObject* child : component->children()) List(*child, word.empty() ? holderWord : word);
        }
    }

    // A screen's members: what its view holds (a view that is itself a
    // widget, such as a mask made of one button, is the screen, not a member).
    void ListScreen(const GuiComponent& view) {
        for (GuiObject* child : view.children()) List(*child);
    }

    bool listedAnything() const { return !screen_.members.empty(); }

private:
    // The word of a list's row component named as one ("com_lotteryRankItem").
    static constexpr const char* kListItemWord = "item";

    // Whether the entry listed last is a text beside this one that reads as `word`.
    bool CaptionSays(const GuiTextField& text, const std::string& word) const {
        if (screen_.members.empty()) return false;
        const Entry& last = screen_.members.back();
        const auto* caption = dynamic_cast<const GuiTextField*>(last.object);
        if (!caption || caption->parent() != text.parent()) return false;
        std::string lower = last.text;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower == word;
    }
    void Add(std::string text, GuiObject& o) { Add(Entry{std::move(text), &o}); }
    void Add(Entry entry) {
        if (ShowsAnything(entry.text)) screen_.members.push_back(std::move(entry));
    }

    // The widget's title and pictures are its own, and so are the texts its
    // entry shows; the rest (a counter badge) follows it.
    void ListOwnParts(const GuiComponent& widget, const GuiObject* title,
                      const std::vector<const GuiTextField*>& shownInside = {}) {
        for (GuiObject* child : widget.children()) {
            if (child == title || child->name() == "title" || IsPicture(*child)) continue;
            if (std::find(shownInside.begin(), shownInside.end(), child) != shownInside.end()) continue;
            if (auto* nested = AsHolder(*child)) {
                // A plain component inside the widget holds parts of it too.
                if (Shown(*child)) ListOwnParts(*nested, title, shownInside);
                continue;
            }
            // The title may be shown through a nested label or button.
            if (auto* nested = dynamic_cast<const GuiComponent*>(child);
                nested && title && nested->IsAncestorOf(title)) {
                continue;
            }
            List(*child);
        }
    }

    ScreenEntry& screen_;
    const TextScreen::Options& options_;
};

std::string NameOf(const GuiObject& o, const char* fallback) {
    return o.name().empty() ? fallback : Printable(o.name());
}

// The open screens from the front to the back, those that come and go by
// themselves after the others.
class ScreenLister {
public:
    explicit ScreenLister(const TextScreen::Options& options) : options_(options) {}

    std::vector<ScreenEntry> List(const GuiRoot& root) {
        ListHolder(root, NameOf(root, "root"), HolderKind::Root);
        std::stable_partition(screens_.begin(), screens_.end(),
                              [](const ScreenEntry& screen) { return !screen.transient; });
        return std::move(screens_);
    }

private:
    enum class HolderKind { Root, Layer };

    // On the root its components are layers; in a layer they are screens.
    void ListHolder(const GuiComponent& holder, const std::string& holderName, HolderKind kind) {
        const auto& children = holder.children();
        // A run of loose objects, listed in drawing order under the holder's name.
        std::vector<GuiObject*> loose;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GuiObject& child = **it;
            if (!Shown(child)) continue;
            // A layer's components are its screens, a button made a screen (a mask) among them.
            const GuiComponent* component =
                kind == HolderKind::Root ? AsHolder(child) : dynamic_cast<const GuiComponent*>(&child);
            if (!component) {
                loose.push_back(&child);
                continue;
            }
            EndLooseRun(loose, holderName);
            if (kind == HolderKind::Root) {
                ListHolder(*component, NameOf(child, "layer"), HolderKind::Layer);
            } else {
                ScreenEntry screen{NameOf(child, "screen"), {}, {},
                                   options_.isTransient && options_.isTransient(child)};
                MemberLister(screen, options_).ListScreen(*component);
                screens_.push_back(std::move(screen));
            }
        }
        EndLooseRun(loose, holderName);
    }

    // Loose objects that show nothing (a flying coin's picture) are no window of their own.
    void EndLooseRun(std::vector<GuiObject*>& loose, const std::string& layerName) {
        if (loose.empty()) return;
        ScreenEntry screen{layerName, {}, {}, false};
        MemberLister lister(screen, options_);
        for (auto it = loose.rbegin(); it != loose.rend(); ++it) lister.List(**it);
        if (lister.listedAnything()) screens_.push_back(std::move(screen));
        loose.clear();
    }

    const TextScreen::Options& options_;
    std::vector<ScreenEntry> screens_;
};

struct Placed {
    int col = 0;
    std::string text;
    GuiObject* object = nullptr;
    bool pressable = false;
};
using Row = std::vector<Placed>;

struct ListedScreens {
    std::vector<ScreenEntry> screens;
    std::vector<Row> rows;
};

// A text's lines of at most `width` characters, broken at spaces; a word
// longer than a line is cut at its width.
std::vector<std::string> Wrapped(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = Cut(text.substr(start, end - start), width);
        start = end + 1;
        if (word.empty()) continue;
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

bool Bracketed(const std::string& text) {
    return (text.front() == '[' && text.back() == ']') || (text.front() == '(' && text.back() == ')') ||
           (text.front() == '>' && text.back() == '<');
}

// The rows of the UI area: the screens' headers and packed members.
ListedScreens LayOut(const GuiRoot& root, int width, int rows, const TextScreen::Options& options) {
    ListedScreens listed{ScreenLister(options).List(root), {}};
    const GuiStage* stage = root.stage();
    std::vector<Row>& out = listed.rows;
    for (const ScreenEntry& screen : listed.screens) {
        const bool covered =
            stage && !screen.buttons.empty() &&
            std::none_of(screen.buttons.begin(), screen.buttons.end(),
                         [stage](const GuiObject* button) { return stage->CanTouchObject(button); });
        out.push_back({Placed{0, Cut(screen.name + (covered ? kCoveredMark : ""), width), nullptr, false}});
        const int room = width - TextScreen::kIndent;
        int col = width;  // no member row open yet
        for (const Entry& member : screen.members) {
            std::string text = member.text;
            if (member.wraps && static_cast<int>(text.size()) > room) {
                // A long text takes rows of its own; what follows may share its last row.
                std::vector<std::string> lines = Wrapped(text, room);
                if (lines.empty()) continue;
                text = std::move(lines.back());
                lines.pop_back();
                for (std::string& line : lines) {
                    out.push_back({Placed{TextScreen::kIndent, std::move(line), member.object, false}});
                }
                if (!lines.empty()) col = width;
            }
            if (static_cast<int>(text.size()) > room) {
                // A button keeps its closing bracket, so it still reads as one.
                const char closing = text.back();
                text = Bracketed(text) && room >= 3 ? Cut(text, room - 1) + closing : Cut(text, room);
            }
            const int size = static_cast<int>(text.size());
            if (col == width || col + kGap + size > width) {
                out.emplace_back();
                col = TextScreen::kIndent;
            } else {
                col += kGap;
            }
            out.back().push_back({col, std::move(text), member.object, member.pressable});
            col += size;
        }
    }
    if (static_cast<int>(out.size()) > rows) {
        const size_t kept = static_cast<size_t>(std::max(rows - 1, 0));
        const size_t left = out.size() - kept;
        out.resize(kept);
        out.push_back({Placed{0, Cut("... " + std::to_string(left) + (left == 1 ? " more line" : " more lines"), width),
                              nullptr, false}});
    }
    return listed;
}

}  // namespace

TextScreen::TextScreen(int cols, int rows) : TextScreen(cols, rows, Options{}) {}

TextScreen::TextScreen(int cols, int rows, Options options)
    : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)), uiCols_(0), options_(std::move(options)) {
    if (tooSmall()) return;
    const int share = std::max(kMinBandCols, cols_ * 2 / 5);
    const int band = std::max(share, std::min(options_.bandCols, cols_ - 1 - kMinUiCols));
    uiCols_ = cols_ - band - 1;
}

std::string TextScreen::TooSmallText(int minCols, int minRows) {
    return kTooSmallPrefix + std::to_string(minCols) + "x" + std::to_string(minRows);
}

std::vector<std::string> TextScreen::Render(const GuiRoot& root,
                                            const std::vector<std::string>& bandLines) const {
    std::vector<std::string> grid(static_cast<size_t>(rows_), std::string(static_cast<size_t>(cols_), ' '));
    if (rows_ == 0 || cols_ == 0) return grid;
    if (tooSmall()) {
        const std::string message = Cut(TooSmallText(kMinCols, kMinRows), cols_);
        grid[static_cast<size_t>(rows_ / 2)].replace(
            static_cast<size_t>((cols_ - static_cast<int>(message.size())) / 2), message.size(), message);
        return grid;
    }
    const std::vector<Row> rows = LayOut(root, uiCols_, rows_, options_).rows;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (const Placed& placed : rows[row]) {
            grid[row].replace(static_cast<size_t>(placed.col), placed.text.size(), placed.text);
        }
    }
    const int band = bandCol();
    for (int row = 0; row < rows_; ++row) {
        std::string& line = grid[static_cast<size_t>(row)];
        line[static_cast<size_t>(uiCols_)] = '|';
        if (row < static_cast<int>(bandLines.size())) {
            const std::string text = Cut(Printable(bandLines[static_cast<size_t>(row)]), bandCols());
            line.replace(static_cast<size_t>(band), text.size(), text);
        }
    }
    return grid;
}

GuiObject* TextScreen::ObjectAt(const GuiRoot& root, int col, int row) const {
    if (tooSmall() || col < 0 || col >= uiCols_ || row < 0 || row >= rows_) return nullptr;
    const std::vector<Row> rows = LayOut(root, uiCols_, rows_, options_).rows;
    if (row >= static_cast<int>(rows.size())) return nullptr;
    for (const Placed& placed : rows[static_cast<size_t>(row)]) {
        if (col >= placed.col && col < placed.col + static_cast<int>(placed.text.size())) return placed.object;
    }
    return nullptr;
}

std::vector<TextCell> TextScreen::TabOrder(const GuiRoot& root) const {
    if (tooSmall()) return {};
    const ListedScreens listed = LayOut(root, uiCols_, rows_, options_);
    std::vector<TextCell> order;
    for (size_t row = 0; row < listed.rows.size(); ++row) {
        for (const Placed& placed : listed.rows[row]) {
            if (!placed.pressable || !placed.object) continue;
            // The title's first letter, inside the bracket.
            order.push_back({placed.col + 1, static_cast<int>(row)});
        }
    }
    return order;
}

}  // namespace engine

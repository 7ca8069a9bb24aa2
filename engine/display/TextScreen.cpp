#include "engine/display/TextScreen.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"

namespace engine {

namespace {

constexpr const char* kTooSmallPrefix = "terminal too small: need at least ";
constexpr const char* kCoveredMark = " (covered)";
constexpr std::string_view kButtonPrefix = "btn_";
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

std::string Bar(double min, double max, double value) {
    const double range = max - min;
    const double ratio = range > 0 ? (value - min) / range : 0.0;
    const double share = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    const int filled = static_cast<int>(std::lround(share * TextScreen::kBarCells));
    return "[" + std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(TextScreen::kBarCells - filled), ' ') + "] " +
           std::to_string(std::lround(share * 100)) + "%";
}

std::string ButtonText(const GuiButton& button) {
    const std::string& title =
        button.selected() && !button.selectedTitle().empty() ? button.selectedTitle() : button.title();
    if (!title.empty()) return "[" + Printable(title) + "]";
    std::string_view name = button.name();
    if (name.starts_with(kButtonPrefix)) name.remove_prefix(kButtonPrefix.size());
    return name.empty() ? "[ ]" : "[" + Printable(std::string(name)) + "]";
}

struct Entry {
    std::string text;
    GuiObject* object = nullptr;
};

struct ScreenEntry {
    std::string name;
    std::vector<Entry> members;
    std::vector<const GuiObject*> buttons;
};

// The members of one screen in drawing order.
class MemberLister {
public:
    explicit MemberLister(ScreenEntry& screen) : screen_(screen) {}

    void List(GuiObject& o) {
        if (!Shown(o)) return;
        if (auto* button = dynamic_cast<GuiButton*>(&o)) {
            Add(ButtonText(*button), o);
            screen_.buttons.push_back(&o);
            ListOwnParts(*button, button->GetTextField());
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
            Add(Printable(text->displayText()), o);
        } else if (IsPicture(o)) {
            return;
        } else if (auto* component = dynamic_cast<GuiComponent*>(&o)) {
            for (GuiObject* child : component->children()) List(*child);
        }
    }

private:
    void Add(std::string text, GuiObject& o) {
        if (ShowsAnything(text)) screen_.members.push_back({std::move(text), &o});
    }

    // The widget's title and pictures are its own; the rest (a counter badge)
    // follows it.
    void ListOwnParts(const GuiComponent& widget, const GuiObject* title) {
        for (GuiObject* child : widget.children()) {
            if (child == title || child->name() == "title" || IsPicture(*child)) continue;
            // The title may be shown through a nested label or button.
            if (auto* nested = dynamic_cast<const GuiComponent*>(child);
                nested && title && nested->IsAncestorOf(title)) {
                continue;
            }
            List(*child);
        }
    }

    ScreenEntry& screen_;
};

std::string NameOf(const GuiObject& o, const char* fallback) {
    return o.name().empty() ? fallback : Printable(o.name());
}

// The open screens from the front to the back.
class ScreenLister {
public:
    std::vector<ScreenEntry> List(const GuiRoot& root) {
        ListHolder(root, NameOf(root, "root"), HolderKind::Root);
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
            const GuiComponent* component = AsHolder(child);
            if (!component) {
                loose.push_back(&child);
                continue;
            }
            EndLooseRun(loose, holderName);
            if (kind == HolderKind::Root) {
                ListHolder(*component, NameOf(child, "layer"), HolderKind::Layer);
            } else {
                ScreenEntry screen{NameOf(child, "screen"), {}, {}};
                MemberLister(screen).List(child);
                screens_.push_back(std::move(screen));
            }
        }
        EndLooseRun(loose, holderName);
    }

    void EndLooseRun(std::vector<GuiObject*>& loose, const std::string& layerName) {
        if (loose.empty()) return;
        ScreenEntry screen{layerName, {}, {}};
        MemberLister lister(screen);
        for (auto it = loose.rbegin(); it != loose.rend(); ++it) lister.List(**it);
        screens_.push_back(std::move(screen));
        loose.clear();
    }

    std::vector<ScreenEntry> screens_;
};

struct Placed {
    int col = 0;
    std::string text;
    GuiObject* object = nullptr;
};
using Row = std::vector<Placed>;

// The rows of the UI area: the screens' headers and packed members.
std::vector<Row> LayOut(const GuiRoot& root, int width, int rows) {
    const std::vector<ScreenEntry> screens = ScreenLister().List(root);
    const GuiStage* stage = root.stage();
    std::vector<Row> out;
    // The row of each screen's header, to count the screens left out.
    std::vector<size_t> headerRows;
    for (const ScreenEntry& screen : screens) {
        const bool covered =
            stage && !screen.buttons.empty() &&
            std::none_of(screen.buttons.begin(), screen.buttons.end(),
                         [stage](const GuiObject* button) { return stage->CanTouchObject(button); });
        headerRows.push_back(out.size());
        out.push_back({Placed{0, Cut(screen.name + (covered ? kCoveredMark : ""), width), nullptr}});
        const int room = width - TextScreen::kIndent;
        int col = width;  // no member row open yet
        for (const Entry& member : screen.members) {
            std::string text = member.text;
            if (static_cast<int>(text.size()) > room) {
                // A button keeps its closing bracket, so it still reads as one.
                const bool bracketed = text.front() == '[' && text.back() == ']' && room >= 3;
                text = bracketed ? Cut(text, room - 1) + "]" : Cut(text, room);
            }
            const int size = static_cast<int>(text.size());
            if (col == width || col + kGap + size > width) {
                out.emplace_back();
                col = TextScreen::kIndent;
            } else {
                col += kGap;
            }
            out.back().push_back({col, std::move(text), member.object});
            col += size;
        }
    }
    if (static_cast<int>(out.size()) > rows) {
        out.resize(static_cast<size_t>(std::max(rows - 1, 0)));
        const auto shown = std::count_if(headerRows.begin(), headerRows.end(),
                                         [&](size_t row) { return row < out.size(); });
        const auto left = static_cast<long>(screens.size()) - shown;
        out.push_back({Placed{0,
                              Cut("... " + std::to_string(left) + (left == 1 ? " more screen" : " more screens"),
                                  width),
                              nullptr}});
    }
    return out;
}

}  // namespace

TextScreen::TextScreen(int cols, int rows) : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)), uiCols_(0) {
    if (!tooSmall()) uiCols_ = cols_ - std::max(kMinBandCols, cols_ * 2 / 5) - 1;
}

std::vector<std::string> TextScreen::Render(const GuiRoot& root,
                                            const std::vector<std::string>& bandLines) const {
    std::vector<std::string> grid(static_cast<size_t>(rows_), std::string(static_cast<size_t>(cols_), ' '));
    if (rows_ == 0 || cols_ == 0) return grid;
    if (tooSmall()) {
        const std::string message =
            Cut(kTooSmallPrefix + std::to_string(kMinCols) + "x" + std::to_string(kMinRows), cols_);
        grid[static_cast<size_t>(rows_ / 2)].replace(
            static_cast<size_t>((cols_ - static_cast<int>(message.size())) / 2), message.size(), message);
        return grid;
    }
    const std::vector<Row> rows = LayOut(root, uiCols_, rows_);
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
    const std::vector<Row> rows = LayOut(root, uiCols_, rows_);
    if (row >= static_cast<int>(rows.size())) return nullptr;
    for (const Placed& placed : rows[static_cast<size_t>(row)]) {
        if (col >= placed.col && col < placed.col + static_cast<int>(placed.text.size())) return placed.object;
    }
    return nullptr;
}

}  // namespace engine

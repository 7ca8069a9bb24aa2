#include "engine/display/TextScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"

namespace engine {

namespace {

constexpr const char* kTooSmallPrefix = "terminal too small: need at least ";
// Cell numbers are held within this distance of the grid, so that an object
// placed or sized far off (or at a non-number) maps to a cell off the grid
// rather than to an integer that does not exist.
constexpr float kFarCell = 1 << 20;
// The widest bar drawn; a wider one lies mostly off the grid anyway.
constexpr int kMaxBarCells = 1 << 12;

int CellIndex(float position) {
    if (std::isnan(position)) return -1;
    return static_cast<int>(std::clamp(position, -kFarCell, kFarCell));
}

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

bool IsPicture(const GuiObject& o) {
    if (dynamic_cast<const GuiImage*>(&o)) return true;
    if (auto* loader = dynamic_cast<const GuiLoader*>(&o))
        return loader->hasContent() && !loader->component();
    if (auto* graph = dynamic_cast<const GuiGraph*>(&o)) return graph->shape() != GuiShape::None;
    return false;
}

// The cells an object covers and the row it writes on.
struct CellSpan {
    int firstCol, lastCol, firstRow, lastRow, textRow;
    int width() const { return lastCol - firstCol + 1; }
};

class Painter {
public:
    Painter(std::vector<std::string>& grid, int uiCols, int rows, Vec2 screenSize)
        : grid_(grid),
          uiCols_(uiCols),
          rows_(rows),
          colsPerPixel_(screenSize.x > 0 ? static_cast<float>(uiCols) / screenSize.x : 0),
          rowsPerPixel_(screenSize.y > 0 ? static_cast<float>(rows) / screenSize.y : 0) {}

    void DrawTree(const GuiComponent& root) {
        for (GuiObject* child : root.children()) Draw(*child);
    }

private:
    void Draw(const GuiObject& o) {
        if (!o.alive() || !o.visibleInParent() || o.alpha() <= 0) return;
        const CellSpan span = SpanOf(o);
        if (auto* button = dynamic_cast<const GuiButton*>(&o)) {
            const std::string& title = button->selected() && !button->selectedTitle().empty()
                                           ? button->selectedTitle()
                                           : button->title();
            Write(span, Bracketed(title.empty() ? " " : Printable(title), span.width()));
            DrawOwnParts(*button, button->GetTextField());
        } else if (auto* label = dynamic_cast<const GuiLabel*>(&o)) {
            Write(span, Cut(Printable(label->title()), span.width()));
            DrawOwnParts(*label, label->GetTextField());
        } else if (auto* bar = dynamic_cast<const GuiProgressBar*>(&o)) {
            Write(span, Bar(bar->min(), bar->max(), bar->shownValue(), std::min(span.width(), kMaxBarCells)));
            DrawOwnParts(*bar, bar->GetChild("title"));
        } else if (auto* slider = dynamic_cast<const GuiSlider*>(&o)) {
            Write(span,
                  Bar(slider->min(), slider->max(), slider->value(), std::min(span.width(), kMaxBarCells)));
            DrawOwnParts(*slider, slider->GetChild("title"));
        } else if (auto* text = dynamic_cast<const GuiTextField*>(&o)) {
            WriteAligned(span, Cut(Printable(text->displayText()), span.width()), text->textFormat().align);
        } else if (IsPicture(o)) {
            Blank(span);
        } else if (auto* component = dynamic_cast<const GuiComponent*>(&o)) {
            DrawTree(*component);
        }
    }

    // The widget's title and pictures are its own picture; the rest (a
    // counter badge) is drawn over it.
    void DrawOwnParts(const GuiComponent& widget, const GuiObject* title) {
        for (GuiObject* child : widget.children()) {
            if (child == title || child->name() == "title" || IsPicture(*child)) continue;
            // The title may be shown through a nested label or button.
            if (auto* nested = dynamic_cast<const GuiComponent*>(child);
                nested && title && nested->IsAncestorOf(title)) {
                continue;
            }
            Draw(*child);
        }
    }

    static std::string Bracketed(const std::string& title, int width) {
        const std::string whole = "[" + title + "]";
        if (static_cast<int>(whole.size()) <= width || width < 3) return Cut(whole, width);
        return "[" + title.substr(0, static_cast<size_t>(width - 2)) + "]";
    }

    static std::string Bar(double min, double max, double value, int width) {
        const double range = max - min;
        const double ratio = range > 0 ? (value - min) / range : 0.0;
        const double share = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
        const std::string percent = std::to_string(std::lround(share * 100)) + "%";
        const int inner = width - 3 - static_cast<int>(percent.size());  // "[", "] "
        if (inner < 3) return Cut(percent, width);
        const int filled = static_cast<int>(std::lround(share * inner));
        return "[" + std::string(static_cast<size_t>(filled), '#') +
               std::string(static_cast<size_t>(inner - filled), ' ') + "] " + percent;
    }

    CellSpan SpanOf(const GuiObject& o) const {
        const Vec2 corners[] = {o.LocalToGlobal({0, 0}), o.LocalToGlobal({o.width(), 0}),
                                o.LocalToGlobal({0, o.height()}), o.LocalToGlobal({o.width(), o.height()})};
        float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        for (const Vec2& c : corners) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            top = std::min(top, c.y);
            bottom = std::max(bottom, c.y);
        }
        CellSpan span{};
        Cover(left * colsPerPixel_, right * colsPerPixel_, span.firstCol, span.lastCol);
        Cover(top * rowsPerPixel_, bottom * rowsPerPixel_, span.firstRow, span.lastRow);
        const int centreRow = CellIndex(std::floor((top + bottom) / 2 * rowsPerPixel_));
        span.textRow = std::clamp(centreRow, span.firstRow, span.lastRow);
        return span;
    }

    // The cells whose centres lie in [from, to), else the cell of the middle.
    static void Cover(float from, float to, int& first, int& last) {
        first = CellIndex(std::ceil(from - 0.5f));
        last = CellIndex(std::ceil(to - 0.5f)) - 1;
        if (last < first) first = last = CellIndex(std::floor((from + to) / 2));
    }

    void Write(const CellSpan& span, const std::string& text) { Put(span.textRow, span.firstCol, text); }

    void WriteAligned(const CellSpan& span, const std::string& text, GuiAlign align) {
        const int room = span.width() - static_cast<int>(text.size());
        const int shift = align == GuiAlign::Center ? room / 2 : align == GuiAlign::Right ? room : 0;
        Put(span.textRow, span.firstCol + std::max(shift, 0), text);
    }

    void Blank(const CellSpan& span) {
        const int firstCol = std::max(span.firstCol, 0), lastCol = std::min(span.lastCol, uiCols_ - 1);
        if (lastCol < firstCol) return;
        const std::string blanks(static_cast<size_t>(lastCol - firstCol + 1), ' ');
        for (int row = std::max(span.firstRow, 0); row <= std::min(span.lastRow, rows_ - 1); ++row) {
            Put(row, firstCol, blanks);
        }
    }

    // Writes inside the UI area only.
    void Put(int row, int col, const std::string& text) {
        if (row < 0 || row >= rows_) return;
        for (size_t i = 0; i < text.size(); ++i) {
            const int c = col + static_cast<int>(i);
            if (c >= 0 && c < uiCols_) grid_[static_cast<size_t>(row)][static_cast<size_t>(c)] = text[i];
        }
    }

    std::vector<std::string>& grid_;
    int uiCols_;
    int rows_;
    float colsPerPixel_;
    float rowsPerPixel_;
};

}  // namespace

TextScreen::TextScreen(int cols, int rows, Vec2 screenSize)
    : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)), screenSize_(screenSize), uiCols_(0) {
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
    Painter(grid, uiCols_, rows_, screenSize_).DrawTree(root);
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

std::optional<Vec2> TextScreen::ScreenPoint(int col, int row) const {
    if (tooSmall() || col < 0 || col >= uiCols_ || row < 0 || row >= rows_) return std::nullopt;
    return Vec2{(static_cast<float>(col) + 0.5f) * screenSize_.x / static_cast<float>(uiCols_),
                (static_cast<float>(row) + 0.5f) * screenSize_.y / static_cast<float>(rows_)};
}

std::optional<TextCell> TextScreen::CellOf(Vec2 p) const {
    if (tooSmall() || screenSize_.x <= 0 || screenSize_.y <= 0) return std::nullopt;
    if (p.x < 0 || p.y < 0 || p.x >= screenSize_.x || p.y >= screenSize_.y) return std::nullopt;
    const int col = static_cast<int>(std::floor(p.x * static_cast<float>(uiCols_) / screenSize_.x));
    const int row = static_cast<int>(std::floor(p.y * static_cast<float>(rows_) / screenSize_.y));
    return TextCell{std::min(col, uiCols_ - 1), std::min(row, rows_ - 1)};
}

}  // namespace engine

#include "app/terminal/TerminalInput.h"

#include <algorithm>

namespace app {

namespace {

TerminalAction Touch(TerminalActionKind kind, engine::TextCell cell) { return {kind, cell}; }

}  // namespace

TerminalInput::TerminalInput(int cols, int rows) : cols_(1), rows_(1) {
    SetGrid(cols, rows);
    cursor_ = {cols_ / 2, rows_ / 2};
}

void TerminalInput::SetGrid(int cols, int rows) {
    // A terminal can report no size at all; one cell keeps the cursor defined.
    cols_ = std::max(1, cols);
    rows_ = std::max(1, rows);
    cursor_ = Clamp(cursor_);
}

engine::TextCell TerminalInput::Clamp(engine::TextCell cell) const {
    return {std::clamp(cell.col, 0, cols_ - 1), std::clamp(cell.row, 0, rows_ - 1)};
}

bool TerminalInput::Inside(engine::TextCell cell) const { return Clamp(cell) == cell; }

void TerminalInput::Tap(engine::TextCell cell, std::vector<TerminalAction>& out) {
    if (down_ != DownBy::Nothing) out.push_back(Touch(TerminalActionKind::TouchRelease, downCell_));
    out.push_back(Touch(TerminalActionKind::TouchPress, cell));
    down_ = DownBy::Tap;
    downCell_ = cell;
    releaseDue_ = true;
}

std::vector<TerminalAction> TerminalInput::OnKey(TerminalKey key) {
    std::vector<TerminalAction> out;
    switch (key) {
        case TerminalKey::Up:
            cursor_ = Clamp({cursor_.col, cursor_.row - 1});
            break;
        case TerminalKey::Down:
            cursor_ = Clamp({cursor_.col, cursor_.row + 1});
            break;
        case TerminalKey::Left:
            cursor_ = Clamp({cursor_.col - 1, cursor_.row});
            break;
        case TerminalKey::Right:
            cursor_ = Clamp({cursor_.col + 1, cursor_.row});
            break;
        case TerminalKey::Press:
            Tap(cursor_, out);
            break;
        case TerminalKey::Back:
            out.push_back({TerminalActionKind::Back, {}});
            break;
        case TerminalKey::Home:
            out.push_back({TerminalActionKind::Home, {}});
            break;
        case TerminalKey::Quit:
            out.push_back({TerminalActionKind::Quit, {}});
            break;
    }
    return out;
}

std::vector<TerminalAction> TerminalInput::OnMouse(const MouseReport& report) {
    std::vector<TerminalAction> out;
    const engine::TextCell cell = Clamp(report.cell);
    switch (report.change) {
        case MouseChange::Pressed:
            if (down_ == DownBy::Mouse) {
                if (cell != downCell_) out.push_back(Touch(TerminalActionKind::TouchMove, cell));
                downCell_ = cell;
                break;
            }
            if (!Inside(report.cell)) break;
            if (down_ == DownBy::Tap) out.push_back(Touch(TerminalActionKind::TouchRelease, downCell_));
            out.push_back(Touch(TerminalActionKind::TouchPress, cell));
            down_ = DownBy::Mouse;
            downCell_ = cell;
            releaseDue_ = false;
            break;
        case MouseChange::Moved:
            // Terminals report one motion per cell crossed, or more; only a
            // new cell is a move for the host.
            if (down_ == DownBy::Mouse && cell != downCell_) {
                out.push_back(Touch(TerminalActionKind::TouchMove, cell));
                downCell_ = cell;
            }
            break;
        case MouseChange::Released:
            if (down_ == DownBy::Mouse) {
                out.push_back(Touch(TerminalActionKind::TouchRelease, cell));
                down_ = DownBy::Nothing;
            }
            break;
        case MouseChange::Clicked:
            if (down_ == DownBy::Mouse) {
                // The press was seen already: the click only ends it.
                out.push_back(Touch(TerminalActionKind::TouchRelease, cell));
                down_ = DownBy::Nothing;
            } else if (Inside(report.cell)) {
                Tap(cell, out);
            }
            break;
    }
    return out;
}

std::vector<TerminalAction> TerminalInput::NextFrame() {
    std::vector<TerminalAction> out;
    if (releaseDue_) {
        releaseDue_ = false;
        if (down_ == DownBy::Tap) {
            out.push_back(Touch(TerminalActionKind::TouchRelease, downCell_));
            down_ = DownBy::Nothing;
        }
    }
    return out;
}

}  // namespace app

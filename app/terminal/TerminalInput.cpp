/*
 * Holds one finger, one cursor and a typing flag, and turns each key or mouse record into a list
 * of actions to apply in order. down_ says who holds the touch, downCell_ where it last was, and
 * releaseDue_ that NextFrame still owes its release. Keys and mouse share that one touch, so a new
 * press first ends a tap still down. Grid, stops and the typing flag have to be set before the key
 * they are to affect.
 */
#include "app/terminal/TerminalInput.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace app {

namespace {

TerminalAction Touch(TerminalActionKind kind, engine::TextCell cell) { return {kind, cell}; }

// Whether a place lies on the arrow's side of the cursor.
bool OnArrowSide(TerminalKey arrow, engine::TextCell from, engine::TextCell to) {
    switch (arrow) {
        case TerminalKey::Up:
            return to.row < from.row;
        case TerminalKey::Down:
            return to.row > from.row;
        case TerminalKey::Left:
            return to.col < from.col;
        case TerminalKey::Right:
            return to.col > from.col;
        default:
            return false;
    }
}

// Nearest row first, then nearest column: an arrow keeps to its line.
std::tuple<int, int> Distance(engine::TextCell from, engine::TextCell to) {
    return {std::abs(to.row - from.row), std::abs(to.col - from.col)};
}

}  // namespace

TerminalInput::TerminalInput(int cols, int rows) : cols_(1), rows_(1) {
    SetGrid(cols, rows);
    // SetGrid has raised both sizes to at least 1, so the centre is a real cell: 80 x 24 gives
    // column 40, row 12, and 0 x 0 gives column 0, row 0.
    cursor_ = {cols_ / 2, rows_ / 2};
}

void TerminalInput::SetGrid(int cols, int rows) {
    // A terminal can report no size at all; one cell keeps the cursor defined.
    cols_ = std::max(1, cols);
    rows_ = std::max(1, rows);
    cursor_ = Clamp(cursor_);
}

engine::TextCell TerminalInput::Clamp(engine::TextCell cell) const {
    // std::clamp needs its low bound not above its high one, which holds because cols_ and rows_
    // are at least 1.
    return {std::clamp(cell.col, 0, cols_ - 1), std::clamp(cell.row, 0, rows_ - 1)};
}

bool TerminalInput::Inside(engine::TextCell cell) const { return Clamp(cell) == cell; }

void TerminalInput::Tap(engine::TextCell cell, std::vector<TerminalAction>& out) {
    // This also ends a touch the mouse holds; the mouse's own later release is then dropped, as
    // down_ is no longer Mouse. Two taps before one frame give press, release, press, and
    // NextFrame gives the last release.
    if (down_ != DownBy::Nothing) out.push_back(Touch(TerminalActionKind::TouchRelease, downCell_));
    out.push_back(Touch(TerminalActionKind::TouchPress, cell));
    down_ = DownBy::Tap;
    downCell_ = cell;
    releaseDue_ = true;
}

engine::TextCell TerminalInput::ArrowStep(TerminalKey arrow) const {
    if (stops_.arrowPlaces.empty()) {
        switch (arrow) {
            case TerminalKey::Up:
                return Clamp({cursor_.col, cursor_.row - 1});
            case TerminalKey::Down:
                return Clamp({cursor_.col, cursor_.row + 1});
            case TerminalKey::Left:
                return Clamp({cursor_.col - 1, cursor_.row});
            // This is Right, since OnKey passes only the four arrows.
            default:
                return Clamp({cursor_.col + 1, cursor_.row});
        }
    }
    std::optional<engine::TextCell> best;
    std::tuple<int, int> bestDistance;
    for (const engine::TextCell place : stops_.arrowPlaces) {
        if (!Inside(place) || !OnArrowSide(arrow, cursor_, place)) continue;
        // Tuples compare the row part first. For Down from row 5, column 10, a place at row 6,
        // column 30 is at (1, 20) and beats one at row 8, column 10, at (3, 0).
        const auto distance = Distance(cursor_, place);
        // The strict comparison lets the earlier of two equally near places win.
        if (!best || distance < bestDistance) {
            best = place;
            bestDistance = distance;
        }
    }
    return best.value_or(cursor_);
}

engine::TextCell TerminalInput::TabStep(TerminalKey direction) const {
    std::vector<engine::TextCell> order;
    for (const engine::TextCell stop : stops_.tabOrder) {
        // Stops outside the grid are left out before any indexing, so stepping and wrapping pass
        // over them.
        if (Inside(stop)) order.push_back(stop);
    }
    if (order.empty()) return cursor_;
    const auto at = std::find(order.begin(), order.end(), cursor_);
    const bool forward = direction == TerminalKey::Next;
    if (at == order.end()) return forward ? order.front() : order.back();
    const auto index = static_cast<size_t>(at - order.begin());
    // Adding the size before taking 1 keeps the unsigned index from wrapping below zero: from
    // index 0 of 4, Shift-Tab gives (0 + 4 - 1) % 4 = 3.
    return forward ? order[(index + 1) % order.size()] : order[(index + order.size() - 1) % order.size()];
}

bool TerminalInput::OnTypingKey(const KeyPress& key, std::vector<TerminalAction>& out) {
    TerminalAction action;
    // The text is tested before the key's job because some keys have both: Space is Press with
    // text and b is Back with text, and here both must type. Enter and Backspace carry no text, so
    // they reach Submit and Erase.
    if (key.key == TerminalKey::Cancel) {
        action.kind = TerminalActionKind::StopTyping;
    } else if (!key.text.empty()) {
        action.kind = TerminalActionKind::Type;
        action.text = key.text;
    } else if (key.key == TerminalKey::Press) {
        action.kind = TerminalActionKind::Submit;
    } else if (key.key == TerminalKey::Back) {
        action.kind = TerminalActionKind::Erase;
    } else {
        // The false return makes OnKey carry on with the same key, and its actions follow this
        // StopTyping in the same list.
        out.push_back({TerminalActionKind::StopTyping, {}});
        typing_ = false;
        return false;
    }
    // Dropped at once, so a key that comes before the next SetTyping already acts as a game key.
    if (action.kind != TerminalActionKind::Type && action.kind != TerminalActionKind::Erase) typing_ = false;
    out.push_back(std::move(action));
    return true;
}

std::vector<TerminalAction> TerminalInput::OnKey(KeyPress key) {
    std::vector<TerminalAction> out;
    if (typing_ && OnTypingKey(key, out)) return out;
    switch (key.key) {
        case TerminalKey::Up:
        case TerminalKey::Down:
        case TerminalKey::Left:
        case TerminalKey::Right:
            cursor_ = ArrowStep(key.key);
            break;
        case TerminalKey::Next:
        case TerminalKey::Previous:
            cursor_ = TabStep(key.key);
            break;
        case TerminalKey::Press:
            Tap(cursor_, out);
            break;
        case TerminalKey::Number: {
            const auto& numbered = stops_.numbered;
            // Numbers count from 1 and the default is 0, so this check keeps the index below
            // within the list.
            if (key.number < 1 || key.number > static_cast<int>(numbered.size())) break;
            const engine::TextCell entry = numbered[static_cast<size_t>(key.number - 1)];
            if (!Inside(entry)) break;
            cursor_ = entry;
            Tap(cursor_, out);
            break;
        }
        case TerminalKey::Back:
            out.push_back({TerminalActionKind::Back, {}});
            break;
        case TerminalKey::Home:
            out.push_back({TerminalActionKind::Home, {}});
            break;
        case TerminalKey::Quit:
            out.push_back({TerminalActionKind::Quit, {}});
            break;
        // These two have a meaning only while typing, which OnTypingKey has handled by now.
        case TerminalKey::Cancel:
        case TerminalKey::Character:
            break;
    }
    return out;
}

std::vector<TerminalAction> TerminalInput::OnMouse(const MouseReport& report) {
    std::vector<TerminalAction> out;
    // Drags and releases use the pulled-in cell, while a new press tests the reported one: on 80
    // columns, column 85 drags to 79 but starts no touch.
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
            // The tap this release was due for has just ended; the mouse's touch waits for its own
            // release.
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
            // A tap is not ended by the mouse button: its release stays with NextFrame.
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

// To be called before the frame's input is read: a tap made afterwards then stays down through the
// coming frame and is released by the next call.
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

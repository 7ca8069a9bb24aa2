#include "app/terminal/TerminalDriver.h"

#include <cmath>
#include <utility>

#include "engine/display/PictureTouch.h"
#include "engine/scene/Host.h"

namespace app {

TerminalDriver::TerminalDriver(engine::Host& host, CellToTouch cellToTouch, double awaySeconds)
    : host_(host),
      cellToTouch_(std::move(cellToTouch)),
      // A negative or unreadable time would bring the application back before
      // it left, or never.
      awaySeconds_(std::isfinite(awaySeconds) && awaySeconds >= 0 ? awaySeconds : kDefaultAwaySeconds) {}

void TerminalDriver::SetGrid(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
}

engine::TouchPlace TerminalDriver::PlaceOf(engine::TextCell cell) const {
    if (cellToTouch_) return cellToTouch_(cell, cols_, rows_);
    return engine::PictureTouch::UiObjectAt(cell, cols_, rows_);
}

void TerminalDriver::Apply(const TerminalAction& action, double nowSeconds) {
    switch (action.kind) {
        case TerminalActionKind::TouchPress:
            if (!away()) touch_.Press(PlaceOf(action.cell));
            break;
        case TerminalActionKind::TouchMove:
            touch_.Move(PlaceOf(action.cell));
            break;
        case TerminalActionKind::TouchRelease:
            touch_.Release(PlaceOf(action.cell));
            break;
        case TerminalActionKind::Back:
            if (!away()) host_.PressKey(engine::KeyCode::Escape);
            break;
        case TerminalActionKind::Home:
            if (!away()) GoHome(nowSeconds);
            break;
        case TerminalActionKind::Quit:
            if (away()) ComeBack();
            host_.Quit();
            break;
    }
}

void TerminalDriver::Tick(double nowSeconds) {
    if (awayUntil_ && nowSeconds >= *awayUntil_) ComeBack();
}

void TerminalDriver::GoHome(double nowSeconds) {
    // The system takes the screen away from under the finger.
    touch_.Release(engine::TouchPlace::Nothing());
    awayUntil_ = nowSeconds + awaySeconds_;
    host_.SetPause(true);
    host_.SetFocus(false);
}

void TerminalDriver::ComeBack() {
    awayUntil_.reset();
    host_.SetPause(false);
    host_.SetFocus(true);
}

}  // namespace app

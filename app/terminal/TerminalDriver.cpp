/*
 * Maps each action to calls on the touch, the typing or the host. Apply looks up a cell's place
 * when the action comes, on the grid last given to SetGrid. A press remembers the text input under
 * it, so that the release can tell a tap on it from a drag. Home sets awayUntil_, and Tick has to
 * keep being called for the application to return by itself.
 */
#include "app/terminal/TerminalDriver.h"

#include <cmath>
#include <utility>

#include "engine/display/PictureTouch.h"
#include "engine/gui/GuiWidgets.h"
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
        case TerminalActionKind::TouchPress: {
            if (away()) break;
            const engine::TouchPlace place = PlaceOf(action.cell);
            engine::GuiObject* object = place.object();
            // Pressing the input already typed into keeps the typing going, while a place with no
            // object ends it.
            if (object != typing_.target()) typing_.Stop();
            // Held as a Ref because frames run between press and release, and the input may be
            // gone by then.
            pressedInput_ = dynamic_cast<engine::GuiTextInput*>(object) ? object->ref() : engine::Ref<engine::GuiObject>{};
            touch_.Press(place);
            break;
        }
        case TerminalActionKind::TouchMove:
            touch_.Move(PlaceOf(action.cell));
            break;
        case TerminalActionKind::TouchRelease: {
            const engine::TouchPlace place = PlaceOf(action.cell);
            touch_.Release(place);
            // Read after the release, so an input destroyed by what the release set off gives null
            // here. The cast below holds because nothing but a GuiTextInput is ever stored in
            // pressedInput_.
            engine::GuiObject* pressed = pressedInput_.get();
            pressedInput_ = {};
            // A tap on the input: pressed and released on it.
            if (pressed && place.object() == pressed) typing_.Begin(static_cast<engine::GuiTextInput&>(*pressed));
            break;
        }
        case TerminalActionKind::Type:
            typing_.Type(action.text);
            break;
        case TerminalActionKind::Erase:
            typing_.Erase();
            break;
        case TerminalActionKind::Submit:
            typing_.Submit();
            break;
        case TerminalActionKind::StopTyping:
            typing_.Stop();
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
    // The system takes the screen away from under the finger, and the keyboard with it.
    touch_.Release(engine::TouchPlace::Nothing());
    pressedInput_ = {};
    typing_.Stop();
    // Home at 12.0 with 1.0 seconds away returns on the first Tick at 13.0 or later. It is set
    // before the host is told, so away() is already true for whatever the pause raises.
    awayUntil_ = nowSeconds + awaySeconds_;
    host_.SetPause(true);
    host_.SetFocus(false);
}

void TerminalDriver::ComeBack() {
    // Cleared first, so away() is already false while the host resumes.
    awayUntil_.reset();
    host_.SetPause(false);
    host_.SetFocus(true);
}

}  // namespace app

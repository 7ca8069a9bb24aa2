#pragma once
// Carries out the terminal's actions on the engine host, as a phone's touch
// screen and system keys would: touches go through ScreenTouch at the place
// their cell shows (a UI object, which a press and a release on it taps, or
// a screen point of the world, which presses, drags and releases there), Back
// is the Escape key of the next frame, Home sends the application to the
// background and brings it back a little later, Quit asks the host to quit.
//
// Home raises Paused then FocusLost at once, and Resumed then FocusGained
// when awaySeconds have passed (Tick). While away, touches are not pressed
// and Back is dropped, as nothing of the game is on the screen; a touch that
// is down when Home is pressed ends where it last was. Quit while away
// brings the application back first, so that it quits from the foreground.
//
// A tap on a text input (a press and a release on its entry, by the mouse or
// Enter or Space at the cursor) starts typing into it when a player could
// (InputTyping); a press anywhere else ends the typing, keeping the text.
// The typing actions (Type, Erase, Submit, StopTyping) go to that input;
// without one they do nothing. Home ends the typing, as the phone's keyboard
// goes away with the application.
//
// A cell that shows nothing to touch (a header, the band without a world, a
// grid too small) presses nothing; a release there ends the touch where it
// last was (a touch on an object without a click), so a drag off the picture
// never leaves a finger down. The host must outlive the driver. Main thread
// only.

#include <functional>
#include <optional>

#include "app/terminal/InputTyping.h"
#include "app/terminal/TerminalInput.h"
#include "engine/display/ScreenTouch.h"
#include "engine/display/TextScreen.h"
#include "engine/display/TouchPlace.h"
#include "engine/scene/Ref.h"

namespace engine {
class GuiObject;
class GuiTextInput;
class Host;
}

namespace app {

// What a cell of a cols x rows picture shows to touch.
using CellToTouch = std::function<engine::TouchPlace(engine::TextCell cell, int cols, int rows)>;

class TerminalDriver {
public:
    static constexpr double kDefaultAwaySeconds = 1.0;

    // An empty cellToTouch takes the UI objects of the picture's own layout
    // (engine::PictureTouch), and no world.
    explicit TerminalDriver(engine::Host& host, CellToTouch cellToTouch = {},
                            double awaySeconds = kDefaultAwaySeconds);

    void SetGrid(int cols, int rows);
    void Apply(const TerminalAction& action, double nowSeconds);
    // Brings the application back from Home once its time away is over.
    void Tick(double nowSeconds);

    bool away() const { return awayUntil_.has_value(); }
    engine::TouchRoute touchRoute() const { return touch_.route(); }
    // The text input typed into now, or null.
    engine::GuiTextInput* typingInto() const { return typing_.target(); }

private:
    engine::TouchPlace PlaceOf(engine::TextCell cell) const;
    void GoHome(double nowSeconds);
    void ComeBack();

    engine::Host& host_;
    CellToTouch cellToTouch_;
    double awaySeconds_;
    int cols_ = 1;
    int rows_ = 1;
    engine::ScreenTouch touch_;
    std::optional<double> awayUntil_;
    InputTyping typing_;
    // The text input the touch down was pressed on, which its release there starts typing into.
    engine::Ref<engine::GuiObject> pressedInput_;
};

}  // namespace app

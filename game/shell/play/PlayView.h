#pragma once
// What a player sees of the running client, for a terminal or a script's
// `view`: the UI root drawn by engine::TextScreen, with the board world's
// text picture in the screen's band while the world is shown (BoardTextView,
// then a blank line and the prop bar, PropBarTextView), and what a touch on a
// cell of that picture reaches, and where its keys lead.
//
// The band is as wide as its widest line (the board's 34 columns) when the
// UI area can spare it (engine::TextScreen), so that an 80 x 24 picture holds
// the whole board, its HUD line and the prop bar. The screens that come and
// go by themselves (the flying gift, the banners, the spent-coin text, tips,
// reward flights and the click mask) are listed after the
// others, so that their coming never moves the rows under the mouse. The
// main cash icons read as the currency symbol of the player's country
// (KVStrConst::Money), as on the phone: the title bar's "[cash $17.43]".
//
// CurrentWorld is the board world on the game-play root ("[GamePlay]"), or
// null when that root is not there or carries no world; it may be hidden (see
// IsShown). Picture reads the host's screen size and the UI stage of the
// current host; without a host it is empty.
//
// TouchAt answers for a cell (col, row) of the same cols x rows picture as it
// would be drawn now: in the UI area the object drawn there
// (TextScreen::ObjectAt); in the band, on a board cell of the shown world or
// on a prop's entry, the screen point (pixels, y down) where that cell's
// centre or that prop's button is seen through the camera that shows the
// board (the camera tagged "MainCamera", else the first active camera), so
// that the touch reaches the block or the button there through the world's
// pointer input; anything else is nothing.
//
// KeyStopsAt gives the same picture's key places: Tab leads through the
// pressable entries a touch can reach (TextScreen::TabOrder), the arrows
// between the board's cells and the prop bar's entries, and the number keys
// 1 to 3 press the props. Reads only (the stage is made on first use, as the
// toolkit does). Main thread only.

#include <string>
#include <vector>

#include "engine/display/KeyStops.h"
#include "engine/display/TextScreen.h"
#include "engine/display/TouchPlace.h"

namespace engine {
class GuiObject;
}

namespace ProjectApp {

class GamePlayWorld;

namespace PlayView {

GamePlayWorld* CurrentWorld();
// Whether the world is on screen: its object active and the world enabled.
bool IsShown(const GamePlayWorld& world);
// cols x rows characters (see engine::TextScreen for the layout), marking
// the text input the keyboard types into (null: none).
std::vector<std::string> Picture(int cols, int rows, const engine::GuiObject* typingInto = nullptr);
// What a touch on the cell of a cols x rows picture lands on.
engine::TouchPlace TouchAt(engine::TextCell cell, int cols, int rows);
// Where the keys lead in a cols x rows picture.
engine::KeyStops KeyStopsAt(int cols, int rows);

}  // namespace PlayView
}  // namespace ProjectApp

#pragma once
// The host's screen as a picture of characters, for a terminal or a log.
//
// Layout: the grid is split into the UI area on the left and a band on the
// right for lines the caller draws itself (the world below the UI, such as a
// board), with a '|' column between them. The band takes two fifths of the
// columns (at least kMinBandCols), so an 80 x 24 terminal gets a 47-column UI
// area and a 32-column band; wider terminals widen both. The UI area shows the
// whole screen, stretched on its own in each direction: the screen's width
// over the area's columns, its height over all the rows. Grids smaller than
// kMinCols x kMinRows show one centred line saying so and have no UI area.
//
// What is drawn: every object under the UI root that is visible (itself, its
// group, its page gear, and every parent) and not fully transparent, in
// drawing order, later objects over earlier ones. An object covers the cells
// whose centres lie inside its scaled, placed rectangle (the cell of its
// centre when it is smaller than a cell) and writes on the row of its centre:
//   text field   its text on one line, cut at its width, placed by its
//                alignment (left, centre, right) within that width
//   button       "[title]" ("[ ]" without a title), cut at its width
//   label        its title as text
//   progress bar "[####      ] 40%" from its shown value within min..max,
//                the bar filling what the percent leaves of the width (only
//                the percent when fewer than three bar cells are left)
//   slider       as a progress bar
//   picture      (image, loader with a picture, graph with a shape)
//                nothing, but it hides what lies under it, as its pixels would
// A loader's component content is not drawn: the toolkit gives it no place
// on the stage (touches do not reach it either).
// Buttons, labels, bars and sliders draw their title and bar parts themselves;
// their other children (a badge counter on a button) are drawn after them.
// Characters outside printable ASCII show as '?' (a whole UTF-8 sequence as
// one) so that every row is exactly `cols` characters wide.
//
// Pure: reads the given root and nothing else; no terminal library.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class GuiRoot;

struct TextCell {
    int col = 0;
    int row = 0;
    friend bool operator==(const TextCell&, const TextCell&) = default;
};

class TextScreen {
public:
    static constexpr int kMinCols = 40;
    static constexpr int kMinRows = 12;
    static constexpr int kMinBandCols = 16;

    // A grid of cols x rows characters over a screen of the given size in
    // pixels (the host's device screen).
    TextScreen(int cols, int rows, Vec2 screenSize);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    bool tooSmall() const { return cols_ < kMinCols || rows_ < kMinRows; }
    // Columns 0 .. uiCols()-1 show the UI; 0 when the grid is too small.
    int uiCols() const { return uiCols_; }
    // The first column of the band (after the separator); cols() when too small.
    int bandCol() const { return tooSmall() ? cols_ : uiCols_ + 1; }
    int bandCols() const { return cols_ - bandCol(); }

    // The picture: rows() strings of cols() characters. bandLines go to the
    // band from its top row, each cut at the band's width; lines past the
    // last row are left out.
    std::vector<std::string> Render(const GuiRoot& root,
                                    const std::vector<std::string>& bandLines = {}) const;

    // The screen point (pixels, y down) at the centre of a UI-area cell, so
    // that a click on a drawn object becomes a touch on it; nothing for cells
    // outside the UI area.
    std::optional<Vec2> ScreenPoint(int col, int row) const;
    // The UI-area cell that shows a screen point; nothing for points off screen.
    std::optional<TextCell> CellOf(Vec2 screenPoint) const;

private:
    int cols_;
    int rows_;
    Vec2 screenSize_;
    int uiCols_;
};

}  // namespace engine

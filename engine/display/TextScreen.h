#pragma once
// The host's screen as a picture of characters, for a terminal or a log.
//
// Layout: the grid is split into the UI area on the left and a band on the
// right for lines the caller draws itself (the world below the UI, such as a
// board), with a '|' column between them. The band takes two fifths of the
// columns (at least kMinBandCols), or the width the caller's lines need
// (Options::bandCols) when that is more, as long as the UI area keeps
// kMinUiCols: an 80 x 24 terminal gets a 47-column UI area and a 32-column
// band, or a 45-column UI area beside a 34-column board. Grids smaller than
// kMinCols x kMinRows show one centred line saying so (TooSmallText) and
// have no UI area.
//
// The UI area is a list of the open screens, not a map of their places: the
// game's package members carry no place or size of their own, so a map would
// draw every one of them into the same corner. The list runs from the front
// to the back: the root's layers (its components) from the last drawn to the
// first, and in a layer its screens (its components, a view made of one
// button such as a click mask among them) from the last child to the first. Screens that come and go by themselves (Options::
// isTransient: a flying gift, a banner) follow all the others, in the same
// order, so that their coming and going never moves the rows of the others.
// Other objects lying loose in a layer (or on the root) are listed together
// under the layer's name, one entry for each run of them that shows anything.
// Each screen is a header row with its name, followed by " (covered)" when it
// shows buttons and a touch can reach none of them (behind a dialog's mask),
// then its members in drawing order, packed left to right two spaces apart
// from column kIndent and wrapping at the area's width:
//   text field   its text, when it shows any; a text that shows no letter
//                and is not part of a widget is a value, which says what it
//                counts by the word (EntryLabel::WordOf) of the nearest
//                component with one that holds it below the screen: "6" in
//                "com_highestNumber" reads "number 6". A text wider than the
//                area wraps onto rows of its own at spaces (a word longer
//                than a row is cut), each row its text field's entry
//   button       its label in square brackets, or in parentheses when a
//                click on it does nothing (engine::EntryLabel), with ": on"
//                or ": off" for a switch: "[close]", "[MUSIC: on]",
//                "[cash 0.00]", "(invite)"
//   text input   its prompt and a colon, then what it holds: "____" while
//                empty, its text, or one '*' a character for a password:
//                "[Email address: ____]", "[Password: ****]"; an input
//                without a prompt is what it holds alone, "[____]". In
//                square brackets when a player can type into it
//                (EntryLabel::Typable), between '>' and '<' while it is the
//                one typed into (Options::typingInto), in parentheses when
//                it cannot be edited or a touch cannot reach it. The marks
//                take the same room, so typing never moves the rows
//   label        its title
//   progress bar "[####      ] 40%": its shown value within min..max on a
//                bar of kBarCells cells
//   slider       as a progress bar
//   picture      (image, loader with a picture, graph) nothing; inside a
//                button, a loader whose URL Options::pictureText gives a
//                text shows it before the button's values, glued to the
//                first unless that begins with it: "[cash $17.43]"
//                (EntryLabel); without a value it says nothing. A value
//                that repeats the one before it is read once.
// Buttons, labels, bars and sliders give their title and pictures themselves;
// their other children (a badge counter on a button) follow them. A loader's
// component content is not listed: the toolkit gives it no place on the
// stage, so touches do not reach it either. What is hidden (itself, a parent,
// its group or gear page) or fully transparent is left out, screens and
// layers included; a screen with nothing to show is its header alone. Any
// other entry wider than the area is cut at its width, a button keeping its
// closing bracket. When the rows run out, the last row says how many rows of
// the list it holds back ("... 4 more lines"). Characters outside printable
// ASCII show as '?' (a whole UTF-8 sequence as one) so that every row is
// exactly `cols` characters wide.
//
// Pure: reads the given root (and, for the covered mark and what a touch
// reaches, its stage) and nothing else; no terminal library.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GuiObject;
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
    static constexpr int kMinUiCols = kMinCols - kMinBandCols - 1;
    // Where a screen's members start, under its header.
    static constexpr int kIndent = 2;
    static constexpr int kBarCells = 10;

    // The short text a player reads off the picture at a URL (a currency
    // symbol off a cash icon); empty for a picture that says nothing.
    using PictureText = std::function<std::string(std::string_view url)>;

    struct Options {
        // The columns the band's lines need; the band is never narrower than its share.
        int bandCols = 0;
        // Whether a screen comes and goes by itself (listed after the others).
        std::function<bool(const GuiObject& screen)> isTransient;
        // Words for pictures; without it every picture stays undrawn.
        PictureText pictureText;
        // The text input the keyboard types into, marked; null: none. Only
        // compared, never read through.
        const GuiObject* typingInto = nullptr;
    };

    // A grid of cols x rows characters.
    TextScreen(int cols, int rows);
    TextScreen(int cols, int rows, Options options);

    // What a picture too small to draw says instead, naming the smallest size.
    static std::string TooSmallText(int minCols, int minRows);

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

    // The object whose entry Render draws at a cell of the UI area, so that a
    // click on a drawn button can tap that button; null for headers, gaps,
    // cells outside the UI area and a grid too small. Laid out again from the
    // root as it is now: the object is valid until the UI next changes.
    GuiObject* ObjectAt(const GuiRoot& root, int col, int row) const;

    // Where Tab leads, in the list's order (the front window's first): the
    // first cell of the title of each button drawn that a click on does
    // something and a touch can reach, and of each text input a player can
    // type into, so that a dialog's mask leaves out
    // what lies behind it.
    std::vector<TextCell> TabOrder(const GuiRoot& root) const;

private:
    int cols_;
    int rows_;
    int uiCols_;
    Options options_;
};

}  // namespace engine

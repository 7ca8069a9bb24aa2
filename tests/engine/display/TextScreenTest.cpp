#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

// A 230 x 120 pixel screen on a 40 x 12 grid: the UI area is 23 columns, so
// one cell is 10 x 10 pixels; the separator is column 23, the band 24..39.
class TextScreenTest : public qxtest::HostTest {
protected:
    TextScreenTest() {
        host->device().screenWidth = 230;
        host->device().screenHeight = 120;
    }
    GuiRoot& root() { return GuiStage::Instance().root(); }

    template <typename T>
    T* Add(float x, float y, float w, float h, GuiComponent* parent = nullptr) {
        T* o = GuiStage::Instance().Create<T>();
        o->SetXY(x, y);
        o->SetSize(w, h);
        (parent ? parent : static_cast<GuiComponent*>(&root()))->AddChild(o);
        return o;
    }
    GuiTextField* Text(const std::string& text, float x, float y, float w, float h = 10,
                       GuiComponent* parent = nullptr) {
        auto* t = Add<GuiTextField>(x, y, w, h, parent);
        t->SetText(text);
        return t;
    }
    std::vector<std::string> Render(const std::vector<std::string>& band = {}) {
        return TextScreen(40, 12, {230, 120}).Render(root(), band);
    }
};

TEST_F(TextScreenTest, DrawsTextsButtonsAndBarsAtTheirCellsAndTheBandOnTheRight) {
    Text("Score 120", 10, 10, 100);
    Text("edge-case", 200, 30, 100);  // runs into the separator
    Add<GuiButton>(20, 40, 80, 20)->SetTitle("Play");
    auto* bar = Add<GuiProgressBar>(10, 80, 160, 10);
    bar->SetMax(100);
    bar->SetValue(40);
    Text("Coins:99999", 120, 100, 80);
    Text("hidden", 150, 10, 60)->SetVisible(false);
    Text("clear", 150, 60, 60)->SetAlpha(0);
    auto* closed = Add<GuiComponent>(0, 0, 230, 120);
    Text("in a hidden parent", 0, 110, 200, 10, closed);
    closed->SetVisible(false);

    const std::vector<std::string> expected = {
        "                       |board           ", " Score 120             |1 2 3           ",
        "                       |abcdefghijklmnop", "                    edg|caf?            ",
        "                       |                ", "  [Play]               |                ",
        "                       |                ", "                       |                ",
        " [####      ] 40%      |                ", "                       |                ",
        "            Coins:99   |                ", "                       |                ",
    };
    EXPECT_EQ(Render({"board", "1 2 3", "abcdefghijklmnopqrstuvwxyz", "caf\xc3\xa9"}), expected);
}

TEST_F(TextScreenTest, LaterObjectsCoverEarlierOnesAndPicturesHideWhatIsUnder) {
    auto* onTop = Text("bb", 20, 0, 20);
    onTop->SetSortingOrder(1);  // added first, drawn last
    Text("aaaaaa", 0, 0, 60);
    Text("cccc", 0, 20, 40);
    Add<GuiImage>(10, 20, 20, 10);
    Add<GuiGraph>(0, 40, 40, 10)->DrawRect(40, 10, 0, GuiColor::Black(), GuiColor::White());
    Text("dd", 0, 40, 40);
    Add<GuiGraph>(0, 50, 40, 10);  // no shape: nothing to see, hides nothing
    Text("ee", 0, 50, 40);
    Add<GuiGraph>(10, 50, 10, 10);

    const auto picture = Render();
    EXPECT_EQ(picture[0].substr(0, 8), "aabbaa  ");
    EXPECT_EQ(picture[2].substr(0, 8), "c  c    ");
    EXPECT_EQ(picture[4].substr(0, 8), "dd      ");
    EXPECT_EQ(picture[5].substr(0, 8), "ee      ");
}

TEST_F(TextScreenTest, AButtonShowsItsTitleOnceOverItsPicturesWithItsBadgeOnTop) {
    auto* button = Add<GuiButton>(0, 0, 80, 10);
    Add<GuiImage>(0, 0, 80, 10, button);  // the button's background
    Text("", 0, 0, 80, 10, button)->SetName("title");
    Text("3", 70, 0, 10, 10, button);  // a counter badge
    button->SetTitle("Go");
    Add<GuiButton>(0, 20, 80, 10);  // no title
    Add<GuiButton>(0, 40, 40, 10)->SetTitle("Continue");

    const auto picture = Render();
    EXPECT_EQ(picture[0].substr(0, 10), "[Go]   3  ");
    EXPECT_EQ(picture[2].substr(0, 10), "[ ]       ");
    EXPECT_EQ(picture[4].substr(0, 10), "[Co]      ");
}

TEST_F(TextScreenTest, ATextIsPlacedByItsAlignmentWithinItsWidth) {
    struct Case {
        GuiAlign align;
        const char* shown;
    } cases[] = {
        {GuiAlign::Left, "|ab     |"},
        {GuiAlign::Center, "|  ab   |"},
        {GuiAlign::Right, "|     ab|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        root().RemoveChildren(0, -1, true);
        Text("|", 0, 0, 10);
        Text("|", 80, 0, 10);
        GuiTextFormat format;
        format.align = c.align;
        Text("ab", 10, 0, 70)->SetTextFormat(format);
        EXPECT_EQ(Render()[0].substr(0, 9), c.shown);
    }
}

TEST_F(TextScreenTest, TheContentScaleAndObjectScalePlaceAndWiden) {
    root().SetContentScaleFactor(115, 60);  // twice as many pixels as design units
    Text("design", 5, 20, 50, 5);
    Text("scaled wide text", 60, 0, 20, 5)->SetScale(2, 2);

    const auto picture = Render();
    EXPECT_EQ(picture[4].substr(0, 10), " design   ");
    EXPECT_EQ(picture[1].substr(10, 12), "  scaled w  ");
}

TEST_F(TextScreenTest, ABarFitsItsWidthAndShowsThePercentAlone) {
    struct Case {
        float width;
        double min, max, value;
        const char* shown;
    } cases[] = {
        {160, 0, 100, 40, "[####      ] 40%"},
        {100, 0, 200, 200, "[###] 100%"},
        {100, 10, 20, 0, "[     ] 0%  "},
        {60, 0, 100, 50, "50%   "},
        {100, 5, 5, 5, "[     ] 0%  "},
        {100, 0, 100, std::numeric_limits<double>::quiet_NaN(), "[     ] 0%  "},
        {100, 0, std::numeric_limits<double>::infinity(), 5, "[     ] 0%  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        root().RemoveChildren(0, -1, true);
        auto* bar = Add<GuiProgressBar>(0, 0, c.width, 10);
        bar->SetMin(c.min);
        bar->SetMax(c.max);
        bar->SetValue(c.value);
        const std::string shown = c.shown;
        EXPECT_EQ(Render()[0].substr(0, shown.size()), shown);
    }
}

TEST_F(TextScreenTest, ObjectsFarOffOrHugeStayOffTheGridOrCoverIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Text("far right", 1e30f, 0, 100);
    Text("far left", -1e30f, 10, 1e30f);
    Text("nowhere", nan, nan, 100);
    auto* bar = Add<GuiProgressBar>(0, 30, 1e9f, 10);
    bar->SetValue(50);
    const auto withBar = Render();
    EXPECT_EQ(withBar[3].substr(0, 23), "[######################") << "a bar reaching far off the right";
    for (const int row : {0, 1, 2, 4}) EXPECT_EQ(withBar[row].substr(0, 23), std::string(23, ' ')) << row;

    Add<GuiImage>(-1e30f, -1e30f, 3e30f, 3e30f);  // covers the whole screen and more
    const auto covered = Render({"band"});
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(covered[row].substr(0, 24), std::string(23, ' ') + "|") << row;
    }
    EXPECT_EQ(covered[0].substr(24, 4), "band");
}

TEST_F(TextScreenTest, ATooSmallGridSaysSoOnItsMiddleRow) {
    struct Case {
        int cols, rows;
        const char* middle;
    } cases[] = {
        {39, 12, "terminal too small: need at least 40x12"},
        {40, 11, "terminal too small: need at least 40x12 "},
        {20, 5, "terminal too small: "},
    };
    Text("never shown", 0, 0, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        const TextScreen screen(c.cols, c.rows, {230, 120});
        EXPECT_TRUE(screen.tooSmall());
        EXPECT_EQ(screen.ScreenPoint(0, 0), std::nullopt);
        EXPECT_EQ(screen.CellOf({5, 5}), std::nullopt);
        const auto picture = screen.Render(root(), {"band"});
        ASSERT_EQ(static_cast<int>(picture.size()), c.rows);
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_EQ(picture[row], row == c.rows / 2 ? c.middle : std::string(c.cols, ' ')) << row;
        }
    }
    EXPECT_TRUE(TextScreen(0, 0, {230, 120}).Render(root()).empty());
}

TEST(TextScreenLayout, TheBandTakesTwoFifthsAndCellsRoundTripThroughScreenPoints) {
    struct Case {
        int cols, rows, uiCols, bandCols;
    } cases[] = {{80, 24, 47, 32}, {40, 12, 23, 16}, {120, 40, 71, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        const TextScreen screen(c.cols, c.rows, {720, 1280});
        EXPECT_EQ(screen.uiCols(), c.uiCols);
        EXPECT_EQ(screen.bandCols(), c.bandCols);
        EXPECT_EQ(screen.bandCol(), c.uiCols + 1);
        for (int row = 0; row < c.rows; ++row) {
            for (int col = 0; col < c.uiCols; ++col) {
                const auto point = screen.ScreenPoint(col, row);
                ASSERT_TRUE(point.has_value()) << col << "," << row;
                EXPECT_EQ(screen.CellOf(*point), (TextCell{col, row}));
            }
        }
        EXPECT_EQ(screen.ScreenPoint(c.uiCols, 0), std::nullopt) << "the separator";
        EXPECT_EQ(screen.ScreenPoint(0, c.rows), std::nullopt);
        EXPECT_EQ(screen.ScreenPoint(-1, 0), std::nullopt);
        EXPECT_EQ(screen.CellOf({719.9f, 1279.9f}), (TextCell{c.uiCols - 1, c.rows - 1}));
        EXPECT_EQ(screen.CellOf({720, 0}), std::nullopt);
        EXPECT_EQ(screen.CellOf({0, -1}), std::nullopt);
    }
    const auto first = TextScreen(80, 24, {720, 1280}).ScreenPoint(0, 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_FLOAT_EQ(first->x, 720.0f / 94);
    EXPECT_FLOAT_EQ(first->y, 1280.0f / 48);
}

}  // namespace

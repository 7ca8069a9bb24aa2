#include "game/shell/play/PlayView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/display/ScreenTouch.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/native/NativeBridge.h"
#include "framework/core/AppRoots.h"
#include "game/board/BoardFixture.h"
#include "game/board/PropSystem.h"

namespace ProjectApp {
namespace {

using boardtest::Picture;
using engine::TextCell;
using engine::TouchPlace;

// An 80 x 24 picture: the UI area is columns 0..44, the band of the board's
// 34 columns starts at 46. In the band the board's line 1 is row 4 and a cell
// x's entry takes band columns 4 + 6x .. 8 + 6x; the prop bar's lines are
// rows 8 to 10, each entry from band column 9.
constexpr int kCols = 80;
constexpr int kRows = 24;
constexpr int kBand = 46;

TextCell BoardCellOnPicture(int x, int y) { return {kBand + 5 + 6 * x, 5 - y}; }
// The first letter of a prop's name in the bar.
TextCell PropOnPicture(PropType type) { return {kBand + 10, 8 + PropTypes::IndexOf(type)}; }

// The band's text on a row of the picture, without the blanks after it.
std::string BandLine(const std::vector<std::string>& picture, size_t row) {
    std::string line = picture[row].substr(kBand);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A board world on the game-play root seen by a world camera tagged as the game's, with a screen
// in a layer of the UI holding one button.
class PlayViewTest : public boardtest::BoardFixture {
protected:
    PlayViewTest() {
        host->device().screenWidth = 720;
        host->device().screenHeight = 1280;
        ZendricCore::AppRoots::Set(ZendricCore::AppRoots::GamePlayName, gamePlayRoot);
        engine::SceneObject* cameraObject = host->CreateObject("MainCamera");
        cameraObject->SetTag("MainCamera");
        const engine::Vec3 centre = board().CellToWorld(2, 2);
        cameraObject->SetPosition({centre.x, centre.y, centre.z - 10});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 8;
        cameraObject->AddComponent<engine::Physics2DRaycaster>();

        engine::GuiStage& stage = engine::GuiStage::Instance();
        auto* layer = stage.Create<engine::GuiWindow>();
        layer->SetName("Normal");
        stage.root().AddChild(layer);
        auto* screen = stage.Create<engine::GuiComponent>();
        screen->SetName("TopBarUI");
        layer->AddChild(screen);
        button = stage.Create<engine::GuiButton>();
        button->SetTitle("Play");
        screen->AddChild(button);
        button->onClick().Add([this] { ++clicks; });

        // No two neighbours alike, so a swap merges nothing.
        LayOut({
            "1  2  3  4  5",
            "6  7  8  9  10",
            "11 12 13 14 15",
            "16 17 18 19 20",
            "21 22 23 24 25",
        });
        for (const PropType type : PropTypes::All) propModel->SetCount(type, 1);
        world->propSys->RefreshCounts();
        Frame();
    }

    // A touch from press to release with a frame after each, as the
    // terminal gives the host.
    void Touch(TextCell from, TextCell to) {
        touch.Press(PlayView::TouchAt(from, kCols, kRows));
        Frame();
        if (!(from == to)) {
            touch.Move(PlayView::TouchAt(to, kCols, kRows));
            Frame();
        }
        touch.Release(PlayView::TouchAt(to, kCols, kRows));
        Frame();
    }

    engine::GuiButton* button = nullptr;
    engine::ScreenTouch touch;
    int clicks = 0;
};

TEST_F(PlayViewTest, At80x24TheWholeBoardItsHudAndThePropBarAreInTheBandAndTheButtonInTheList) {
    const auto picture = PlayView::Picture(kCols, kRows);
    EXPECT_EQ(picture[0].substr(0, 10), "TopBarUI  ");
    EXPECT_EQ(picture[1].substr(0, 10), "  [Play]  ");
    const std::vector<std::string> band = {
        "     0     1     2     3     4",
        "4 |  1     2     3     4     5   |",
        "3 |  6     7     8     9     10  |",
        "2 |  11    12    13    14    15  |",
        "1 |  16    17    18    19    20  |",
        "0 |  21    22    23    24    25  |",
        "health 5/5  score 0  highest 5",
        "",
        "props  1 [decrease 1]",
        "       2 [increase 1]",
        "       3 [hammer 1]",
    };
    for (size_t row = 0; row < band.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(picture[row][kBand - 1], '|');
        EXPECT_EQ(picture[row].substr(kBand), band[row] + std::string(kCols - kBand - band[row].size(), ' '));
    }
}

TEST_F(PlayViewTest, ACellTouchesItsUiObjectItsBoardCellsPointOrNothing) {
    EXPECT_EQ(PlayView::TouchAt({3, 1}, kCols, kRows).object(), button);
    struct Case {
        const char* name;
        TextCell cell;
    } nothing[] = {
        {"a screen's header", {0, 0}},
        {"below the list", {3, 10}},
        {"the separator", {kBand - 1, 1}},
        {"the column numbers", {kBand + 5, 0}},
        {"the row numbers", {kBand, 3}},
        {"the HUD line", {kBand + 5, 6}},
        {"below the board", {kBand + 5, 12}},
        {"cut off by the band's width", {kCols, 3}},
    };
    for (const Case& c : nothing) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PlayView::TouchAt(c.cell, kCols, kRows).isNothing());
    }
    // Board cells give points, apart and inside the screen, in the board's
    // directions: x grows to the right, y upward (so the point's y shrinks).
    const auto origin = PlayView::TouchAt(BoardCellOnPicture(0, 0), kCols, kRows).point();
    const auto right = PlayView::TouchAt(BoardCellOnPicture(1, 0), kCols, kRows).point();
    const auto up = PlayView::TouchAt(BoardCellOnPicture(0, 1), kCols, kRows).point();
    ASSERT_TRUE(origin && right && up);
    EXPECT_GT(right->x, origin->x);
    EXPECT_FLOAT_EQ(right->y, origin->y);
    EXPECT_LT(up->y, origin->y);
    EXPECT_FLOAT_EQ(up->x, origin->x);
    for (const auto& p : {*origin, *right, *up}) {
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 720);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, 1280);
    }

    gamePlayRoot->SetActive(false);  // the board left: the band is empty
    EXPECT_TRUE(PlayView::TouchAt(BoardCellOnPicture(0, 0), kCols, kRows).isNothing());
}

TEST_F(PlayViewTest, TouchesOnTheBoardCellsOfThePictureSwapThemAndOnTheButtonClickIt) {
    Touch({3, 1}, {3, 1});
    EXPECT_EQ(clicks, 1);

    // Press on one block and slide onto its neighbour.
    Touch(BoardCellOnPicture(0, 0), BoardCellOnPicture(1, 0));
    RunSeconds(2);
    EXPECT_EQ(ReadPicture()[4], "22 21 23 24 25");

    // Tap one block, then its neighbour above.
    Touch(BoardCellOnPicture(3, 0), BoardCellOnPicture(3, 0));
    EXPECT_EQ(board().selectedBlock, At(3, 0));
    Touch(BoardCellOnPicture(3, 1), BoardCellOnPicture(3, 1));
    RunSeconds(2);
    EXPECT_EQ(ReadPicture()[3], "16 17 18 24 20");
    EXPECT_EQ(ReadPicture()[4], "22 21 23 19 25");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlayViewTest, AClickOnAPropsEntryArmsItAndAClickOnABlockUsesIt) {
    Touch(PropOnPicture(PropType::Increase), PropOnPicture(PropType::Increase));
    ASSERT_TRUE(world->propSys->IsUsingProp()) << "the click reached the prop's button";
    EXPECT_EQ(BandLine(PlayView::Picture(kCols, kRows), 9), "       2 [increase 1]  <- armed");

    Touch(BoardCellOnPicture(1, 0), BoardCellOnPicture(1, 0));  // 22 is above the highest number
    EXPECT_TRUE(world->propSys->IsUsingProp());
    Touch(BoardCellOnPicture(0, 4), BoardCellOnPicture(0, 4));
    RunSeconds(1);
    EXPECT_FALSE(world->propSys->IsUsingProp());
    EXPECT_EQ(ReadPicture()[0], "3 2 3 4 5");
    EXPECT_EQ(BandLine(PlayView::Picture(kCols, kRows), 9), "       2 [increase 0]");

    // A second click on an armed prop puts it away.
    Touch(PropOnPicture(PropType::Hammer), PropOnPicture(PropType::Hammer));
    EXPECT_TRUE(world->propSys->IsUsingProp());
    Touch(PropOnPicture(PropType::Hammer), PropOnPicture(PropType::Hammer));
    EXPECT_FALSE(world->propSys->IsUsingProp());
    EXPECT_EQ(propModel->GetCount(PropType::Hammer), 1);
    EXPECT_TRUE(PlayView::TouchAt({kBand + 3, 8}, kCols, kRows).isNothing()) << "the key number is no entry";
}

TEST_F(PlayViewTest, TheKeysLeadToTheFrontWindowsButtonsTheBoardsCellsAndTheProps) {
    const engine::KeyStops stops = PlayView::KeyStopsAt(kCols, kRows);
    EXPECT_EQ(stops.tabOrder, (std::vector<TextCell>{{3, 1}}));
    ASSERT_EQ(stops.arrowPlaces.size(), 28u);
    EXPECT_EQ(stops.arrowPlaces.front(), (TextCell{kBand + 5, 1})) << "the top left cell's number";
    EXPECT_EQ(stops.arrowPlaces[24], (TextCell{kBand + 29, 5})) << "the bottom right cell's";
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) EXPECT_EQ(stops.arrowPlaces[5 * (4 - y) + x], BoardCellOnPicture(x, y));
    }
    const std::vector<TextCell> props = {PropOnPicture(PropType::Decrease), PropOnPicture(PropType::Increase),
                                         PropOnPicture(PropType::Hammer)};
    EXPECT_EQ(stops.numbered, props);
    EXPECT_EQ(std::vector<TextCell>(stops.arrowPlaces.begin() + 25, stops.arrowPlaces.end()), props);

    gamePlayRoot->SetActive(false);
    EXPECT_EQ(PlayView::KeyStopsAt(kCols, kRows), (engine::KeyStops{{{3, 1}}, {}, {}}));
    EXPECT_EQ(PlayView::KeyStopsAt(30, 10), engine::KeyStops{}) << "too small";
}

// The phone's toast shows under the prop bar while it is on screen, wrapped
// at the board's width, and is gone when its time is up.
TEST_F(PlayViewTest, APhonesToastReadsUnderThePropBarUntilItsTimeIsUp) {
    engine::NativeLayer native(*host);
    native.CallVoid(engine::NativeLayer::FullName("toast"), {std::string("No Enough Money!")});
    Frame();
    auto picture = PlayView::Picture(kCols, kRows);
    EXPECT_EQ(BandLine(picture, 11), "");
    EXPECT_EQ(BandLine(picture, 12), "toast: No Enough Money!");

    native.CallVoid(engine::NativeLayer::FullName("toast"),
                    {std::string("The current level is not enough to redeem this card")});
    Frame();
    picture = PlayView::Picture(kCols, kRows);
    EXPECT_EQ(BandLine(picture, 12), "toast: The current level is not");
    EXPECT_EQ(BandLine(picture, 13), "       enough to redeem this card");

    host->StepFrames(130, 1.0f / 60);  // a little over two seconds
    picture = PlayView::Picture(kCols, kRows);
    EXPECT_EQ(BandLine(picture, 12), "");
}

}  // namespace
}  // namespace ProjectApp

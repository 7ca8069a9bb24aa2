#include "game/shell/play/PlayView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/display/ScreenTouch.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics2DRaycaster.h"
#include "framework/core/AppRoots.h"
#include "game/board/BoardFixture.h"

namespace ProjectApp {
namespace {

using boardtest::Picture;
using engine::TextCell;
using engine::TouchPlace;

// An 80 x 24 picture: the UI area is columns 0..46, the band starts at 48.
// In the band the board's line 1 is row 4 and a cell x's entry takes band
// columns 4 + 6x .. 8 + 6x.
constexpr int kCols = 80;
constexpr int kRows = 24;
constexpr int kBand = 48;

TextCell BoardCellOnPicture(int x, int y) { return {kBand + 5 + 6 * x, 5 - y}; }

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

TEST_F(PlayViewTest, TheBoardIsInTheBandAndTheButtonInTheList) {
    const auto picture = PlayView::Picture(kCols, kRows);
    EXPECT_EQ(picture[0].substr(0, 10), "TopBarUI  ");
    EXPECT_EQ(picture[1].substr(0, 10), "  [Play]  ");
    // The band's 32 columns cut the board's right border off.
    EXPECT_EQ(picture[1].substr(kBand), "4 |  1     2     3     4     5  ");
    EXPECT_EQ(picture[5].substr(kBand), "0 |  21    22    23    24    25 ");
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

}  // namespace
}  // namespace ProjectApp

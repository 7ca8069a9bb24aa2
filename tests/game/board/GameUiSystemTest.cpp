/*
 * Drives the score and health display through its setters and compares what it reports, what
 * localData stores and what the scene objects show. The fixture's world supplies the system under
 * test, except in the camera test, which builds a second one once the camera manager is
 * initialised.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/board/GameUiSystem.h"
#include "engine/media/Canvas.h"
#include "engine/media/CanvasGroup.h"
#include "engine/media/Text.h"
#include "game/ui/CameraMgr.h"

namespace {

using ProjectApp::GameUiSystem;

class GameUiSystemTest : public boardtest::BoardFixture {
protected:
    GameUiSystem& ui() { return *world->gameUiSys; }
    // Which of the five health points are shown, left to right.
    std::string Points() {
        std::string shown;
        engine::SceneObject* bar = ui().healthBar.get();
        for (int i = 0; i < bar->childCount(); ++i) shown += bar->GetChild(i)->activeSelf() ? 'o' : '.';
        return shown;
    }
};

TEST_F(GameUiSystemTest, TheCanvasIsBuiltHiddenUnderTheGamePlayRootWithItsFourParts) {
    ASSERT_NE(ui().hudObject.get(), nullptr);
    EXPECT_EQ(ui().hudObject->parent(), gamePlayRoot);
    ASSERT_NE(ui().scoreText.get(), nullptr);
    ASSERT_NE(ui().highestText.get(), nullptr);
    EXPECT_TRUE(ui().highestText->rich);
    ASSERT_NE(ui().scoreTitleImage.get(), nullptr);
    ASSERT_NE(ui().healthBar.get(), nullptr);
    EXPECT_EQ(ui().healthBar->childCount(), 5);
    auto* group = ui().hudObject->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Hidden means fully transparent and closed to input here; the canvas object and its parts
    // exist all the same.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(GameUiSystemTest, HealthIsClampedToZeroToFiveAndTheBarShowsOnePointPerHealth) {
    struct Case {
        int set;
        int stored;
        const char* points;
        bool hasHealth;
    };
    // The rows run in sequence on one system, so each must also replace the state left by the row
    // before: 9 is stored as 5 straight after an empty bar.
    const Case cases[] = {
        {3, 3, "ooo..", true}, {-2, 0, ".....", false}, {9, 5, "ooooo", true},
        {1, 1, "o....", true}, {0, 0, ".....", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ui().SetHealth(c.set);
        EXPECT_EQ(ui().Health(), c.stored);
        EXPECT_EQ(localData->Health(), c.stored);
        EXPECT_EQ(ui().HasHealth(), c.hasHealth);
        // The bar is redrawn explicitly before it is read. After ResetHealth below it is read with
        // no such call.
        ui().RedrawHealthBar();
        EXPECT_EQ(Points(), c.points);
    }
    ui().ResetHealth();
    EXPECT_EQ(ui().Health(), 5);
    EXPECT_EQ(Points(), "ooooo");
}

TEST_F(GameUiSystemTest, TheScoreIsNeverNegativeRaisesTheBestScoreAndRewritesBothTexts) {
    // The best score starts at 100, so 60 leaves it alone and 130 raises it. The highest number,
    // 7, is a separate value and is what the second text shows.
    localData->SetMax_score(100);
    localData->SetHighestNumber(7);
    ui().SetScore(60);
    EXPECT_EQ(ui().Score(), 60);
    EXPECT_EQ(localData->Max_score(), 100);
    EXPECT_EQ(ui().scoreText->text, "60");
    EXPECT_EQ(ui().highestText->text, "7");

    ui().SetScore(130);
    EXPECT_EQ(localData->Exp(), 130);
    EXPECT_EQ(localData->Max_score(), 130);
    EXPECT_EQ(ui().scoreText->text, "130");

    // The score is stored as 0 while the best score stays at 130, since a lower score does not
    // pull it down.
    ui().SetScore(-40);
    EXPECT_EQ(ui().Score(), 0);
    EXPECT_EQ(localData->Max_score(), 130);
    EXPECT_EQ(ui().scoreText->text, "0");
}

TEST_F(GameUiSystemTest, TheCanvasGetsTheBoardCameraOfTheCameraManager) {
    // Init has to come before the system is built, so that there is a main camera to hand to the
    // canvas. The last check rules out a match between two nulls.
    ProjectApp::CameraMgr::Instance().Init();
    const GameUiSystem withCamera(*world);
    auto* canvas = withCamera.hudObject->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->worldCamera.get(), ProjectApp::CameraMgr::Instance().mainCamera());
    EXPECT_NE(canvas->worldCamera.get(), nullptr);
}

}  // namespace

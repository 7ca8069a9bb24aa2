/*
 * Boxes are placed at different depths in front of one or two cameras, and the tests compare the
 * names a screen point finds, in order. The results of the cameras' raycasters are gathered into
 * one list, sorted by camera depth and then by distance. The mapping between screen and world,
 * which the rays rest on, and the host's list of cameras are checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputScene.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PhysicsRaycaster.h"

using namespace engine;

namespace {

class RaycastTest : public inputtest::InputSceneTest {
protected:
    std::vector<std::string> NamesAt(Vec2 screen) {
        std::vector<RaycastResult> results;
        RaycastAll(*host, screen, results);
        std::vector<std::string> names;
        for (size_t i = 0; i < results.size(); ++i) {
            // Each result carries its own place in the sorted list, so the index has to match
            // after sorting and not in the order of finding.
            EXPECT_EQ(results[i].index, static_cast<int>(i));
            names.push_back(results[i].gameObject->name());
        }
        return names;
    }
};

TEST_F(RaycastTest, CameraMapsScreenPixelsToItsOrthographicView) {
    // The host's own screen, 720 x 1280, under a camera of half-height 5 at (100, 100).
    host->device().screenWidth = 720;
    host->device().screenHeight = 1280;
    cameraObject->SetPosition({100, 100, 0});
    camera->orthographicSize = 5;
    struct Case {
        Vec3 screen;
        Vec3 world;
    };
    // The view is 10 units high, so its half-width is 5 * 720 / 1280 = 2.8125, which puts the left
    // edge at 100 - 2.8125 = 97.1875.
    const Case cases[] = {
        {{360, 640, 0}, {100, 100, 0}},   // the screen's centre is the camera's position
        {{360, 1280, 0}, {100, 105, 0}},  // the top edge is half-height above
        {{0, 0, 2}, {97.1875f, 95, 2}},   // 360 pixels of 10/1280 units to the left; z is the distance
    };
    for (const Case& c : cases) {
        const Vec3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_FLOAT_EQ(world.x, c.world.x);
        EXPECT_FLOAT_EQ(world.y, c.world.y);
        EXPECT_FLOAT_EQ(world.z, c.world.z);
        const Vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_FLOAT_EQ(back.x, c.screen.x);
        EXPECT_FLOAT_EQ(back.y, c.screen.y);
    }
}

TEST_F(RaycastTest, ResultsComeNearestFirstAndSkipWhatCannotBeHit) {
    Box("far", 50, 50, 20, 5);
    Box("near", 50, 50, 20, -5);
    Box("middle", 50, 50, 20, 0);
    // The cube's front face at z 0 is 10 from the camera, so the camera is at z -10. This box at
    // -20 is behind it, while "near" is at distance 5 and "far" at 15.
    Box("behind the camera", 50, 50, 20, -20);
    Box("elsewhere", 10, 10, 4, 0);
    Box("disabled collider", 50, 50, 20, 1)->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Box("inactive", 50, 50, 20, 1)->SetActive(false);
    SceneObject* cube = host->CreateObject("cube");
    cube->SetPosition({50, 50, 2});
    cube->AddComponent<BoxCollider>()->size = {4, 4, 4};  // front face at z 0, 10 from the camera
    // The cube has a 3D collider, which needs this raycaster of its own beside the one for 2D
    // boxes.
    cameraObject->AddComponent<PhysicsRaycaster>();

    EXPECT_EQ(NamesAt({50, 50}), (std::vector<std::string>{"near", "middle", "cube", "far"}));
    EXPECT_EQ(NamesAt({10, 11}), (std::vector<std::string>{"elsewhere"}));
    EXPECT_TRUE(NamesAt({90, 90}).empty());
}

TEST_F(RaycastTest, ScaleWidensABoxAndEqualDistancesKeepSceneOrder) {
    SceneObject* parent = host->CreateObject("parent");
    parent->SetLocalScale({3, 3, 1});
    Box("first", 50, 50, 2, 0, parent);  // 6 wide in the world
    Box("second", 50, 50, 6, 0);
    // Both boxes span 47 to 53. Without the parent's scale, "first" would end at 51 and be missed
    // at 52.9.
    EXPECT_EQ(NamesAt({52.9f, 50}), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(NamesAt({53.5f, 50}).empty());
}

TEST_F(RaycastTest, CamerasOfGreaterDepthComeFirstAndSwitchedOffRaycastersFindNothing) {
    Box("near", 50, 50, 20, -5);
    SceneObject* overlayObject = host->CreateObject("overlay camera");
    overlayObject->SetPosition({50, 50, 90});
    Camera* overlay = overlayObject->AddComponent<Camera>();
    overlay->orthographicSize = 50;
    // Depth outranks distance: the overlay's item at distance 10 comes before "near", which is
    // only 5 from the main camera.
    overlay->depth = 1;
    auto* overlayRaycaster = overlayObject->AddComponent<Physics2DRaycaster>();
    Box("overlay item", 50, 50, 20, 100);  // 10 from the overlay camera, 110 from the main one

    // The item is seen by both cameras and so listed twice. "near", at z -5, is behind the overlay
    // camera at z 90 and is found once.
    EXPECT_EQ(NamesAt({50, 50}), (std::vector<std::string>{"overlay item", "near", "overlay item"}));
    overlayRaycaster->SetEnabled(false);
    EXPECT_EQ(NamesAt({50, 50}), (std::vector<std::string>{"near", "overlay item"}));
    // The main camera's raycaster stays enabled, but with its camera off it finds nothing.
    camera->SetEnabled(false);
    EXPECT_TRUE(NamesAt({50, 50}).empty());
}

}  // namespace

namespace {

TEST_F(RaycastTest, CamerasJoinTheHostsListWhenTheyWakeAndLeaveItDestroyed) {
    SceneObject* second = host->CreateObject("Second");
    auto* secondCamera = second->AddComponent<Camera>();
    EXPECT_EQ(host->AllCameras(), (std::vector<Component*>{camera, secondCamera}));
    host->Destroy(cameraObject);
    // No frame runs after the destroy, so the camera has to leave the list at once.
    EXPECT_EQ(host->AllCameras(), (std::vector<Component*>{secondCamera}));
}

}  // namespace

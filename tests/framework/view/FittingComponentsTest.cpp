/*
 * Checks view components that derive a position, collider, camera size or scale from the bounds of
 * sprites and the shape of the screen. Objects are built in a headless scene, and the expected
 * numbers follow from sprite size, scale and resolution. When a component acts differs: some run
 * on an explicit call, some while being attached and some in the next frame, so the order of setup
 * in each test matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"
#include "framework/view/Camera2DBGAdaptive.h"
#include "framework/view/CenterRootPosSubObj.h"
#include "framework/view/CombineSubCollider.h"
#include "framework/view/IsometricStaticObject.h"
#include "framework/view/PosSortingOrder2D.h"
#include "framework/view/SpriteFullAdaptive.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class FittingComponentsTest : public qxtest::FrameworkTest {
protected:
    // A child of `parent` at local x with a sprite `width` x `height` wide.
    engine::SceneObject* SpriteChild(engine::SceneObject* parent, const char* name, float x, float width,
                                     float height) {
        // A null parent is allowed and is used for an object that stands on its own.
        auto* o = host->CreateObject(name, parent);
        o->SetLocalPosition({x, 0, 0});
        o->AddComponent<engine::SpriteRenderer>()->sprite =
            std::make_shared<const engine::Sprite>(name, "atlas", engine::Vec2{width, height});
        return o;
    }
};

// The active sprites cover x 2 to 4 in the root's space, so their centre is 3 and the root moves
// from 10 to 13. Children are shifted back by the same amount, which keeps the wall at 10 + 2.5 =
// 12.5.
TEST_F(FittingComponentsTest, CenterMovesTheRootToItsContentAndLeavesTheContentInPlace) {
    auto* root = host->CreateObject("house");
    root->SetPosition({10, 5, 0});
    auto* left = SpriteChild(root, "wall", 2.5f, 1, 2);   // spans x 2..3
    auto* right = SpriteChild(root, "door", 3.5f, 1, 1);  // spans x 3..4
    auto* hidden = SpriteChild(root, "ghost", 40, 1, 1);
    // Inactive content is left out of the bounds; with the ghost at 40 included, the centre would
    // lie far to the right.
    hidden->SetActive(false);
    root->AddComponent<CenterRootPosSubObj>()->CenterSelf();
    EXPECT_EQ(root->position(), (engine::Vec3{13, 5, 0})) << "moved by +3 in x, the content's centre";
    EXPECT_EQ(left->position(), (engine::Vec3{12.5f, 5, 0}));
    EXPECT_EQ(right->position(), (engine::Vec3{13.5f, 5, 0}));
    EXPECT_EQ(hidden->position(), (engine::Vec3{50, 5, 0})) << "children move back with the root";
}

// Colliders of both kinds below the root are removed and a single box on the root takes their
// place. It covers x 2 to 4 and the taller sprite's height of 2, and its centre is in local space:
// 3, not the world position 13.
TEST_F(FittingComponentsTest, CombineLeavesOneBoxAroundTheContent) {
    auto* root = host->CreateObject("house");
    root->SetPosition({10, 5, 0});
    auto* wall = SpriteChild(root, "wall", 2.5f, 1, 2);
    SpriteChild(root, "door", 3.5f, 1, 1);
    wall->AddComponent<engine::BoxCollider>();
    wall->AddComponent<engine::BoxCollider2D>();
    root->AddComponent<engine::BoxCollider>();
    root->AddComponent<CombineSubCollider>()->CombineSelf();
    EXPECT_TRUE(wall->GetComponents<engine::BoxCollider>().empty()) << "destroyed at once";
    EXPECT_TRUE(wall->GetComponents<engine::BoxCollider2D>().empty());
    // The root had a box of its own beforehand, so a count of 1 also shows that boxes do not pile
    // up.
    const auto boxes = root->GetComponents<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->center, (engine::Vec3{3, 0, 0}));
    EXPECT_EQ(boxes[0]->size, (engine::Vec3{2, 2, 0}));
    EXPECT_EQ(root->position(), (engine::Vec3{10, 5, 0})) << "the pose comes back";

    auto* empty = host->CreateObject("empty");
    empty->SetPosition({1, 1, 1});
    // With no sprites to measure, a box is still added, with zero size at the object's own origin.
    CombineSubCollider::Combine(*empty);
    const auto only = empty->GetComponents<engine::BoxCollider>();
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0]->size, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(only[0]->center, (engine::Vec3{0, 0, 0}));
}

// The orthographic size is half the visible height, so the visible width is 2 * size * width /
// height. At 720x1560 a size of 6.4 shows only 5.9 of the 6.4 wide background, and the size rises
// to 3.2 * 1560 / 720 = 6.9333. At 720x1280 it stays as it was.
TEST_F(FittingComponentsTest, TheBackgroundCameraWidensOnlyWhenTheBackgroundIsCut) {
    const struct {
        int width, height;
        float expectedSize;
    } cases[] = {
        {720, 1280, 6.4f},   // 9:16 sees 7.2 across: enough
        {720, 1560, 6.9333f},  // 9:19.5 sees about 5.9: raised
    };
    for (const auto& c : cases) {
        host->SetResolution(c.width, c.height, false);
        auto* o = host->CreateObject("Main Camera");
        auto* camera = o->AddComponent<engine::Camera>();
        camera->orthographicSize = 6.4f;
        auto* adaptive = o->AddComponent<Camera2DBGAdaptive>();
        // Set after attaching but before the frame, which is when the component reads it.
        adaptive->backgroundWidth = 6.4f;
        Frame();
        EXPECT_NEAR(camera->orthographicSize, c.expectedSize, 1e-3) << c.width << "x" << c.height;
    }
}

// The visible area is 2 * 5 = 10 high and 10 * 1080 / 1920 = 5.625 wide, and the scale is that
// area divided by the sprite's size.
TEST_F(FittingComponentsTest, AFullSpriteFillsTheMainCamerasView) {
    host->SetResolution(1080, 1920, false);
    auto* cameraObject = host->CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->SetPosition({2, 3, -10});
    // A quarter turn about z, there to show that fitting resets the camera to no rotation.
    cameraObject->SetRotation(engine::Quat{0, 0, 0.7071068f, 0.7071068f});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 5;

    auto* backdrop = host->CreateObject("backdrop");
    backdrop->AddComponent<engine::SpriteRenderer>()->sprite =
        std::make_shared<const engine::Sprite>("sky", "atlas", engine::Vec2{2.5f, 4});
    // Fitting happens during this call, as no frame is stepped afterwards. The tagged camera and
    // the sprite therefore have to exist already.
    auto* full = backdrop->AddComponent<SpriteFullAdaptive>();
    EXPECT_EQ(backdrop->GetComponent<engine::SpriteRenderer>()->materialRenderQueue, 2980);
    EXPECT_EQ(full->spriteRenderer.get(), backdrop->GetComponent<engine::SpriteRenderer>());
    EXPECT_EQ(cameraObject->rotation(), engine::Quat{});
    // x and y are taken from the camera, so the backdrop is centred in its view.
    EXPECT_EQ(backdrop->localPosition(), (engine::Vec3{2, 3, 1}));
    // A view 10 high and 5.625 wide.
    EXPECT_FLOAT_EQ(backdrop->localScale().x, 5.625f / 2.5f);
    EXPECT_FLOAT_EQ(backdrop->localScale().y, 10.0f / 4);
    EXPECT_FLOAT_EQ(backdrop->localScale().z, 0);
}

TEST_F(FittingComponentsTest, APerspectiveCameraIsFilledAtTheDistance) {
    host->SetResolution(1000, 2000, false);
    auto* cameraObject = host->CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 90;

    auto* backdrop = host->CreateObject("backdrop");
    backdrop->AddComponent<engine::SpriteRenderer>()->sprite =
        std::make_shared<const engine::Sprite>("sky", "atlas", engine::Vec2{1, 1});
    // Built separately so that `distance` is set before attaching triggers the fit. Ownership then
    // passes to the object, and `full` must not be used after the move.
    auto full = std::make_unique<SpriteFullAdaptive>();
    full->distance = 3;
    backdrop->AddComponent(std::move(full));
    // tan(45 degrees) = 1: 6 high at distance 3, 3 wide at aspect 0.5.
    EXPECT_NEAR(backdrop->localScale().y, 6, 1e-4);
    EXPECT_NEAR(backdrop->localScale().x, 3, 1e-4);
}

TEST_F(FittingComponentsTest, WithoutAMainCameraOnlyTheRenderQueueChanges) {
    // Has a camera but not the "MainCamera" tag, so it does not count as the main one. The scale
    // then stays at one, while the render queue is set regardless.
    host->CreateObject("Other Camera")->AddComponent<engine::Camera>();
    auto* backdrop = host->CreateObject("backdrop");
    backdrop->AddComponent<engine::SpriteRenderer>()->sprite =
        std::make_shared<const engine::Sprite>("sky", "atlas", engine::Vec2{1, 1});
    backdrop->AddComponent<SpriteFullAdaptive>();
    EXPECT_EQ(backdrop->GetComponent<engine::SpriteRenderer>()->materialRenderQueue, 2980);
    EXPECT_EQ(backdrop->localScale(), engine::Vec3::One());
}

// Measured from the scaled bounds: a 3 x 5 sprite with scale 2 in x covers 6 x 5, which gives
// halves of 3 and 2.5.
TEST_F(FittingComponentsTest, SpritesMeasureHalfTheirBoundsWhenTheyStart) {
    auto* tree = SpriteChild(nullptr, "tree", 0, 3, 5);
    tree->SetLocalScale({2, 1, 1});
    auto* iso = tree->AddComponent<IsometricStaticObject>();
    auto* sorting = tree->AddComponent<PosSortingOrder2D>();
    sorting->m_floorHeight = 0.75f;
    // The measuring is done when the components start, so the half sizes can be read only after
    // this frame.
    Frame();
    EXPECT_FLOAT_EQ(iso->halfWidth, 3);
    EXPECT_FLOAT_EQ(iso->halfHeight, 2.5f);
    EXPECT_FLOAT_EQ(sorting->halfWidth, 3);
    EXPECT_FLOAT_EQ(sorting->halfHeight, 2.5f);
    EXPECT_EQ(sorting->spriteRenderer.get(), tree->GetComponent<engine::SpriteRenderer>());
    sorting->ClearFloorHeight();
    sorting->DebugSortingOrder();
    EXPECT_FLOAT_EQ(sorting->m_floorHeight, 0);
    EXPECT_EQ(log.Count(engine::LogType::Info, "ClearFloorHeight"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Info, "DebugSortingOrder"), 1);
}

}  // namespace

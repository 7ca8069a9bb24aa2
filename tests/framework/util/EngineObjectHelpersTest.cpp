/*
 * Checks the helpers that create and adjust scene objects, compute a box collider's world centre,
 * and ask physics what lies under the mouse or within a sphere. The first tests work on single
 * objects through the shared host. The physics tests use a fixture whose camera makes screen and
 * world coordinates equal, so box positions and mouse points can be compared directly. There,
 * tests place boxes with Box, move the pointer with MouseAt and then query with a layer mask.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <array>
#include <memory>
#include <span>

#include "engine/input/BoxCollider.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/media/Graphic.h"
#include "engine/media/RendererLook.h"
#include "engine/media/SortingGroup.h"
#include "engine/media/Text.h"
#include "framework/util/engineutil/ColorConst.h"
#include "framework/util/engineutil/EngineObjectUtil.h"
#include "framework/util/engineutil/GizmoUtil.h"
#include "framework/util/engineutil/GraphicExtensions.h"
#include "framework/util/engineutil/PhysicsUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

using EngineObjectHelpersTest = qxtest::FrameworkTest;

TEST_F(EngineObjectHelpersTest, ASpriteObjectIsANewRootNamedAfterTheSpriteAtTheSortingOrder) {
    // Another root exists beforehand, so the new object has something it could wrongly be attached
    // to.
    host->CreateObject("board");
    auto sprite = std::make_shared<const engine::Sprite>("coin_gold", "atlas_main");
    engine::SpriteRenderer* renderer = EngineObjectUtil::CreateSpriteObject(sprite, 42);
    ASSERT_NE(renderer, nullptr);
    engine::SceneObject* object = renderer->owner();
    EXPECT_EQ(object->name(), "coin_gold");
    EXPECT_EQ(object->parent(), nullptr);
    EXPECT_EQ(renderer->sprite, sprite);
    // The sorting order is kept in a RendererLook component on the same object, so the helper has
    // to provide that component as well.
    ASSERT_NE(object->GetComponent<engine::RendererLook>(), nullptr);
    EXPECT_EQ(object->GetComponent<engine::RendererLook>()->sortingOrder, 42);

    const auto roots = host->RootObjects();
    EXPECT_NE(std::find(roots.begin(), roots.end(), object), roots.end());
}

TEST_F(EngineObjectHelpersTest, ASpriteObjectWithoutASpriteIsRefusedWithAnError) {
    const size_t before = host->RootObjects().size();
    EXPECT_EQ(EngineObjectUtil::CreateSpriteObject(nullptr, 3), nullptr);
    // Refusal must come before an object is created, or an empty root would be left in the scene.
    EXPECT_EQ(host->RootObjects().size(), before);
    EXPECT_EQ(log.Count(engine::LogType::Error, "CreateSpriteObject without a sprite"), 1);
}

TEST_F(EngineObjectHelpersTest, APrimitiveIsTheEnginesShapeOfThatKind) {
    engine::SceneObject* quad = EngineObjectUtil::CreatePrimitive(engine::PrimitiveKind::Quad);
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->name(), "Quad");
    ASSERT_NE(quad->GetComponent<engine::PrimitiveMesh>(), nullptr);
    EXPECT_EQ(quad->GetComponent<engine::PrimitiveMesh>()->kind, engine::PrimitiveKind::Quad);
}

TEST_F(EngineObjectHelpersTest, ForceAbortEndsTheProcessByAbort) {
    // The threadsafe style starts the test program afresh for the child process instead of
    // continuing from a bare fork, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The call runs in the child process, so the abort does not end the test run; the parent
    // checks that the signal was SIGABRT.
    EXPECT_EXIT(EngineObjectUtil::ForceAbort(), ::testing::KilledBySignal(SIGABRT), "");
}

TEST_F(EngineObjectHelpersTest, AddSortingGroupAlwaysAddsANewGroup) {
    engine::SceneObject* o = host->CreateObject("card");
    // Calling it twice on one object shows that an existing group is not reused. Code that wants a
    // single group has to look for one first.
    engine::SortingGroup* first = LayerUtil::AddSortingGroup(o);
    engine::SortingGroup* second = LayerUtil::AddSortingGroup(o);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(o->GetComponents<engine::SortingGroup>().size(), 2u);
    EXPECT_EQ(first->sortingOrder, 0);
    EXPECT_EQ(first->sortingLayerName, "Default");
}

TEST_F(EngineObjectHelpersTest, SetAlphaKeepsTheColourAndChangesOnlyTheAlpha) {
    engine::SceneObject* o = host->CreateObject("label");
    engine::Text* label = o->AddComponent<engine::Text>();
    label->color = {0.25f, 0.5f, 0.75f, 1};
    GraphicExtensions::SetAlpha(label, 0.3f);
    EXPECT_EQ(label->color, (engine::Color{0.25f, 0.5f, 0.75f, 0.3f}));
    // A label is found as a graphic, as callers holding only a graphic see it.
    EXPECT_EQ(o->GetComponent<engine::Graphic>(), label);
    // A null graphic is ignored; the test passes if the call returns.
    GraphicExtensions::SetAlpha(nullptr, 0.5f);
}

TEST_F(EngineObjectHelpersTest, ABoxCollidersWorldCentreFollowsPositionRotationAndWorldScale) {
    engine::SceneObject* parent = host->CreateObject("rig");
    // The parent's scale of 2 multiplies the child's (1, 3, 1) to (2, 6, 2). Using the local scale
    // alone would put the centre at (7, 21, 30.5).
    parent->SetLocalScale({2, 2, 2});
    engine::SceneObject* o = host->CreateObject("crate", parent);
    o->SetLocalScale({1, 3, 1});
    o->SetPosition({10, 20, 30});
    o->SetRotation(engine::Quat::FromEuler({0, 0, 90}));
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->center = {1, 1, 0.5f};
    // Scaled by (2, 6, 2) to (2, 6, 1), turned 90 degrees about z to (-6, 2, 1), moved.
    const engine::Vec3 c = GizmoUtil::GetBoxColliderWorldCenter(*o, *box);
    // (10, 20, 30) plus (-6, 2, 1) is (4, 22, 31). Without the rotation it would be (12, 26, 31),
    // so a skipped step shows in x and y.
    EXPECT_NEAR(c.x, 4, 1e-4);
    EXPECT_NEAR(c.y, 22, 1e-4);
    EXPECT_NEAR(c.z, 31, 1e-4);

    // With a zero offset, scale and rotation have nothing to act on and the object's own position
    // must come out.
    box->center = {0, 0, 0};
    const engine::Vec3 at = GizmoUtil::GetBoxColliderWorldCenter(*o, *box);
    EXPECT_NEAR(at.x, 10, 1e-4);
    EXPECT_NEAR(at.y, 20, 1e-4);
    EXPECT_NEAR(at.z, 30, 1e-4);
}

// A 100 x 100 screen seen by a camera that maps screen points to the same
// world (x, y), looking along +z from z = -10.
class PhysicsUtilTest : public qxtest::FrameworkTest {
protected:
    PhysicsUtilTest() {
        host->device().screenWidth = 100;
        host->device().screenHeight = 100;
        engine::SceneObject* eye = host->CreateObject("Camera");
        eye->SetPosition({50, 50, -10});
        camera = eye->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, so 50 shows 100 units on 100 pixels.
        // With the camera at (50, 50), both axes run from 0 to 100.
        camera->orthographicSize = 50;
    }
    // The scale of 10 makes the box reach 5 units from its position on each axis; the numbers in
    // the tests rely on this.
    engine::SceneObject* Box(const std::string& name, float x, float y, float z, int layer = 0) {
        engine::SceneObject* o = host->CreateObject(name);
        o->SetPosition({x, y, z});
        o->SetLocalScale({10, 10, 10});
        o->SetLayer(layer);
        o->AddComponent<engine::BoxCollider>();
        return o;
    }
    // Pressing and releasing at the same point leaves the pointer there with no button held. The
    // first use of Instance() also brings the pointer input into being, which the test without
    // pointer input must avoid.
    void MouseAt(float x, float y) {
        engine::PointerInput::Instance().Press(0, {x, y});
        engine::PointerInput::Instance().Release(0, {x, y});
        Frame();
    }
    engine::Camera* camera = nullptr;
};

TEST_F(PhysicsUtilTest, TheMouseIsOverAnObjectOnlyWhenItsColliderIsTheNearestHit) {
    // Seen from z = -10, the front box spans 15 to 25 on x and the back one 17 to 27, farther
    // away. At x = 20 both are hit and the front one is nearer.
    engine::SceneObject* front = Box("front", 20, 20, 0);
    engine::SceneObject* back = Box("back", 22, 20, 20);
    constexpr int kAll = -1;
    MouseAt(20, 20);
    EXPECT_TRUE(PhysicsUtil::IsMouseOver(*camera, kAll, front));
    EXPECT_FALSE(PhysicsUtil::IsMouseOver(*camera, kAll, back));  // hidden behind the front box

    // A mask without their layer sees neither; one with only the back box's layer sees through the front.
    EXPECT_FALSE(PhysicsUtil::IsMouseOver(*camera, ~1, front));
    EXPECT_FALSE(PhysicsUtil::IsMouseOver(*camera, ~1, back));
    // On layer 4 the back box can be picked out by mask, so the ray no longer stops at the front
    // box.
    back->SetLayer(4);
    EXPECT_TRUE(PhysicsUtil::IsMouseOver(*camera, 1 << 4, back));

    // Beside the front box, over the back one's edge only.
    MouseAt(26, 20);
    // x = 26 is past the front box's edge at 25 but inside the back one's at 27.
    EXPECT_FALSE(PhysicsUtil::IsMouseOver(*camera, kAll, front));
    EXPECT_TRUE(PhysicsUtil::IsMouseOver(*camera, kAll, back));
    MouseAt(80, 80);
    EXPECT_FALSE(PhysicsUtil::IsMouseOver(*camera, kAll, front));
    EXPECT_FALSE(PhysicsUtil::IsMouseOver(*camera, kAll, back));
}

TEST_F(PhysicsUtilTest, TheBufferFormLooksAtTheNearestEntryAndNeedsRoomForOne) {
    engine::SceneObject* front = Box("front", 20, 20, 0);
    engine::SceneObject* back = Box("back", 20, 20, 20);
    MouseAt(20, 20);
    std::array<engine::RaycastHit, 4> hits;
    EXPECT_TRUE(PhysicsUtil::IsMouseOver(hits, *camera, -1, front));
    EXPECT_FALSE(PhysicsUtil::IsMouseOver(hits, *camera, -1, back));
    EXPECT_EQ(hits[1].collider.get()->owner(), back);  // the buffer holds every hit, nearest first
    // An empty buffer has no room for a hit, so the answer is false even though the mouse is over
    // the box.
    EXPECT_FALSE(PhysicsUtil::IsMouseOver(std::span<engine::RaycastHit>{}, *camera, -1, front));
}

TEST_F(PhysicsUtilTest, WithoutPointerInputTheMouseIsAtTheScreensCorner) {
    engine::SceneObject* corner = Box("corner", 0, 0, 0);
    // Guards the premise: had a pointer been created, the next check would not test the fallback.
    // The box at the origin covers the point (0, 0) that is then used.
    ASSERT_EQ(engine::PointerInput::Find(), nullptr);
    EXPECT_TRUE(PhysicsUtil::IsMouseOver(*camera, -1, corner));
}

TEST_F(PhysicsUtilTest, SphereTestsFindTheBoxesTheyReach) {
    Box("near", 0, 0, 0);           // spans -5..5
    Box("ui", 0, 20, 0, /*UI*/ 5);  // spans 15..25 on y
    // From y = 9 a radius of 4 reaches exactly to the box's face at 5, so touching counts as a
    // hit. From y = 10 it ends at 6 and misses.
    EXPECT_TRUE(PhysicsUtil::CheckSphere({0, 9, 0}, 4, -1));
    EXPECT_FALSE(PhysicsUtil::CheckSphere({0, 10, 0}, 4, -1));
    // The sphere spans 5 to 15 on y and so just touches the lower face of the ui box.
    EXPECT_TRUE(PhysicsUtil::CheckSphere({0, 10, 0}, 5, 1 << 5));
    // Leaving out UI and layer 0 removes both boxes, although the sphere touches them.
    EXPECT_FALSE(PhysicsUtil::CheckSphere({0, 10, 0}, 5, LayerUtil::GetMaskExcept("UI") & ~1));

    std::array<engine::BoxCollider*, 2> found{};
    // The sphere touches both boxes, and the return value is the number found. After a call,
    // entries past that number should not be read, which is why only found[0] is used below.
    EXPECT_EQ(PhysicsUtil::OverlapSphere({0, 10, 0}, 5, found, -1), 2);
    EXPECT_EQ(PhysicsUtil::OverlapSphere({0, 10, 0}, 5, found, LayerUtil::GetMask("UI")), 1);
    EXPECT_EQ(found[0]->owner()->name(), "ui");
}

}  // namespace

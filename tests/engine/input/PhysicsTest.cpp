#include <gtest/gtest.h>

#include <array>

#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

class PhysicsTest : public qxtest::HostTest {
protected:
    // A unit-sized box collider scaled to `size`, centred at the point.
    BoxCollider* Box(const std::string& name, const Vec3& at, float size = 1, int layer = 0) {
        SceneObject* o = host->CreateObject(name);
        o->SetPosition(at);
        o->SetLocalScale({size, size, size});
        o->SetLayer(layer);
        return o->AddComponent<BoxCollider>();
    }
    static std::string NameOf(const RaycastHit& hit) {
        return hit.collider.get() ? hit.collider.get()->owner()->name() : "(none)";
    }
};

TEST_F(PhysicsTest, ARayFindsTheNearestBoxAndWhereItEnters) {
    Box("far", {0, 0, 20}, 2);
    Box("near", {0, 0, 5}, 2);
    Box("aside", {10, 0, 1}, 2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(*host, {{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(NameOf(hit), "near");
    EXPECT_FLOAT_EQ(hit.distance, 14);  // the near face is at z = 4
    EXPECT_FLOAT_EQ(hit.point.z, 4);

    // Along +x at z = 1 the ray passes below "near" (z 4..6) and enters "aside" at x = 9.
    ASSERT_TRUE(Physics::Raycast(*host, {{-10, 0, 1}, {1, 0, 0}}, hit));
    EXPECT_EQ(NameOf(hit), "aside");
    EXPECT_FLOAT_EQ(hit.distance, 19);
    EXPECT_FLOAT_EQ(hit.point.x, 9);
}

TEST_F(PhysicsTest, RaysSkipWhatLiesBehindBeyondReachOrOutsideTheMask) {
    Box("behind", {0, 0, -20}, 2);
    Box("far", {0, 0, 100}, 2);
    Box("water", {0, 0, 10}, 2, /*layer=*/4);
    RaycastHit hit;
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_FALSE(Physics::Raycast(*host, ray, hit, 50, ~(1 << 4)));
    ASSERT_TRUE(Physics::Raycast(*host, ray, hit, 50, 1 << 4));
    EXPECT_EQ(NameOf(hit), "water");
    ASSERT_TRUE(Physics::Raycast(*host, ray, hit, Physics::kInfinity, ~(1 << 4)));
    EXPECT_EQ(NameOf(hit), "far");
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    Box("off", {0, 0, 5})->SetEnabled(false);
    Box("hidden", {0, 0, 6})->owner()->SetActive(false);
    Box("on", {0, 0, 7});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(*host, {{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(NameOf(hit), "on");
}

TEST_F(PhysicsTest, ARayStartingInsideABoxHitsItAtDistanceZero) {
    Box("around", {0, 0, 0}, 4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(*host, {{1, 1, 1}, {0, 0, 1}}, hit));
    EXPECT_EQ(NameOf(hit), "around");
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(PhysicsTest, AFullBufferKeepsTheNearestHitsInOrder) {
    // Made far to near, so the buffer must reorder and drop as it fills.
    Box("z40", {0, 0, 40});
    Box("z30", {0, 0, 30});
    Box("z20", {0, 0, 20});
    Box("z10", {0, 0, 10});
    std::array<RaycastHit, 2> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc(*host, {{0, 0, 0}, {0, 0, 1}}, hits), 2);
    EXPECT_EQ(NameOf(hits[0]), "z10");
    EXPECT_EQ(NameOf(hits[1]), "z20");

    std::array<RaycastHit, 8> roomy;
    ASSERT_EQ(Physics::RaycastNonAlloc(*host, {{0, 0, 0}, {0, 0, 1}}, roomy), 4);
    EXPECT_EQ(NameOf(roomy[3]), "z40");
    EXPECT_EQ(Physics::RaycastNonAlloc(*host, {{0, 0, 0}, {0, 0, 1}}, std::span<RaycastHit>{}), 0);
}

TEST_F(PhysicsTest, SphereOverlapsCountTouchingAndRespectTheMaskAndBuffer) {
    Box("a", {0, 0, 0}, 2);        // faces at +-1
    Box("b", {5, 0, 0}, 2);        // faces at 4..6
    Box("ui", {0, 3, 0}, 2, 5);    // faces at 2..4 on y, layer UI
    EXPECT_TRUE(Physics::CheckSphere(*host, {3, 0, 0}, 1));      // touches b's face at x = 4
    EXPECT_FALSE(Physics::CheckSphere(*host, {2.5f, -2, 0}, 1));  // between a and b, below ui
    // A corner: the nearest point of a is (1, 1, 0), at distance sqrt(2) from (2, 2, 0).
    EXPECT_FALSE(Physics::CheckSphere(*host, {2, -2, 0}, 1.4f));
    EXPECT_TRUE(Physics::CheckSphere(*host, {2, -2, 0}, 1.42f));

    std::array<BoxCollider*, 4> found{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(*host, {0, 0, 0}, 10, found), 3);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(*host, {0, 0, 0}, 10, found, ~(1 << 5)), 2);
    EXPECT_EQ(found[0]->owner()->name(), "a");
    EXPECT_EQ(found[1]->owner()->name(), "b");
    std::array<BoxCollider*, 1> one{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(*host, {0, 0, 0}, 10, one), 1);
}

}  // namespace

/*
 * Checks that CreatePrimitive builds a parentless scene object for the six kinds in a table, and
 * that the collider it attaches answers ray casts from the object's current transform.
 */
#include <gtest/gtest.h>

#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "engine/media/PrimitiveMesh.h"
#include "engine/media/Render.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

using PrimitiveMeshTest = qxtest::HostTest;

TEST_F(PrimitiveMeshTest, EachKindIsARootObjectNamedAfterItWithItsMeshRendererAndBoundingBox) {
    struct Case {
        PrimitiveKind kind;
        const char* name;
        // Expected collider size before any scaling: a plane has no thickness in y and a quad has
        // none in z.
        Vec3 size;
    };
    const Case cases[] = {
        {PrimitiveKind::Sphere, "Sphere", {1, 1, 1}},   {PrimitiveKind::Capsule, "Capsule", {1, 2, 1}},
        {PrimitiveKind::Cylinder, "Cylinder", {1, 2, 1}}, {PrimitiveKind::Cube, "Cube", {1, 1, 1}},
        {PrimitiveKind::Plane, "Plane", {10, 0, 10}},    {PrimitiveKind::Quad, "Quad", {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = CreatePrimitive(*host, c.kind);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), c.name);
        EXPECT_EQ(o->parent(), nullptr);
        ASSERT_NE(o->GetComponent<PrimitiveMesh>(), nullptr);
        EXPECT_EQ(o->GetComponent<PrimitiveMesh>()->kind, c.kind);
        EXPECT_NE(o->GetComponent<MeshRenderer>(), nullptr);
        ASSERT_NE(o->GetComponent<BoxCollider>(), nullptr);
        const Vec3 size = o->GetComponent<BoxCollider>()->size;
        EXPECT_EQ(size.x, c.size.x);
        EXPECT_EQ(size.y, c.size.y);
        EXPECT_EQ(size.z, c.size.z);
    }
}

TEST_F(PrimitiveMeshTest, AMovedAndScaledCubeIsFoundByARayWhereItNowIs) {
    SceneObject* cube = CreatePrimitive(*host, PrimitiveKind::Cube);
    // Position 3 and scale 4 make the unit cube span x 1 to 5 and z 8 to 12. The ray at x 6
    // misses, while the one at x 4.5 meets the near face at distance 8. Unscaled, the cube would
    // end at x 3.5 and both rays would miss.
    cube->SetPosition({3, 0, 10});
    cube->SetLocalScale({4, 4, 4});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(*host, {{6, 0, 0}, {0, 0, 1}}, hit));
    ASSERT_TRUE(Physics::Raycast(*host, {{4.5f, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider.get()->owner(), cube);
    EXPECT_FLOAT_EQ(hit.distance, 8);
}

}  // namespace

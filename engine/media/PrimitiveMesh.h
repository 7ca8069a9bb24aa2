#pragma once
// The engine's built-in shapes. CreatePrimitive makes a new root object named
// after the kind ("Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad")
// carrying the shape's mesh (PrimitiveMesh), a mesh renderer and a box
// collider that bounds the shape at its default size, so that physics queries
// and pointer raycasts find it:
//   Sphere, Cube 1 x 1 x 1; Capsule, Cylinder 1 x 2 x 1 (standing on y);
//   Plane 10 x 0 x 10 (lying on x and z); Quad 1 x 1 x 0 (facing the camera).
// Main thread only.

#include <string_view>

#include "engine/scene/Host.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class PrimitiveKind { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

std::string_view PrimitiveKindName(PrimitiveKind kind);

// Which built-in mesh the object shows.
class PrimitiveMesh : public Cloneable<PrimitiveMesh> {
public:
    PrimitiveKind kind = PrimitiveKind::Cube;
    // The size of the shape's bounding box at scale 1.
    static Vec3 DefaultSize(PrimitiveKind kind);
};

SceneObject* CreatePrimitive(Host& host, PrimitiveKind kind);

}  // namespace engine

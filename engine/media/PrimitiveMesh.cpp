/*
 * Builds a scene object for a built-in shape, with the kind alone deciding its name, its mesh and
 * the size of its collider.
 */
#include "engine/media/PrimitiveMesh.h"

#include <string>

#include "engine/input/BoxCollider.h"
#include "engine/media/Render.h"

namespace engine {

std::string_view PrimitiveKindName(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Sphere: return "Sphere";
        case PrimitiveKind::Capsule: return "Capsule";
        case PrimitiveKind::Cylinder: return "Cylinder";
        case PrimitiveKind::Cube: return "Cube";
        case PrimitiveKind::Plane: return "Plane";
        case PrimitiveKind::Quad: return "Quad";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. It is then named as
    // a cube, and DefaultSize likewise falls back to the cube's size.
    return "Cube";
}

Vec3 PrimitiveMesh::DefaultSize(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Sphere:
        case PrimitiveKind::Cube: return {1, 1, 1};
        case PrimitiveKind::Capsule:
        case PrimitiveKind::Cylinder: return {1, 2, 1};
        case PrimitiveKind::Plane: return {10, 0, 10};
        case PrimitiveKind::Quad: return {1, 1, 0};
    }
    return {1, 1, 1};
}

SceneObject* CreatePrimitive(Host& host, PrimitiveKind kind) {
    SceneObject* object = host.CreateObject(std::string(PrimitiveKindName(kind)));
    object->AddComponent<PrimitiveMesh>()->kind = kind;
    object->AddComponent<MeshRenderer>();
    // The collider is a box for every kind, so its corners reach beyond the surface of a sphere or
    // capsule.
    object->AddComponent<BoxCollider>()->size = PrimitiveMesh::DefaultSize(kind);
    return object;
}

}  // namespace engine

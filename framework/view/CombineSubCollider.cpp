/*
 * Removes the old box colliders, measures the sprites and adds one new box, all while the root is
 * held in its reset pose.
 */
#include "framework/view/CombineSubCollider.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Host.h"
#include "framework/view/ContentBounds.h"

namespace ZendricCore {

void CombineSubCollider::Combine(engine::SceneObject& root) {
    ContentBounds::WithRootReset(root, [&root] {
        engine::Host& host = root.host();
        // The old boxes go before the new one is added, so the new one is not caught by this
        // sweep.
        for (auto* c : root.GetComponentsInChildren<engine::BoxCollider>(false)) host.DestroyImmediate(c);
        for (auto* c : root.GetComponentsInChildren<engine::BoxCollider2D>(false)) host.DestroyImmediate(c);
        const engine::Bounds box = ContentBounds::Measure(root);
        auto* collider = root.AddComponent<engine::BoxCollider>();
        // The root sits unrotated at the origin with scale 1 here, so the world-space box can
        // serve as the collider's local centre and size.
        collider->center = box.center - root.position();
        collider->size = box.size;
    });
}

}  // namespace ZendricCore

/*
 * Measures sprite content by moving the root to a neutral pose, joining the renderers' boxes and
 * putting the root back. Measure runs through WithRootReset, which callers can also use for work
 * of their own; nesting the two works, as the inner call saves and restores the neutral pose.
 */
#include "framework/view/ContentBounds.h"

#include <algorithm>

#include "engine/media/SpriteRenderer.h"

namespace ZendricCore::ContentBounds {

namespace {

// Takes the outermost corners, then turns them into centre and size: spans 0 to 2 and 1 to 5 on an
// axis give centre 2.5 and size 5.
engine::Bounds Encapsulating(const engine::Bounds& a, const engine::Bounds& b) {
    const engine::Vec3 lo{std::min(a.min().x, b.min().x), std::min(a.min().y, b.min().y), std::min(a.min().z, b.min().z)};
    const engine::Vec3 hi{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y), std::max(a.max().z, b.max().z)};
    return {(lo + hi) * 0.5f, hi - lo};
}

engine::Bounds Renderers(const engine::SceneObject& root) {
    const auto renderers = root.GetComponentsInChildren<engine::SpriteRenderer>(false);
    if (renderers.empty()) return {};
    // Seeded with a real box, since starting from the default one would pull the origin into the
    // result; joining the first box again changes nothing.
    engine::Bounds box = renderers.front()->bounds();
    for (const auto* r : renderers) box = Encapsulating(box, r->bounds());
    return box;
}

}  // namespace

void WithRootReset(engine::SceneObject& root, const std::function<void()>& work) {
    const engine::Vec3 position = root.position();
    const engine::Quat rotation = root.rotation();
    const engine::Vec3 scale = root.localScale();
    root.SetPosition({0, 0, 0});
    root.SetRotation(engine::Quat{});
    root.SetLocalScale(engine::Vec3::One());
    work();
    root.SetPosition(position);
    root.SetRotation(rotation);
    root.SetLocalScale(scale);
}

engine::Bounds Measure(engine::SceneObject& root) {
    engine::Bounds box;
    // The callback returns nothing, so the box is passed out through the capture.
    WithRootReset(root, [&] { box = Renderers(root); });
    return box;
}

}  // namespace ZendricCore::ContentBounds

#pragma once
// The cameras of the game and the conversions between the world and the UI root.
//
// Init makes "[Camera]" under the framework root (recorded in AppRoots) with
// the main camera at world (100, 100, 0), looking at the board and the world
// objects, and anchors the UI toolkit's stage camera at (10000, 10000, 0), where
// the UI root lives, so that neither camera sees the other's content. The main
// camera is adapted once to the screen (CameraAdaptive). Dispose destroys
// "[Camera]" with everything under it; the camera pointers read null after it.
//
// Screen points are in pixels with y up; UI-root points are in the root's
// space with y down, hence the flip with ScreenConst's screen height.
// SetRaycastEnabled switches the board's pointer hits; the screen manager does
// the counting of its blocking screens, this switch only follows the last call.
// Main thread only.

#include <memory>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Singleton.h"

namespace engine {
class Camera;
class GuiObject;
}  // namespace engine

namespace ProjectApp {

class CameraMgr : public ZendricCore::BaseMgr<CameraMgr> {
public:
    static constexpr const char* MainCameraName = "MainCamera";
    static constexpr const char* MainCameraTag = "MainCamera";
    static constexpr const char* OtherCameraName = "OtherCamera";
    static constexpr const char* UICameraAnchorName = "UICameraPos";
    static constexpr const char* PosSuffix = "Pos";
    static constexpr float UICameraDepth = 10;

    // Makes the cameras once; a second call changes nothing.
    void Init() override;
    void Dispose() override;

    engine::SceneObject* mainCameraObject() const { return mainCameraObject_.get(); }
    engine::Camera* mainCamera() const { return mainCamera_.get(); }
    engine::SceneObject* uiCameraObject() const { return uiCameraObject_.get(); }
    engine::Camera* uiCamera() const { return uiCamera_.get(); }
    engine::SceneObject* otherCameraObject() const { return otherCameraObject_.get(); }
    engine::Camera* otherCamera() const { return otherCamera_.get(); }
    bool raycastEnabled() const { return raycastEnabled_; }
    bool isShaking() const { return *shaking_; }

    // Switches the main camera's 2D raycaster (added the first time) and posts
    // AppMsg::RaycastEnabledChanged with the flag.
    void SetRaycastEnabled(bool enable);

    engine::Vec2 WorldToUIPoint(const engine::Vec3& world) const;
    // The world position in the local space of a UI object (UI-root space when null).
    engine::Vec2 WorldToUILocalPoint(const engine::Vec3& world, const engine::GuiObject* target) const;
    // The world point at depth 0 under a UI-root point.
    engine::Vec3 UIToWorldPoint(const engine::Vec2& uiPoint) const;
    // A world position seen through one camera, as the same screen point in another's world.
    static engine::Vec3 WorldToWorld(const engine::Camera& from, const engine::Camera& to, const engine::Vec3& world);
    // Whether the position lies in the main camera's view (false without a main camera).
    bool IsInView(const engine::Vec3& world) const;

    static float GetOrthographicSize(const engine::Camera& camera);
    // Half the visible width and height in world units.
    static engine::Vec2 GetOrthographicExtent(const engine::Camera& camera);
    float GetMainOrthographicSize() const;
    void SetMainOrthographicSize(float size);

    // An extra camera under "[Camera]" at the world position, rotated by the angles (degrees).
    engine::Camera* CreateOtherCamera(const engine::Vec3& position, const engine::Vec3& angles);

    // Shakes the main camera for 1 s and puts it back where it was; ignored while a shake runs.
    void ShakeMainCamera();

private:
    void CreateMainCamera();
    void SetupUICamera();
    engine::Camera* CreateCamera(engine::SceneObject* object);
    // The screen point (y up) of a UI-root point, and back.
    engine::Vec2 UIToScreen(const engine::Vec2& uiPoint) const;
    engine::Vec2 ScreenToUI(const engine::Vec2& screen) const;

    engine::Ref<engine::SceneObject> cameraRoot_;
    engine::Ref<engine::SceneObject> mainCameraObject_;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::SceneObject> uiCameraObject_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::Ref<engine::SceneObject> otherCameraObject_;
    engine::Ref<engine::Camera> otherCamera_;
    bool raycastEnabled_ = true;
    // Shared with the running shake's end callback, which may outlive the manager.
    std::shared_ptr<bool> shaking_ = std::make_shared<bool>(false);
};

}  // namespace ProjectApp

/*
 * Builds the camera rig under one root object, converts points between world, screen and UI space,
 * switches the board's raycaster and shakes the main camera. Init must come first, since the
 * cameras hang under the root it makes. Cameras and objects are held as weak handles and looked up
 * at each use, so most calls made without a main camera do nothing or return zeros. Dispose
 * destroys the root and clears its handle, after which Init can build a new rig.
 */
#include "game/ui/CameraMgr.h"

#include "engine/anim/Tween.h"
#include "engine/gui/GuiStage.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIDefine.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/CameraAdaptive.h"
#include "game/ui/CameraComponents.h"

namespace ProjectApp {

using ZendricCore::AppRoots;
using ZendricCore::ScreenConst;

namespace {
// The main and UI anchors stand 9900 units apart on both x and y, which keeps what surrounds one
// camera far from the other.
constexpr engine::Vec3 MainCameraWorldPosition{100, 100, 0};
constexpr engine::Vec3 UICameraWorldPosition{10000, 10000, 0};
constexpr float ShakeSeconds = 1;
constexpr float ShakeStrength = 0.2f;
constexpr int ShakeVibrato = 100;
constexpr float ShakeRandomness = 90;

// Used to turn y over between camera screen points and UI stage points, whose y axes run in
// opposite directions.
float ScreenHeight() { return ScreenConst::Get().ScreenSize.y; }
}  // namespace

void CameraMgr::Init() {
    BaseMgr::Init();
    // Before any scene content is read, so that its camera objects can carry them.
    RegisterCameraComponents();
    if (cameraRoot_) return;  // a second Init keeps the cameras it made
    engine::Host* host = engine::Host::TryCurrent();
    if (!host) {
        ZendricCore::LogUtil::LogError("[CameraMgr]Init without a host");
        return;
    }
    // The root is stored and published before the cameras are made, because both setup steps below
    // create their anchors under it.
    engine::SceneObject* root = host->CreateObject(AppRoots::CameraName, AppRoots::Get(AppRoots::ZendricFrameName));
    cameraRoot_ = root->ref();
    AppRoots::Set(AppRoots::CameraName, root);
    CreateMainCamera();
    SetupUICamera();
    // The screen manager counts its blocking screens; the board's raycaster follows its verdict.
    if (ZendricCore::UIMgr* ui = ZendricCore::UIMgr::Instance()) {
        // The callback captures nothing and finds the manager when it runs, so a verdict that
        // arrives after the manager is gone has no effect.
        ui->SetSceneInputSwitch([](bool enable) {
            if (CameraMgr::HasInstance()) CameraMgr::Instance().SetRaycastEnabled(enable);
        });
    }
}

void CameraMgr::Dispose() {
    BaseMgr::Dispose();
    if (engine::SceneObject* camera = mainCameraObject_.get()) {
        // The shake's end callback would touch an object about to go.
        if (auto* tweens = engine::Tweens::Find()) tweens->Kill(camera);
    }
    if (engine::SceneObject* root = cameraRoot_.get()) {
        // The shared entry is cleared only while it still names this root, so a root registered
        // later by someone else is left in place.
        if (AppRoots::Get(AppRoots::CameraName) == root) AppRoots::Set(AppRoots::CameraName, nullptr);
        root->host().Destroy(root);
    }
    cameraRoot_.reset();
    *shaking_ = false;
}

engine::Camera* CameraMgr::CreateCamera(engine::SceneObject* object) {
    // The host camera has no clear flags, culling mask, clip planes or render
    // options to set; depth 0 keeps it under the UI camera.
    auto* camera = object->GetOrAddComponent<engine::Camera>();
    camera->depth = 0;
    return camera;
}

// The anchor carries the world position and the camera sits at local zero beneath it, so a shake
// can displace the camera locally without losing its place.
void CameraMgr::CreateMainCamera() {
    engine::SceneObject* root = cameraRoot_.get();
    engine::Host& host = root->host();
    engine::SceneObject* camera = host.CreateObject(MainCameraName);
    camera->SetTag(MainCameraTag);
    camera->SetLayer(ZendricCore::LayerDefine::DefaultLayerId());
    mainCamera_ = CreateCamera(camera)->refAs<engine::Camera>();
    engine::SceneObject* anchor = host.CreateObject(std::string(MainCameraName) + PosSuffix, root);
    anchor->SetPosition(MainCameraWorldPosition);
    camera->SetParent(anchor, false);
    camera->SetLocalPosition({0, 0, 0});
    mainCameraObject_ = camera->ref();

    auto* adaptive = camera->AddComponent<CameraAdaptive>();
    adaptive->isOrthographic = true;
    // Both fields must be set before DoAdaptive, which reads them once to compute the camera's
    // size.
    adaptive->orthographicSize = ScreenConst::Get().OrthographicSize;
    adaptive->DoAdaptive();
}

void CameraMgr::SetupUICamera() {
    engine::SceneObject* stageCamera = engine::GuiStage::Instance().EnsureStageCamera();
    // Without a stage camera the UI handles stay empty, and Init still goes on to install the
    // input switch.
    if (!stageCamera) {
        ZendricCore::LogUtil::LogError("[CameraMgr]the UI stage has no camera");
        return;
    }
    auto* camera = stageCamera->GetOrAddComponent<engine::Camera>();
    camera->depth = UICameraDepth;
    uiCamera_ = camera->refAs<engine::Camera>();
    uiCameraObject_ = stageCamera->ref();
    engine::SceneObject* anchor = cameraRoot_->host().CreateObject(UICameraAnchorName, cameraRoot_.get());
    anchor->SetPosition(UICameraWorldPosition);
    stageCamera->SetParent(anchor, false);
}

// The raycaster is created on first use, even when the request is to disable it. The message goes
// out on every call, including calls that change nothing or find no camera, so listeners must
// accept repeats.
void CameraMgr::SetRaycastEnabled(bool enable) {
    raycastEnabled_ = enable;
    if (engine::SceneObject* camera = mainCameraObject_.get()) {
        auto* raycaster = camera->GetOrAddComponent<engine::Physics2DRaycaster>();
        if (raycaster->enabled() != enable) raycaster->SetEnabled(enable);
    }
    ZendricCore::AppDispatcher::Instance().Dispatch(ZendricCore::AppMsg::RaycastEnabledChanged, enable);
}

engine::Vec2 CameraMgr::ScreenToUI(const engine::Vec2& screen) const {
    return engine::GuiStage::Instance().root().GlobalToLocal(screen);
}

engine::Vec2 CameraMgr::UIToScreen(const engine::Vec2& uiPoint) const {
    return engine::GuiStage::Instance().root().LocalToGlobal(uiPoint);
}

// On a screen 1920 high, a camera point at y 1500 becomes 420 before the stage converts it. A
// missing camera gives {0, 0}, which a caller cannot tell from a real point there.
engine::Vec2 CameraMgr::WorldToUIPoint(const engine::Vec3& world) const {
    const engine::Camera* camera = mainCamera_.get();
    if (!camera) return {};
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return ScreenToUI({screen.x, ScreenHeight() - screen.y});
}

// Goes through the stage root first and then into the target's own space; a null target yields the
// root point. The flip uses the camera's pixel height here, not the ScreenConst height that
// WorldToUIPoint uses.
engine::Vec2 CameraMgr::WorldToUILocalPoint(const engine::Vec3& world, const engine::GuiObject* target) const {
    const engine::Camera* camera = mainCamera_.get();
    if (!camera) return {};
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    const engine::Vec2 rootPoint = ScreenToUI({screen.x, static_cast<float>(camera->pixelHeight()) - screen.y});
    return target ? target->RootToLocal(rootPoint) : rootPoint;
}

engine::Vec3 CameraMgr::UIToWorldPoint(const engine::Vec2& uiPoint) const {
    const engine::Camera* camera = mainCamera_.get();
    if (!camera) return {};
    const engine::Vec2 screen = UIToScreen(uiPoint);
    return camera->ScreenToWorldPoint({screen.x, ScreenHeight() - screen.y, 0});
}

// The whole screen point, z included, is handed from one camera to the other, so both should cover
// the same screen area for the result to line up.
engine::Vec3 CameraMgr::WorldToWorld(const engine::Camera& from, const engine::Camera& to, const engine::Vec3& world) {
    return to.ScreenToWorldPoint(from.WorldToScreenPoint(world));
}

// Scales the point to 0..1 on each axis: x 540 on a 1080-wide camera is 0.5. Points exactly on an
// edge count as visible, z is not tested, and a camera without a pixel size sees nothing.
bool CameraMgr::IsInView(const engine::Vec3& world) const {
    const engine::Camera* camera = mainCamera_.get();
    if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) return false;
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    const float x = screen.x / static_cast<float>(camera->pixelWidth());
    const float y = screen.y / static_cast<float>(camera->pixelHeight());
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

float CameraMgr::GetOrthographicSize(const engine::Camera& camera) { return camera.orthographicSize; }

// The width follows from the height: a 1080x1920 camera of size 9.6 has aspect 0.5625 and gives
// {5.4, 9.6}. A zero pixel height gives width 0 instead of a division by zero.
engine::Vec2 CameraMgr::GetOrthographicExtent(const engine::Camera& camera) {
    const float height = static_cast<float>(camera.pixelHeight());
    const float aspect = height > 0 ? static_cast<float>(camera.pixelWidth()) / height : 0;
    return {aspect * camera.orthographicSize, camera.orthographicSize};
}

float CameraMgr::GetMainOrthographicSize() const {
    const engine::Camera* camera = mainCamera_.get();
    return camera ? camera->orthographicSize : 0;
}

// Overwrites the size the adaptive computed. Another DoAdaptive on that camera would start from
// its own configured size and replace this value.
void CameraMgr::SetMainOrthographicSize(float size) {
    if (engine::Camera* camera = mainCamera_.get()) camera->orthographicSize = size;
}

// Each call makes another camera and anchor. The stored handles move to the newest, while earlier
// ones are not destroyed here and stay under the root.
engine::Camera* CameraMgr::CreateOtherCamera(const engine::Vec3& position, const engine::Vec3& angles) {
    engine::SceneObject* root = cameraRoot_.get();
    if (!root) {
        ZendricCore::LogUtil::LogError("[CameraMgr]CreateOtherCamera before Init");
        return nullptr;
    }
    engine::Host& host = root->host();
    engine::SceneObject* object = host.CreateObject(OtherCameraName);
    object->SetLayer(ZendricCore::LayerDefine::DefaultLayerId());
    engine::Camera* camera = CreateCamera(object);
    engine::SceneObject* anchor = host.CreateObject(std::string(OtherCameraName) + PosSuffix, root);
    anchor->SetPosition(position);
    anchor->SetLocalRotation(engine::Quat::FromEuler(angles));
    object->SetParent(anchor, false);
    object->SetLocalPosition({0, 0, 0});
    auto* adaptive = object->AddComponent<CameraAdaptive>();
    // With this false the adaptive leaves the camera's size untouched, so the call below changes
    // nothing on it.
    adaptive->isOrthographic = false;
    adaptive->DoAdaptive();
    otherCameraObject_ = object->ref();
    otherCamera_ = camera->refAs<engine::Camera>();
    return camera;
}

// A call during a running shake is dropped; otherwise it would record a displaced position as the
// start and later restore the camera to it.
void CameraMgr::ShakeMainCamera() {
    engine::SceneObject* camera = mainCameraObject_.get();
    if (*shaking_ || !camera) return;
    *shaking_ = true;
    const engine::Vec3 start = camera->localPosition();
    // The callback holds a weak flag and a weak object handle instead of this, so it can still run
    // after the manager or the camera has gone.
    std::weak_ptr<bool> shaking = shaking_;
    engine::Ref<engine::SceneObject> target = camera->ref();
    // OnKill runs however the shake stops, so the flag never stays set.
    engine::Tweens::Instance()
        .ShakePosition(camera, ShakeSeconds, ShakeStrength, ShakeVibrato, ShakeRandomness, false, true)
        .OnKill([shaking, target, start] {
            if (auto flag = shaking.lock()) *flag = false;
            // Puts back the recorded local position, so a shake stopped midway leaves no offset
            // behind.
            if (engine::SceneObject* object = target.get()) object->SetLocalPosition(start);
        });
}

}  // namespace ProjectApp

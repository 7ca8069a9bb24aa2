/*
 * Exercises the camera manager and the world-space root on the engine host that the shared test
 * fixture provides. The camera fixture registers a frame object, runs Init beneath it and disposes
 * the manager afterwards, so a case starts with the cameras already built. The cases read those
 * cameras back, convert points between world and UI, switch the raycaster directly and through
 * UIMgr, and step frames by hand to follow a shake. The world-space fixture registers the frame
 * and stops there, because what happens before Init is part of what its cases check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics2DRaycaster.h"
#include "framework/core/AppRoots.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/ui/UIDefine.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/CameraAdaptive.h"
#include "game/ui/CameraMgr.h"
#include "game/ui/WorldSpaceMgr.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ProjectApp;
using ZendricCore::AppRoots;

// Floats near 1280 are spaced about 1.2e-4 apart, so this absorbs rounding in pixel coordinates
// while an error of a hundredth of a pixel still fails.
constexpr float kTolerance = 1e-3f;

// The overload is picked by the type of the actual value, which lets callers write the expected
// one as a bare brace list.
void ExpectNear(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Every case keeps the host's default 720 x 1280 screen, the design size, so
// ScreenConst reads the same figures whichever case computes it first.
class CameraMgrTest : public qxtest::FrameworkTest {
protected:
    // The frame has to be registered before Init, which is expected to hang the camera root
    // beneath it.
    CameraMgrTest() {
        frame = host->CreateObject(AppRoots::ZendricFrameName);
        AppRoots::Set(AppRoots::ZendricFrameName, frame);
        cameras.Init();
    }
    // Cases that dispose the manager themselves reach Dispose a second time here, so it must
    // accept repeated calls. A derived destructor runs before the base fixture's, so the base part
    // is still intact at this point.
    ~CameraMgrTest() override { cameras.Dispose(); }

    engine::SceneObject* frame = nullptr;
    // Held here: a disposed manager lives only to the end of its frame otherwise.
    std::shared_ptr<CameraMgr> owned = CameraMgr::InstancePtr();
    // Bound after `owned`, in declaration order, so the reference has its object before the
    // constructor body calls Init.
    CameraMgr& cameras = *owned;
};

// A screen size in pixels and the orthographic size, half the visible height in world units,
// expected for it.
struct AdaptCase {
    int screenWidth;
    int screenHeight;
    float expectedSize;
};

TEST_F(CameraMgrTest, OrthographicSizeKeepsTheDesignWidthOnTallScreensAndTheHeightOtherwise) {
    // 1080 x 2340: aspect 2.1667 > 1280 / 720, so 6.4 x 2340 / (1280 / 720 x 1080) = 6.4 x 2340 / 1920 = 7.8.
    // 1536 x 2048: aspect 1.3333 < 1.7778, the design height fits: 6.4.
    const std::vector<AdaptCase> cases = {{1080, 2340, 7.8f}, {1536, 2048, 6.4f}, {720, 1280, 6.4f}};
    // The last case lies exactly on the design aspect: 6.4 x 1280 / (1280 / 720 x 720) is 6.4
    // again, so both rules agree at the boundary.
    for (const AdaptCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " x " << c.screenHeight);
        engine::SceneObject* object = host->CreateObject("Adapted");
        auto* camera = object->AddComponent<engine::Camera>();
        auto* adaptive = object->AddComponent<CameraAdaptive>();
        adaptive->orthographicSize = 6.4f;
        // The screen figures are passed in, so other sizes can be tried while the host's own
        // screen stays as it is.
        adaptive->Adapt(ZendricCore::ScreenConst::Compute(c.screenWidth, c.screenHeight, 720, 1280));
        EXPECT_NEAR(camera->orthographicSize, c.expectedSize, 1e-4f);
    }
}

TEST_F(CameraMgrTest, AdaptingAnObjectWithoutACameraOrAPerspectiveCameraChangesNothing) {
    engine::SceneObject* bare = host->CreateObject("NoCamera");
    // No assertion follows; this step passes by returning although there is no camera to adjust.
    bare->AddComponent<CameraAdaptive>()->DoAdaptive();

    engine::SceneObject* object = host->CreateObject("Perspective");
    auto* camera = object->AddComponent<engine::Camera>();
    auto* adaptive = object->AddComponent<CameraAdaptive>();
    adaptive->isOrthographic = false;
    adaptive->orthographicSize = 6.4f;
    adaptive->Adapt(ZendricCore::ScreenConst::Compute(1080, 2340, 720, 1280));
    // An orthographic camera would have been set to 7.8 for this screen, so a write that ignored
    // the flag would show.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(CameraMgrTest, InitPlacesTheMainAndUICamerasUnderTheCameraRoot) {
    engine::SceneObject* root = AppRoots::Get(AppRoots::CameraName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), frame);

    engine::SceneObject* mainObject = cameras.mainCameraObject();
    ASSERT_NE(mainObject, nullptr);
    ASSERT_NE(cameras.mainCamera(), nullptr);
    EXPECT_EQ(mainObject->name(), "MainCamera");
    EXPECT_EQ(mainObject->tag(), "MainCamera");
    EXPECT_EQ(mainObject->parent(), root->FindChild("MainCameraPos"));
    // The holder carries the (100, 100) offset and the camera rests at local zero beneath it,
    // which gives a shake a fixed point to return to.
    ExpectNear(mainObject->position(), {100, 100, 0});
    ExpectNear(mainObject->localPosition(), {0, 0, 0});
    EXPECT_NEAR(cameras.GetMainOrthographicSize(), 6.4f, 1e-4f);

    ASSERT_NE(cameras.uiCamera(), nullptr);
    EXPECT_FLOAT_EQ(cameras.uiCamera()->depth, 10.0f);
    EXPECT_FLOAT_EQ(cameras.mainCamera()->depth, 0.0f);
    // The UI camera is the stage's own camera, not a second one beside it.
    EXPECT_EQ(cameras.uiCameraObject(), engine::GuiStage::Instance().stageCamera());
    // This is far outside the few units around (100, 100) that the main camera shows.
    ExpectNear(cameras.uiCameraObject()->position(), {10000, 10000, 0});
}

TEST_F(CameraMgrTest, ASecondInitKeepsTheSameCameras) {
    engine::Camera* main = cameras.mainCamera();
    cameras.Init();
    EXPECT_EQ(cameras.mainCamera(), main);
    // A repeated Init that built another camera root would leave two children here.
    EXPECT_EQ(frame->children().size(), 1u);
}

TEST_F(CameraMgrTest, DisposeDestroysTheCameraRoot) {
    // A handle is taken because a raw pointer could not be asked later whether its object still
    // exists.
    engine::Ref<engine::SceneObject> root = AppRoots::Get(AppRoots::CameraName)->ref();
    cameras.Dispose();
    Frame();
    EXPECT_FALSE(root.alive());
    EXPECT_EQ(AppRoots::Get(AppRoots::CameraName), nullptr);
    EXPECT_EQ(cameras.mainCamera(), nullptr);
    // With the cameras gone the conversion answers zero; while they lived this point gave (360,
    // 640).
    EXPECT_EQ(cameras.WorldToUIPoint({100, 100, 0}), (engine::Vec2{0, 0}));
}

TEST_F(CameraMgrTest, WorldAndUIRootPointsConvertBothWays) {
    // The view's centre is the root's centre; one world unit is 100 pixels at
    // size 6.4 on 1280 pixels, and world y up is UI y down.
    ExpectNear(cameras.WorldToUIPoint({100, 100, 0}), {360, 640});
    ExpectNear(cameras.WorldToUIPoint({101, 101, 0}), {460, 540});
    ExpectNear(cameras.UIToWorldPoint({460, 540}), {101, 101, 0});

    // The two corners and a fractional point are covered. UI (0, 0) is world (96.4, 106.4), and
    // (720, 1280) is (103.6, 93.6).
    for (const engine::Vec2 point : {engine::Vec2{0, 0}, engine::Vec2{123.5f, 987.25f}, engine::Vec2{720, 1280}}) {
        ExpectNear(cameras.WorldToUIPoint(cameras.UIToWorldPoint(point)), point);
    }
    // With a null parent the local point is the root point.
    ExpectNear(cameras.WorldToUILocalPoint({100, 100, 0}, nullptr), {360, 640});
}

TEST_F(CameraMgrTest, WorldToWorldMapsThroughTheSameScreenPoint) {
    engine::Camera* other = cameras.CreateOtherCamera({500, -200, 0}, {0, 0, 0});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(cameras.otherCamera(), other);
    EXPECT_EQ(cameras.otherCameraObject()->parent()->name(), "OtherCameraPos");
    // Same size on both, so an offset from one camera is the same offset from the other.
    other->orthographicSize = cameras.GetMainOrthographicSize();
    // The point is (+1, +2) from the main camera at (100, 100), hence (+1, +2) from the other at
    // (500, -200). With unequal sizes the offset would be scaled by their ratio.
    ExpectNear(CameraMgr::WorldToWorld(*cameras.mainCamera(), *other, {101, 102, 0}), {501, -198, 0});
}

TEST_F(CameraMgrTest, IsInViewFollowsTheMainCameraEdges) {
    // Half the visible width: 720 / 1280 x 6.4 = 3.6 world units.
    ExpectNear(CameraMgr::GetOrthographicExtent(*cameras.mainCamera()), {3.6f, 6.4f});
    EXPECT_TRUE(cameras.IsInView({100, 100, 0}));
    // The left edge is at 100 - 3.6 = 96.4 and the top edge at 100 + 6.4 = 106.4, so these points
    // lie 0.01 to either side of an edge.
    EXPECT_TRUE(cameras.IsInView({96.41f, 100, 0}));
    EXPECT_FALSE(cameras.IsInView({96.39f, 100, 0}));
    EXPECT_FALSE(cameras.IsInView({100, 106.41f, 0}));
}

TEST_F(CameraMgrTest, RaycastSwitchFollowsTheLastCallAndPostsEachOne) {
    std::vector<bool> posted;
    ZendricCore::AppDispatcher::Instance().AddListener(
        ZendricCore::AppMsg::RaycastEnabledChanged,
        ZendricCore::AppDispatcher::Callback([&posted](const ZendricCore::Payload& payload) {
            // A payload that is not a bool falls back to false, so the true expected at the end
            // has to come from a real bool.
            posted.push_back(ZendricCore::PayloadOr<bool>(payload, false));
        }));

    cameras.SetRaycastEnabled(false);
    auto* raycaster = cameras.mainCameraObject()->GetComponent<engine::Physics2DRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    EXPECT_FALSE(raycaster->enabled());
    // The raycaster is already off, yet this call is still posted: three calls give three
    // messages.
    cameras.SetRaycastEnabled(false);
    cameras.SetRaycastEnabled(true);

    EXPECT_TRUE(raycaster->enabled());
    EXPECT_TRUE(cameras.raycastEnabled());
    // Switching reuses the one raycaster instead of adding another with each call.
    EXPECT_EQ(cameras.mainCameraObject()->GetComponents<engine::Physics2DRaycaster>().size(), 1u);
    EXPECT_EQ(posted, (std::vector<bool>{false, false, true}));
}

// Unlike the camera manager's own switch, where the last call wins, UIMgr counts blocks: they go
// 1, 2, 1, 0 here, and the raycaster comes back at 0. The case connects nothing itself, since the
// link is in place once the fixture is built.
TEST_F(CameraMgrTest, TheScreenManagersBlockCountDrivesTheRaycasterThroughTheInstalledSwitch) {
    ZendricCore::UIMgr& ui = *ZendricCore::UIMgr::Instance();
    ui.SetRaycastEnabled(false);  // two blocking screens open
    ui.SetRaycastEnabled(false);
    auto* raycaster = cameras.mainCameraObject()->GetComponent<engine::Physics2DRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    ui.SetRaycastEnabled(true);  // one of them closes: still blocked
    EXPECT_FALSE(raycaster->enabled());
    ui.SetRaycastEnabled(true);
    EXPECT_TRUE(raycaster->enabled());
}

TEST_F(CameraMgrTest, ShakeMovesTheCameraAndEndsWhereItStarted) {
    engine::SceneObject* camera = cameras.mainCameraObject();
    cameras.ShakeMainCamera();
    EXPECT_TRUE(cameras.isShaking());
    cameras.ShakeMainCamera();  // ignored: the running shake keeps its one-second course

    float largestOffset = 0;
    // Thirty frames of 1/60 s reach 0.5 s, the middle of the shake; the forty further down bring
    // the total to about 1.17 s, past its end.
    for (int i = 0; i < 30; ++i) {
        Frame(1.0f / 60.0f);
        const engine::Vec3 p = camera->localPosition();
        largestOffset = std::max(largestOffset, std::hypot(p.x, p.y));
    }
    EXPECT_GT(largestOffset, 0.0f);
    EXPECT_LE(largestOffset, 0.2f + kTolerance);
    EXPECT_TRUE(cameras.isShaking());

    for (int i = 0; i < 40; ++i) Frame(1.0f / 60.0f);
    EXPECT_FALSE(cameras.isShaking());
    // Compared exactly, because the end must restore the rest position and a leftover offset would
    // add up over repeated shakes.
    EXPECT_EQ(camera->localPosition(), (engine::Vec3{0, 0, 0}));
    ExpectNear(camera->position(), {100, 100, 0});

    // A finished shake must not block the next one the way a running shake does.
    cameras.ShakeMainCamera();
    EXPECT_TRUE(cameras.isShaking());
}

TEST_F(CameraMgrTest, DisposeDuringAShakeStopsIt) {
    cameras.ShakeMainCamera();
    Frame();
    cameras.Dispose();
    EXPECT_FALSE(cameras.isShaking());
    // These frames carry no assertion; they give a shake left running the chance to touch a camera
    // that is gone.
    for (int i = 0; i < 70; ++i) Frame();
}

class WorldSpaceMgrTest : public qxtest::FrameworkTest {
protected:
    WorldSpaceMgrTest() {
        frame = host->CreateObject(AppRoots::ZendricFrameName);
        AppRoots::Set(AppRoots::ZendricFrameName, frame);
    }
    engine::SceneObject* frame = nullptr;
};

TEST_F(WorldSpaceMgrTest, InKeepsTheLocalPositionAndTheRootGoesWithTheManager) {
    WorldSpaceMgr* mgr = WorldSpaceMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    // Before Init there is no root to put the object under, so In refuses it.
    EXPECT_FALSE(mgr->In(host->CreateObject("TooEarly")));
    mgr->Init();
    engine::SceneObject* space = AppRoots::Get(AppRoots::WorldSpaceName);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->parent(), frame);

    engine::SceneObject* item = host->CreateObject("Item");
    item->SetLocalPosition({3, 4, 0});
    EXPECT_TRUE(mgr->In(item));
    EXPECT_FALSE(mgr->In(nullptr));
    EXPECT_EQ(item->parent(), space);
    // The item keeps its local numbers under the new parent, so they now count from the root.
    EXPECT_EQ(item->localPosition(), (engine::Vec3{3, 4, 0}));

    engine::Ref<engine::SceneObject> itemRef = item->ref();
    // Destroying the manager's owner has to take the root with it, and the item as the root's
    // child.
    host->Destroy(mgr->owner());
    Frame();
    EXPECT_FALSE(itemRef.alive());
    EXPECT_EQ(AppRoots::Get(AppRoots::WorldSpaceName), nullptr);
    // Existing is asked here because Instance handed out a manager at the start of the case
    // without one being set up.
    EXPECT_EQ(WorldSpaceMgr::Existing(), nullptr);
}

TEST_F(WorldSpaceMgrTest, AManagerStillAliveWhenTheHostGoesDownIsHarmless) {
    WorldSpaceMgr* mgr = WorldSpaceMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    mgr->Init();
    mgr->In(host->CreateObject("Item"));
    // The host goes down while the manager, its root and an item are still in place, so the
    // manager gets no orderly shutdown beforehand.
    host.reset();
    EXPECT_EQ(WorldSpaceMgr::Existing(), nullptr);
}

}  // namespace

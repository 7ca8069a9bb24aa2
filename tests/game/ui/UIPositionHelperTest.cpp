// Positions between parent-local, UI-root and world space, the root
// rectangle and its clamping, and engine objects wrapped into the UI. The
// host keeps its default 720 x 1280 screen, so root points are screen pixels
// and the main camera shows 100 pixels per world unit around (100, 100).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "framework/core/AppRoots.h"
#include "framework/ui/UIDefine.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/CameraMgr.h"
#include "game/ui/UIPositionHelper.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ProjectApp;
using engine::Vec2;
using engine::Vec3;
using ZendricCore::AppRoots;

constexpr float kTolerance = 1e-3f;

// The braces at the call take their type from the first argument, so {x, y} and {x, y, z} can
// share one name.
void ExpectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class UIPositionHelperTest : public qxtest::FrameworkTest {
protected:
    UIPositionHelperTest() {
        host->app().packagedDataPath = std::filesystem::path(QX_TESTS_FOLDER) / "game/ui/data";
        // Registered before Init so that the cameras have a frame to be placed under.
        AppRoots::Set(AppRoots::ZendricFrameName, host->CreateObject(AppRoots::ZendricFrameName));
        cameras.Init();
    }
    ~UIPositionHelperTest() override { cameras.Dispose(); }

    // A component of the given size at a parent-local position, on `parent` (the root when null).
    engine::GuiComponent* Box(Vec2 position, Vec2 size, engine::GuiComponent* parent = nullptr) {
        auto* box = stage().Create<engine::GuiComponent>();
        box->SetSize(size.x, size.y);
        // Read in the parent's space, so a box at (30, 40) on a panel at (100, 200) stands at root
        // (130, 240).
        box->SetPosition(position);
        (parent ? parent : &stage().root())->AddChild(box);
        return box;
    }
    static engine::GuiStage& stage() { return engine::GuiStage::Instance(); }

    std::shared_ptr<CameraMgr> owned = CameraMgr::InstancePtr();
    CameraMgr& cameras = *owned;
};

TEST_F(UIPositionHelperTest, RootAndParentLocalPointsConvertThroughTheParent) {
    engine::GuiComponent* panel = Box({100, 200}, {400, 400});
    engine::GuiComponent* item = Box({30, 40}, {50, 50}, panel);

    ExpectNear(UIPositionHelper::GetRootPosition(item), {130, 240});
    // The point is in the space of the item's parent, not of the item: (0, 0) is the panel's
    // corner, whatever the item's own position.
    ExpectNear(UIPositionHelper::LocalToRootPosition(item, {0, 0}), {100, 200});
    ExpectNear(UIPositionHelper::RootToParentLocal(item, {150, 250}), {50, 50});
    UIPositionHelper::SetRootPosition(item, {300, 500});
    // Root (300, 500) less the panel's (100, 200) is what the item must hold to appear there.
    ExpectNear(item->xy(), {200, 300});

    // Without a parent the object's space counts as root space.
    auto* loose = stage().Create<engine::GuiComponent>();
    loose->SetPosition({7, 9});
    ExpectNear(UIPositionHelper::GetRootPosition(loose), {7, 9});
    ExpectNear(UIPositionHelper::RootToParentLocal(loose, {1, 2}), {1, 2});
    loose->Dispose();
}

TEST_F(UIPositionHelperTest, WorldAndUIPositionsMakeARoundTrip) {
    engine::GuiComponent* panel = Box({50, 70}, {400, 400});
    engine::GuiComponent* item = Box({0, 0}, {20, 20}, panel);

    // World (101, 101) is one unit right and up of the view's centre (360, 640).
    UIPositionHelper::SetWorldPosition(item, {101, 101, 0});
    // One unit is 100 pixels and world y runs up, so this is 360 + 100 and 640 - 100.
    ExpectNear(UIPositionHelper::GetRootPosition(item), {460, 540});
    // The panel's (50, 70) comes off the root point, giving 460 - 50 and 540 - 70.
    ExpectNear(item->xy(), {410, 470});
    ExpectNear(UIPositionHelper::WorldToLocalPosition(item, {101, 101, 0}), {410, 470});
    ExpectNear(UIPositionHelper::UIToWorldPosition(item, item->xy()), {101, 101, 0});

    engine::SceneObject* piece = host->CreateObject("Piece");
    piece->SetPosition({99.5f, 102, 0});
    const Vec2 root = UIPositionHelper::WorldToRootPosition(piece);
    // Half a unit left and two units up of the centre: 360 - 50 and 640 - 200.
    ExpectNear(root, {310, 440});
    UIPositionHelper::SetTransformFromRoot(piece, {360, 640});
    ExpectNear(piece->position(), {100, 100, 0});
    // Feeding back the point read earlier must return the piece to where it started.
    UIPositionHelper::SetTransformFromRoot(piece, root);
    ExpectNear(piece->position(), {99.5f, 102, 0});
}

TEST_F(UIPositionHelperTest, RootRectCentresOnTheAnchorPivotAndScaledSize) {
    engine::GuiComponent* panel = Box({100, 100}, {400, 400});
    engine::GuiComponent* item = Box({50, 60}, {200, 100}, panel);
    ExpectNear(UIPositionHelper::GetAnchorPivot(item), {0, 0});
    UIRect rect = UIPositionHelper::GetRootRect(item);
    // The corner is at root (150, 160), and half of 200 x 100 added to it gives (250, 210).
    ExpectNear(rect.center, {250, 210});
    ExpectNear(rect.size, {200, 100});

    // A pivot that is not the anchor does not count.
    item->SetPivot(0.5f, 0.5f, false);
    ExpectNear(UIPositionHelper::GetAnchorPivot(item), {0, 0});

    engine::GuiComponent* anchored = Box({0, 0}, {200, 100}, panel);
    anchored->SetPivot(0.25f, 1, true);
    // With the pivot as anchor this places the pivot point, not the corner: root (250, 260).
    anchored->SetPosition({150, 160});
    anchored->SetScale(2, 1);
    ExpectNear(UIPositionHelper::GetAnchorPivot(anchored), {0.25f, 1});
    rect = UIPositionHelper::GetRootRect(anchored);
    ExpectNear(rect.size, {400, 100});
    // The size is scaled first, to 400 x 100. The centre then lies (0.5 - 0.25) x 400 right of the
    // anchor and (0.5 - 1) x 100 from it in y, which is (350, 210).
    ExpectNear(rect.center, {250 + 0.25f * 400, 260 - 0.5f * 100});

    // Without a parent only the offset counts.
    auto* loose = stage().Create<engine::GuiComponent>();
    loose->SetSize(100, 40);
    loose->SetPosition({500, 500});
    // The position (500, 500) is left out, so the centre is just half the size.
    ExpectNear(UIPositionHelper::GetRootRect(loose).center, {50, 20});
    loose->Dispose();
}

struct ClampCase {
    const char* name;
    Vec2 position;  // root position of the object (its top-left corner)
    Vec2 size;
    Vec2 expected;
};

TEST_F(UIPositionHelperTest, ClampInsideMovesEachEdgeInAndAddsTheCorrections) {
    // These bounds cover the whole root, so the limits are 720 - 300 = 420 across and 1280 - 100 =
    // 1180 down for the 300 x 100 items.
    engine::GuiComponent* screen = Box({0, 0}, {720, 1280});
    const std::vector<ClampCase> cases = {
        {"left edge out", {-50, 100}, {300, 100}, {0, 100}},
        {"right edge out", {500, 100}, {300, 100}, {420, 100}},
        {"top edge out", {100, -30}, {300, 100}, {100, 0}},
        {"bottom edge out", {100, 1250}, {300, 100}, {100, 1180}},
        {"corner out", {-10, 1200}, {300, 100}, {0, 1180}},
        // 800 wide: +50 for the left edge and -30 for the right, both measured
        // before either is made.
        {"wider than the bounds", {-50, 100}, {800, 100}, {-30, 100}},
        {"inside", {10, 10}, {300, 100}, {10, 10}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GuiComponent* item = Box(c.position, c.size);
        UIPositionHelper::ClampInside(item, screen);
        // The item sits directly on the root without a pivot, so its own position can be compared
        // with the expected root position.
        ExpectNear(item->xy(), c.expected);
        item->Dispose();
    }
}

TEST_F(UIPositionHelperTest, ClampInsideWorksInRootSpaceAcrossParents) {
    engine::GuiComponent* bounds = Box({100, 100}, {400, 400});
    // The panel is smaller than the item, which makes no difference: the bounds do the limiting,
    // and the panel merely shifts the item's coordinates by (300, 0).
    engine::GuiComponent* panel = Box({300, 0}, {10, 10});
    // Anchored at its centre: root centre (450, 300), left edge 300, right
    // 600, so it moves 100 to the left.
    engine::GuiComponent* item = Box({0, 0}, {300, 100}, panel);
    item->SetPivot(0.5f, 0.5f, true);
    item->SetPosition({150, 300});
    UIPositionHelper::ClampInside(item, bounds);
    // The bounds end at 100 + 400 = 500 and the item at 600, so x goes from 150 to 50. The shift
    // is the same in the panel's space because the panel is not scaled.
    ExpectNear(item->xy(), {50, 300});
    EXPECT_NEAR(UIPositionHelper::GetRootRect(item).right(), 500, kTolerance);
}

TEST_F(UIPositionHelperTest, WrapEngineObjectLiftsAScaledWrapperOverTheObject) {
    // The layer containers have to exist before a wrapper can be put on one.
    ZendricCore::UIMgr::Instance()->Init();
    engine::SceneObject* piece = host->CreateObject("Piece");
    piece->SetPosition({101, 99, 0});
    piece->SetLocalScale({1, 2, 1});

    engine::GuiGraph* graph = UIPositionHelper::WrapEngineObject(piece, ZendricCore::UILayer::Top);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->nativeObject(), piece);
    // The object's own scale is multiplied by 100, so its proportions of 1 to 2 survive.
    EXPECT_EQ(piece->localScale(), (Vec3{100, 200, 100}));
    EXPECT_TRUE(graph->pivotAsAnchor());
    // With the anchor in the middle, the graph's position is the point where the object stood.
    ExpectNear(graph->pivot(), {0.5f, 0.5f});
    EXPECT_EQ(graph->parent(), ZendricCore::UIMgr::Instance()->GetLayerContainer(ZendricCore::UILayer::Top));
    // World (101, 99) is one unit right and one down of the centre: 360 + 100 and 640 + 100.
    ExpectNear(UIPositionHelper::GetRootPosition(graph), {460, 740});

    // Unwrapping disposes the graph, so its end is observed through a handle; the raw pointer must
    // not be used after that.
    engine::Ref<engine::GuiObject> handle = graph->ref();
    EXPECT_EQ(UIPositionHelper::UnwrapEngineObject(graph), piece);
    EXPECT_FALSE(handle.alive());
    EXPECT_EQ(UIPositionHelper::WrapEngineObject(nullptr, ZendricCore::UILayer::Top), nullptr);
}

TEST_F(UIPositionHelperTest, UnwrappingAGraphWithoutWrapperGivesNullAndStillDisposesIt) {
    auto* graph = stage().Create<engine::GuiGraph>();
    stage().root().AddChild(graph);
    engine::Ref<engine::GuiObject> handle = graph->ref();
    // Null says there was no object to give back, but the caller still loses the graph.
    EXPECT_EQ(UIPositionHelper::UnwrapEngineObject(graph), nullptr);
    EXPECT_FALSE(handle.alive());
    EXPECT_EQ(UIPositionHelper::UnwrapEngineObject(nullptr), nullptr);
}

TEST_F(UIPositionHelperTest, MakeWrapperMultipliesTheScaleAndLeavesTheGraphUnplaced) {
    engine::SceneObject* piece = host->CreateObject("Piece");
    piece->SetLocalScale({0.5f, 0.5f, 1});
    // Counted beforehand so that the check below measures this wrapper alone, whatever else is
    // still unplaced.
    const int unplaced = stage().unplacedCount();
    engine::GuiGraph* wrapper = UIPositionHelper::MakeWrapper(piece);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(piece->localScale(), (Vec3{50, 50, 100}));
    EXPECT_EQ(wrapper->nativeObject(), piece);
    EXPECT_EQ(wrapper->parent(), nullptr);
    // The new graph has no parent, so it stays on the stage's count and is the caller's to place
    // or dispose.
    EXPECT_EQ(stage().unplacedCount(), unplaced + 1);
    wrapper->Dispose();
}

}  // namespace

// The toolkit conveniences that do more than forward: touch queries, the
// press effects, drop actions and loader items.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "framework/core/ActionHolder.h"
#include "game/ui/UIHelper.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ProjectApp;
using engine::Vec2;

class UIHelperTest : public qxtest::FrameworkTest {
protected:
    // An opaque 100 x 100 component at (100, 100) on the root.
    engine::GuiComponent* Pad(const std::string& name) {
        auto* pad = stage().Create<engine::GuiComponent>();
        pad->SetName(name);
        pad->SetSize(100, 100);
        pad->SetPosition({100, 100});
        // The component has no content of its own, so it must be opaque to be hit by a touch.
        pad->SetOpaque(true);
        stage().root().AddChild(pad);
        return pad;
    }
    static engine::GuiStage& stage() { return engine::GuiStage::Instance(); }
    // The point is local, before the object's own scale, so it stays the middle of a 100 x 100 pad
    // that has been scaled.
    static Vec2 Centre(const engine::GuiObject* object) { return object->LocalToGlobal({50, 50}); }
};

TEST_F(UIHelperTest, TouchQueriesFollowTheTouchTarget) {
    engine::GuiComponent* pad = Pad("btn_board");
    EXPECT_FALSE(UIHelper::IsTouchOnUI());
    // With no touch on the UI nothing stands in the way, so even an empty list of names lets the
    // touch through.
    EXPECT_TRUE(UIHelper::CanTouchThrough({}));

    // The pad covers 100 to 200 on both axes, so this point misses it.
    stage().TouchBegin({600, 1000});  // on nothing
    EXPECT_FALSE(UIHelper::IsTouchOnUI());
    EXPECT_TRUE(UIHelper::CanTouchThrough({}));
    stage().TouchEnd({600, 1000});

    stage().TouchBegin(Centre(pad));
    EXPECT_TRUE(UIHelper::IsTouchOnUI());
    EXPECT_TRUE(UIHelper::IsTouchOn("btn_board"));
    EXPECT_FALSE(UIHelper::IsTouchOn("btn_other"));
    EXPECT_FALSE(UIHelper::CanTouchThrough({"btn_other"}));
    // One matching name in the list is enough, whatever its place.
    EXPECT_TRUE(UIHelper::CanTouchThrough({"btn_other", "btn_board"}));
    stage().TouchEnd(Centre(pad));
}

TEST_F(UIHelperTest, PressScaleShrinksOnTouchBeginAndComesBackOnTouchEnd) {
    engine::GuiComponent* pad = Pad("pad");
    // Uneven on purpose: the factor must multiply both axes, 1 to 0.8 and 2 to 1.6, where setting
    // the scale to 0.8 would lose the proportions.
    pad->SetScale(1, 2);
    UIHelper::AddPressScale(pad, 0.8f);

    stage().TouchBegin(Centre(pad));
    EXPECT_FLOAT_EQ(pad->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(pad->scaleY(), 1.6f);
    // Ending away from the object still restores it: the stage follows the touch.
    stage().TouchEnd({700, 1200});
    EXPECT_FLOAT_EQ(pad->scaleX(), 1);
    EXPECT_FLOAT_EQ(pad->scaleY(), 2);
    EXPECT_FALSE(stage().IsFollowingTouch(pad));

    UIHelper::AddPressScale(pad, 0);  // refused: it could never be divided back
    EXPECT_EQ(log.Count(engine::LogType::Error, "[UIHelper]AddPressScale"), 1);
    // The 0.8 effect added earlier is still attached, so this click shrinks and restores the pad
    // as before; the refused zero leaves no trace in the scale.
    stage().Click(Centre(pad));
    EXPECT_FLOAT_EQ(pad->scaleX(), 1);
}

TEST_F(UIHelperTest, PressScalePlaysFromNinetyPercentBackToFullSize) {
    engine::GuiComponent* pad = Pad("pad");
    engine::Tween tween = UIHelper::PlayPressScale(pad);
    // The smaller scale is set at once, before a frame has passed, so the pad never shows at full
    // size first.
    EXPECT_EQ(pad->scale(), (Vec2{0.9f, 0.9f}));
    EXPECT_TRUE(tween.active());
    EXPECT_FLOAT_EQ(tween.duration(), 0.3f);
    // Thirty frames of 1/60 s make 0.5 s, well past the tween's 0.3 s.
    for (int i = 0; i < 30; ++i) Frame(1.0f / 60.0f);
    EXPECT_FALSE(tween.active());
    EXPECT_FLOAT_EQ(pad->scaleX(), 1);
    EXPECT_FLOAT_EQ(pad->scaleY(), 1);
}

TEST_F(UIHelperTest, AnEngineObjectShownInAGraphGetsTheUIScale) {
    auto* graph = stage().Create<engine::GuiGraph>();
    engine::SceneObject* piece = host->CreateObject("Piece");
    piece->SetLocalScale({0.5f, 2, 1});
    UIHelper::ShowEngineObject(graph, piece);
    EXPECT_EQ(graph->nativeObject(), piece);
    // The scale is replaced, not multiplied: multiplying (0.5, 2, 1) by 100 would give (50, 200,
    // 100).
    EXPECT_EQ(piece->localScale(), (engine::Vec3{100, 100, 100}));
    // The graph was never added to a parent, so the case disposes it itself.
    graph->Dispose();
}

TEST_F(UIHelperTest, AWrappedSkeletonIsShownInTheGraphAndPlaysItsAnimationOnce) {
    auto* graph = stage().Create<engine::GuiGraph>();
    engine::SceneObject* chest = host->CreateObject("Chest");
    auto* skeleton = chest->AddComponent<engine::SkeletonRig>();
    skeleton->DefineAnimation({"Open", 0.5f, {}});
    int completions = 0;
    skeleton->AddListener(engine::RigNotice::Complete, [&](engine::RigTrackEntry&) { ++completions; });

    UIHelper::WrapSkeleton(graph, skeleton, "Open");
    EXPECT_EQ(graph->nativeObject(), chest);
    EXPECT_EQ(chest->localScale(), (engine::Vec3{100, 100, 100}));
    const engine::RigTrackEntry* entry = skeleton->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "Open");
    EXPECT_FALSE(entry->loops());
    // Twelve frames of 0.1 s run 1.2 s, more than twice the 0.5 s animation, so a looping one
    // would complete a second time.
    for (int i = 0; i < 12; ++i) Frame(0.1f);
    EXPECT_EQ(completions, 1);

    // A null skeleton leaves the graph showing what it had.
    UIHelper::WrapSkeleton(graph, nullptr, "Open");
    EXPECT_EQ(graph->nativeObject(), chest);
    graph->Dispose();
}

TEST_F(UIHelperTest, ADropCarryingAnActionRunsItWithTheGivenDataOrTheComponent) {
    engine::GuiComponent* withData = Pad("slot_a");
    engine::GuiComponent* withoutData = Pad("slot_b");
    UIHelper::AddDropAction(withData, std::string("reward"));
    // An empty value means no data was given, so the action receives the component itself.
    UIHelper::AddDropAction(withoutData, {});

    std::vector<std::any> received;
    const ZendricCore::ActionHolder holder{[&received](const std::any& value) { received.push_back(value); }};
    // The drop is sent straight to the component, so it does not matter that both pads lie at the
    // same place.
    stage().Drop(withData, holder);
    stage().Drop(withoutData, holder);
    // A payload that is not an ActionHolder is ignored, which is why two values arrive from three
    // drops.
    stage().Drop(withData, std::string("not an action"));

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(received[0]), "reward");
    // any_cast needs the exact stored type, so the component must be passed on as a GuiComponent
    // pointer; a pointer to its base class would throw here.
    EXPECT_EQ(std::any_cast<engine::GuiComponent*>(received[1]), withoutData);
}

TEST_F(UIHelperTest, LookupsByNameAndLoaderItemsGiveNeutralAnswersForUnknownNames) {
    engine::GuiComponent* pad = Pad("pad");
    auto* child = stage().Create<engine::GuiGraph>();
    child->SetName("graph_icon");
    pad->AddChild(child);
    pad->AddController("c_state", {"off", "on"});
    pad->SetBaseUserData("editor note");

    EXPECT_EQ(UIHelper::GetChild(pad, "graph_icon"), child);
    EXPECT_EQ(UIHelper::GetChild(pad, "missing"), nullptr);
    ASSERT_NE(UIHelper::GetController(pad, "c_state"), nullptr);
    EXPECT_EQ(UIHelper::GetTransition(pad, "t0"), nullptr);
    EXPECT_EQ(UIHelper::GetBaseUserData(pad), "editor note");
    EXPECT_EQ(UIHelper::GetId(pad), pad->id());

    auto* loader = stage().Create<engine::GuiLoader>();
    loader->SetURL("ui://A000_common/kept");
    // The empty answer reports the failure, and the loader keeps its old URL instead of going
    // blank.
    EXPECT_EQ(UIHelper::SetLoaderItem(loader, "NoSuchPackage", "icon"), "");
    EXPECT_EQ(loader->url(), "ui://A000_common/kept");
    loader->Dispose();
}

}  // namespace

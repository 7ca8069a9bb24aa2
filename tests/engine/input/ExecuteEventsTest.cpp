#include <gtest/gtest.h>

#include <stdexcept>

#include "InputScene.h"
#include "engine/input/ExecuteEvents.h"

using namespace engine;

namespace {

class Thrower : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("click failed on purpose"); }
};

// Destroys another component when it handles a click.
class Destroyer : public Component, public IPointerClickHandler {
public:
    Component* victim = nullptr;
    void OnPointerClick(PointerEventData&) override { owner()->host().Destroy(victim); }
};

using ExecuteEventsTest = inputtest::InputSceneTest;

TEST_F(ExecuteEventsTest, OnlyLiveEnabledHandlersOnActiveObjectsAreCalled) {
    SceneObject* o = host->CreateObject("o");
    AddProbe(o, "a");
    AddProbe(o, "b")->SetEnabled(false);
    AddProbe(o, "c");
    PointerEventData data;
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(o, data));
    EXPECT_EQ(journal.Text(), "a.click0 c.click0");

    o->SetActive(false);
    journal.lines.clear();
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(o, data));
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(nullptr, data));
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(ExecuteEventsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    SceneObject* o = host->CreateObject("o");
    o->AddComponent<Thrower>();
    AddProbe(o, "after");
    PointerEventData data;
    ExecuteEvents::Execute<IPointerClickHandler>(o, data);
    EXPECT_EQ(journal.Text(), "after.click0");
    EXPECT_EQ(log.Count(LogType::Exception, "click failed on purpose"), 1);
}

TEST_F(ExecuteEventsTest, AHandlerDestroyedByAnEarlierOneIsNotCalled) {
    SceneObject* o = host->CreateObject("o");
    auto* destroyer = o->AddComponent<Destroyer>();
    destroyer->victim = AddProbe(o, "victim");
    PointerEventData data;
    ExecuteEvents::Execute<IPointerClickHandler>(o, data);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(ExecuteEventsTest, HierarchyGoesUpToTheFirstObjectWithAHandlerOfTheKind) {
    SceneObject* root = host->CreateObject("root");
    SceneObject* middle = host->CreateObject("middle", root);
    SceneObject* leaf = host->CreateObject("leaf", middle);
    AddProbe(root, "root");
    PointerEventData data;
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), root);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(leaf, data), root);
    AddProbe(middle, "middle");
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(leaf, data), middle);
    EXPECT_EQ(journal.Text(), "root.click0 middle.click0");
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(nullptr), nullptr);
}

}  // namespace

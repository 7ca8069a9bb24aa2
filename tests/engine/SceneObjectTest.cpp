/*
 * Checks the host and its scene objects: hook order, destruction, lookups, hierarchy, cloning,
 * scene loads, application events and clocks. Small components act as instruments, writing hook
 * names into a shared journal, counting updates or throwing on purpose. Tests change the scene
 * through the host, step frames, and compare the journal or the state left behind. Many of them
 * separate what happens inside a call from what waits for the next frame, so the place of a Frame
 * call between two expectations matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Host.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Records every hook into a shared journal as "<name>.<hook>".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};

// Cloneable, so Instantiate can copy it, and the copy writes to the same journal under the same
// name. Both the journal and the flag are borrowed pointers that must outlive the component.
class Probe : public Cloneable<Probe> {
public:
    Probe(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    Journal* journal;
    std::string name;
    bool* destroyedFlag = nullptr;
    // Reports the release of the memory itself, which can come later than the OnDestroy hook.
    ~Probe() override {
        if (destroyedFlag) *destroyedFlag = true;
    }
    void Awake() override { journal->Add(name + ".Awake"); }
    void OnEnable() override { journal->Add(name + ".OnEnable"); }
    void Start() override { journal->Add(name + ".Start"); }
    void FixedUpdate() override { journal->Add(name + ".FixedUpdate"); }
    void Update() override { journal->Add(name + ".Update"); }
    void LateUpdate() override { journal->Add(name + ".LateUpdate"); }
    void OnDisable() override { journal->Add(name + ".OnDisable"); }
    void OnDestroy() override { journal->Add(name + ".OnDestroy"); }
};

class DerivedProbe : public Probe {
public:
    using Probe::Probe;
};

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("update failed on purpose"); }
};

// Derives straight from Component, without Cloneable, and the cloning test relies on that.
class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class SceneObjectTest : public qxtest::HostTest {
protected:
    // Hooks still run while the host closes, so the journal must outlive it.
    ~SceneObjectTest() override { host.reset(); }
    // Members of a derived class are destroyed before those of its base, so without the reset
    // above this journal would be gone while host was still running hooks into it.
    Journal j;
};

TEST_F(SceneObjectTest, HooksRunInTheirFixedOrder) {
    host->SetFixedDeltaTime(0.02f);
    SceneObject* o = host->CreateObject("o");
    o->AddComponent<Probe>(&j, "p");
    // Awake and OnEnable run inside AddComponent, while Start waits for the first frame and comes
    // ahead of its fixed step.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    j.lines.clear();

    Frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
    j.lines.clear();

    host->Destroy(o);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneObjectTest, InactiveObjectDefersAwakeUntilActivated) {
    SceneObject* o = host->CreateObject("o");
    o->SetActive(false);
    o->AddComponent<Probe>(&j, "p");
    Frame();
    EXPECT_TRUE(j.lines.empty());
    o->SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(j.lines.back(), "p.OnDisable");
}

TEST_F(SceneObjectTest, DisabledComponentGetsNoUpdateAndNoStartUntilEnabled) {
    SceneObject* o = host->CreateObject("o");
    auto* c = o->AddComponent<Counter>();
    c->SetEnabled(false);
    Frame();
    EXPECT_EQ(c->updates, 0);
    c->SetEnabled(true);
    Frame();
    // One update and not two: the frame spent disabled is not made up for later.
    EXPECT_EQ(c->updates, 1);
}

TEST_F(SceneObjectTest, DestroyedObjectIsDeadAtOnceAndFreedAtEndOfFrame) {
    bool freed = false;
    SceneObject* o = host->CreateObject("victim");
    auto* p = o->AddComponent<Probe>(&j, "p");
    p->destroyedFlag = &freed;
    // The references are taken while the object lives. They turn null at Destroy, although the raw
    // pointers still point at memory held until the frame ends.
    Ref<SceneObject> objRef = o->ref();
    Ref<Probe> compRef = p->refAs<Probe>();

    host->Destroy(o);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(objRef == nullptr);
    EXPECT_EQ(host->Find("victim"), nullptr);
    EXPECT_TRUE(host->RootObjects().empty());
    EXPECT_FALSE(freed) << "memory is held to the end of the frame";
    Frame();
    EXPECT_TRUE(freed);
}

TEST_F(SceneObjectTest, DestroyingParentRunsChildrenHooks) {
    SceneObject* parent = host->CreateObject("parent");
    SceneObject* child = host->CreateObject("child", parent);
    SceneObject* grandchild = host->CreateObject("grandchild", child);
    parent->AddComponent<Probe>(&j, "parent");
    grandchild->AddComponent<Probe>(&j, "grandchild");
    Ref<SceneObject> g = grandchild->ref();
    j.lines.clear();

    host->Destroy(parent);
    EXPECT_FALSE(g);
    // Hooks go through the whole tree in two passes, parent first: every OnDisable comes before
    // the first OnDestroy. The middle object has no probe, so the grandchild's lines show that the
    // walk goes more than one level down.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"parent.OnDisable", "grandchild.OnDisable", "parent.OnDestroy",
                                                 "grandchild.OnDestroy"}));
    Frame();
}

TEST_F(SceneObjectTest, DestroyImmediateFreesAtOnceAndDelayedDestroyWaits) {
    bool freed = false;
    SceneObject* a = host->CreateObject("a");
    a->AddComponent<Probe>(&j, "a")->destroyedFlag = &freed;
    host->DestroyImmediate(a);
    EXPECT_TRUE(freed);

    SceneObject* b = host->CreateObject("b");
    Ref<SceneObject> bref = b->ref();
    host->Destroy(b, 0.5f);
    // Four frames reach 0.4 s and two more reach 0.6, on either side of the 0.5 delay. Checking at
    // the fifth frame would depend on how sums of 0.1f round.
    host->StepFrames(4, 0.1f);
    EXPECT_TRUE(bref);
    host->StepFrames(2, 0.1f);
    EXPECT_FALSE(bref);
}

TEST_F(SceneObjectTest, DestroyedComponentLeavesItsObject) {
    SceneObject* o = host->CreateObject("o");
    auto* c = o->AddComponent<Counter>();
    host->Destroy(c);
    // Lookups stop finding the component at once. The component list is checked after a frame has
    // passed.
    EXPECT_EQ(o->GetComponent<Counter>(), nullptr);
    Frame();
    EXPECT_TRUE(o->components().empty());
}

TEST_F(SceneObjectTest, ThrowingUpdateIsLoggedAndOthersStillUpdate) {
    SceneObject* o = host->CreateObject("o");
    auto* before = o->AddComponent<Counter>();
    // Sits between the two counters, so the second one shows that the update loop goes on past the
    // exception. Two frames log it twice, because a component that throws is not switched off.
    o->AddComponent<Thrower>();
    auto* after = o->AddComponent<Counter>();
    Frame();
    Frame();
    EXPECT_EQ(before->updates, 2);
    EXPECT_EQ(after->updates, 2);
    EXPECT_EQ(log.Count(LogType::Exception, "update failed on purpose"), 2);
    const auto lines = log.Lines();
    bool hasTrace = false;
    for (const auto& l : lines) {
        if (l.type == LogType::Exception && !l.stackTrace.empty()) hasTrace = true;
    }
    EXPECT_TRUE(hasTrace);
}

TEST_F(SceneObjectTest, ComponentLookupsHonourDerivedTypesAndActivity) {
    SceneObject* root = host->CreateObject("root");
    SceneObject* hidden = host->CreateObject("hidden", root);
    hidden->SetActive(false);
    hidden->AddComponent<DerivedProbe>(&j, "d");
    // Searches through children skip inactive objects unless true is passed, whereas GetComponent
    // on the inactive object itself still finds the probe.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_NE(hidden->GetComponent<Probe>(), nullptr) << "a derived class counts as the asked type";
    auto* c1 = root->GetOrAddComponent<Counter>();
    EXPECT_EQ(root->GetOrAddComponent<Counter>(), c1);
    // The two are the Counter on root and the probe on the inactive child.
    EXPECT_EQ(root->GetComponentsInChildren<Component>(true).size(), 2u);
}

TEST_F(SceneObjectTest, HierarchySearchesAndParentChanges) {
    SceneObject* a = host->CreateObject("a");
    SceneObject* b = host->CreateObject("b", a);
    SceneObject* c = host->CreateObject("c", b);
    EXPECT_EQ(host->Find("a/b/c"), c);
    EXPECT_EQ(host->Find("c"), c);
    EXPECT_EQ(a->Find("b/c"), c);
    EXPECT_EQ(c->root(), a);

    a->SetLocalPosition({10, 0, 0});
    a->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({1, 0, 0});
    // The parent's scale applies to the child's offset: 10 + 2 * 1 = 12.
    EXPECT_FLOAT_EQ(c->position().x, 12.0f);
    c->SetParent(nullptr, true);  // keeps the world pose
    EXPECT_FLOAT_EQ(c->position().x, 12.0f);
    // With no parent left to supply them, the world position 12 and scale 2 become c's own local
    // values. The next call keeps those local values, so c moves in the world instead.
    EXPECT_FLOAT_EQ(c->localScale().x, 2.0f);
    c->SetParent(a, false);  // keeps the local pose
    EXPECT_FLOAT_EQ(c->localPosition().x, 12.0f);
    EXPECT_EQ(a->childCount(), 2);
    c->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), c);

    // c is a child of a at this point. The refused call leaves a as a root and logs one error.
    a->SetParent(c);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "descendant"), 1);
}

TEST_F(SceneObjectTest, InstantiateClonesTreeWithCloneSuffix) {
    SceneObject* original = host->CreateObject("Block");
    original->SetTag("Tile");
    original->AddComponent<Probe>(&j, "orig");
    SceneObject* child = host->CreateObject("Face", original);
    child->AddComponent<Counter>();  // not cloneable: left out with a warning
    j.lines.clear();

    // Awake and OnEnable of the copy run inside this call. The suffix goes on the root alone,
    // which is why the child is still found as "Face".
    SceneObject* copy = host->Instantiate(*original);
    EXPECT_EQ(copy->name(), "Block(Clone)");
    EXPECT_EQ(copy->tag(), "Tile");
    ASSERT_NE(copy->FindChild("Face"), nullptr);
    EXPECT_EQ(copy->FindChild("Face")->GetComponent<Counter>(), nullptr);
    ASSERT_NE(copy->GetComponent<Probe>(), nullptr);
    EXPECT_NE(copy->GetComponent<Probe>(), original->GetComponent<Probe>());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"orig.Awake", "orig.OnEnable"}));
    EXPECT_EQ(log.Count(LogType::Warning, "cannot be cloned"), 1);
}

TEST_F(SceneObjectTest, SceneLoadKeepsOnlySurvivingRoots) {
    SceneObject* keep = host->CreateObject("[Frame]");
    SceneObject* child = host->CreateObject("child", keep);
    child->MarkSurviveSceneLoad();  // applies to the root
    SceneObject* drop = host->CreateObject("level");
    Ref<SceneObject> keepRef = keep->ref(), dropRef = drop->ref();
    // The outcome is checked after the next frame. The mark was set on the child, yet it is the
    // root that must survive.
    host->LoadScene("1_Lobby");
    Frame();
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
}

TEST_F(SceneObjectTest, ApplicationNotificationsAndKeys) {
    struct AppProbe : Component {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
        void Update() override {
            if (host().GetKeyDown(KeyCode::Escape)) seen.push_back("back");
        }
        // A local struct can't reach the fixture's host member, so the component goes through its
        // owner.
        Host& host() { return owner()->host(); }
    };
    auto* p = host->CreateObject("o")->AddComponent<AppProbe>();
    host->SetFocus(false);
    host->SetPause(true);
    host->SetPause(false);
    host->SetFocus(true);
    host->PressKey(KeyCode::Escape);
    Frame();
    Frame();  // the key is down for one frame only
    host->Quit();
    Frame();
    // Read after the frame that follows Quit, so the comparison covers just the frame after that
    // one.
    const int frames = host->time().frameCount;
    Frame();  // nothing runs after quit
    EXPECT_EQ(host->time().frameCount, frames);
    EXPECT_EQ(p->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "back", "quit"}));
}

TEST_F(SceneObjectTest, ClocksFollowTimeScale) {
    host->StepFrames(10, 0.1f);
    EXPECT_NEAR(host->time().time, 1.0f, 1e-5);
    host->SetTimeScale(0);
    host->StepFrames(10, 0.1f);
    // Ten more frames at scale 0 leave scaled time at 1.0 while the unscaled clocks go on to 2.0.
    // Frames are still counted, which makes 20. The tolerance absorbs the rounding of repeated
    // 0.1f steps.
    EXPECT_NEAR(host->time().time, 1.0f, 1e-5);
    EXPECT_NEAR(host->time().unscaledTime, 2.0f, 1e-5);
    EXPECT_NEAR(host->realtimeSinceStartup(), 2.0f, 1e-5);
    EXPECT_FLOAT_EQ(host->time().deltaTime, 0.0f);
    EXPECT_EQ(host->time().frameCount, 20);
    host->SetTimeScale(-1);
    // A negative scale doesn't take effect, so scaled time can't run backwards.
    EXPECT_FLOAT_EQ(host->timeScale(), 0.0f);
}

}  // namespace

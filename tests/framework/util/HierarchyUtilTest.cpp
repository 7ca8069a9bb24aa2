/*
 * Checks the search, collection, setter, reparenting and destruction helpers for scene objects
 * against one small tree, which GoogleTest builds anew for each test. The expected results follow
 * from the shape of that tree and the order its objects are created in; two objects share the name
 * Twin at different depths, so the one a search returns shows the order it went in. Tests switch
 * objects off and move them, so later steps in a test depend on earlier ones. Frame() runs one
 * frame, and children marked for destruction leave their parent only at its end.
 */
#include <gtest/gtest.h>

#include "framework/util/engineutil/EngineObjectUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

struct Mark : engine::Component {
    std::string label;
};

// root
// ├── A (children A1, A2, and a deeper "Twin")
// │   ├── A1
// │   │   └── Twin (deep)
// │   └── A2
// └── B ── Twin (shallow)
class HierarchyUtilTest : public qxtest::FrameworkTest {
protected:
    HierarchyUtilTest() {
        // The order of creation is the order of the children, A before B and A1 before A2, and the
        // expected sequences in the tests rest on it.
        root = host->CreateObject("root");
        a = host->CreateObject("A", root);
        a1 = host->CreateObject("A1", a);
        deepTwin = host->CreateObject("Twin", a1);
        a2 = host->CreateObject("A2", a);
        b = host->CreateObject("B", root);
        shallowTwin = host->CreateObject("Twin", b);
        // Neither Twin gets a Mark, so a typed search can find the object and still lack the
        // component.
        for (auto* o : {root, a, a1, a2, b}) o->AddComponent<Mark>()->label = o->name();
    }
    engine::SceneObject *root, *a, *a1, *deepTwin, *a2, *b, *shallowTwin;
};

TEST_F(HierarchyUtilTest, SearchOrders) {
    std::vector<std::string> bfs, dfs;
    auto visit = [](std::vector<std::string>* out) {
        // Returning null for every object keeps the search going through the whole tree, so the
        // recorded names give its full order.
        return [out](engine::SceneObject* t, const int&) -> engine::SceneObject* {
            out->push_back(t->name());
            return nullptr;
        };
    };
    TransformUtil::FindBreadthFirst<int, engine::SceneObject*>(root, visit(&bfs), 0, nullptr);
    TransformUtil::FindDepthFirst<int, engine::SceneObject*>(root, visit(&dfs), 0, nullptr);
    // The shallow Twin is two levels below the root and the deep one three, so breadth first meets
    // the shallow one first, while depth first finishes A, with the deep one, before it reaches B.
    EXPECT_EQ(bfs, (std::vector<std::string>{"root", "A", "B", "A1", "A2", "Twin", "Twin"}));
    EXPECT_EQ(dfs, (std::vector<std::string>{"root", "A", "A1", "Twin", "A2", "B", "Twin"}));
    EXPECT_EQ(TransformUtil::FindChildBFS(root, "Twin"), shallowTwin);
    EXPECT_EQ(TransformUtil::FindChildDFS(root, "Twin"), deepTwin);
    EXPECT_EQ(TransformUtil::FindChildBFS(root, "root"), root) << "the root itself is tested";
    EXPECT_EQ(TransformUtil::FindChildBFS<Mark>(root, "Twin"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Component is null, type = Mark"), 1);
    EXPECT_EQ(TransformUtil::FindChildDFS(root, "nobody"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Cann't find child transform nobody in root"), 1);
    // Cleared so that the count of zero lines measures only the silent lookup.
    log.Clear();
    EXPECT_EQ(TransformUtil::GetComponentAtPath<Mark>(root, "A/zz", false), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u) << "silent with the log flag clear";
    EXPECT_EQ(TransformUtil::GetComponentAtPath<Mark>(root, "A/A2", true)->label, "A2");
}

TEST_F(HierarchyUtilTest, DescendantsAndCollection) {
    EXPECT_EQ(TransformUtil::FindDescendant(root, "root", true), nullptr) << "never the root";
    // A stays inactive for the rest of this test, which the later collections depend on.
    a->SetActive(false);
    EXPECT_EQ(TransformUtil::FindDescendant(root, "Twin", false), deepTwin) << "below the first level inactive counts";
    root->SetActive(false);
    EXPECT_EQ(TransformUtil::FindDescendant(root, "A", false), nullptr);
    // The root has to be active again, so that A is the only inactive object when the marks are
    // collected.
    root->SetActive(true);

    std::vector<Mark*> marks;
    TransformUtil::CollectComponents<Mark>(root, true, marks);
    std::vector<std::string> order;
    for (auto* m : marks) order.push_back(m->label);
    EXPECT_EQ(order, (std::vector<std::string>{"A1", "A2", "A", "B", "root"})) << "post-order";
    marks.clear();
    TransformUtil::CollectComponents<Mark>(root, false, marks);
    // The two left are B and root; A1 and A2 are active themselves but go with A.
    EXPECT_EQ(marks.size(), 2u) << "everything below the inactive A is left out";

    std::vector<engine::SceneObject*> found;
    EngineObjectUtil::CollectByNames({"A", "A1"}, root, found);
    // A is still inactive here and is found all the same.
    EXPECT_EQ(found, (std::vector<engine::SceneObject*>{a, a1}));
    EXPECT_EQ(EngineObjectUtil::FindInChildren(root, "root"), root);
}

TEST_F(HierarchyUtilTest, SettersAndDestruction) {
    struct Case {
        float in, out;
    };
    // Both ends of the range can come out: -30 becomes 330, 720 and 360 give 360 rather than 0,
    // and 0 stays 0.
    for (const Case& c : {Case{-30, 330}, Case{720, 360}, Case{360, 360}, Case{0, 0}}) {
        EXPECT_FLOAT_EQ(TransformUtil::NormalizeAngle(c.in), c.out);
    }
    TransformUtil::SetLocalEulerAnglesZ(a, -30);
    EXPECT_NEAR(a->localRotation().ToEuler().z, 330.0f, 1e-3);
    TransformUtil::SetLocalPositionX(a, 4);
    EXPECT_FLOAT_EQ(a->localPosition().x, 4);
    // The setter hands back the component it was given, and the single number goes to every axis,
    // as y shows.
    EXPECT_EQ(ComponentExtensions::SetLocalScale(a->GetComponent<Mark>(), 2.0f), a->GetComponent<Mark>());
    EXPECT_FLOAT_EQ(a->localScale().y, 2);

    HierarchyUtil::SetParent(a2, b, false);
    EXPECT_EQ(a2->parent(), b);
    engine::SceneObject* dead = host->CreateObject("dead");
    host->Destroy(dead);
    HierarchyUtil::SetParent(a2, dead, false);
    EXPECT_EQ(a2->parent(), b) << "a dead parent leaves the child where it is";

    HierarchyUtil::SetLayer(root, "UI");
    // The layer set on the root reaches A1 two levels down, with the name UI resolved to number 5.
    EXPECT_EQ(a1->layer(), 5);
    EngineObjectUtil::DestroySafe(dead);  // already destroyed: nothing happens
    EngineObjectUtil::DestroySafe(static_cast<engine::SceneObject*>(nullptr));
    Frame();
}

TEST_F(HierarchyUtilTest, DestroyedChildrenStayCountedUntilTheEndOfTheFrame) {
    HierarchyUtil::SetParent(a2, b, false);
    ASSERT_EQ(b->childCount(), 2);  // its twin and A2
    HierarchyUtil::DestroyChildren(b);
    EXPECT_EQ(b->childCount(), 2);
    EXPECT_EQ(b->GetChild(1), a2);
    // Added between the request and the end of the frame: 2 marked children plus this one make 3,
    // and 1 is left after Frame().
    engine::SceneObject* refill = host->CreateObject("refill", b);
    EXPECT_EQ(b->childCount(), 3);
    Frame();
    EXPECT_EQ(b->childCount(), 1) << "a child added after the call stays";
    EXPECT_EQ(b->GetChild(0), refill);
    EXPECT_TRUE(b->alive()) << "only the children go";

    // Asked during a frame, they go at the end of that same frame.
    int countInFrame = -1;
    const int id = host->AddFrameCallback(engine::FramePhase::AfterUpdate, [&] {
        HierarchyUtil::DestroyChildren(b);
        countInFrame = b->childCount();
    });
    Frame();
    // The callback holds references to locals of this test and would run again in the last
    // Frame(), so it is removed first.
    host->RemoveCallback(id);
    EXPECT_EQ(countInFrame, 1);
    EXPECT_EQ(b->childCount(), 0);
    HierarchyUtil::DestroyChildren(b);  // no children: nothing to do
    Frame();
}

}  // namespace

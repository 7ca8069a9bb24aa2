/*
 * Each test puts boxes on the screen, feeds presses, moves, releases, scrolls or submits to the
 * pointer input, and runs a frame. The calls that the scene's handlers then receive are compared
 * with an expected text. Inputs are only queued until the frame runs, so a test that reads state
 * before that sees the old state. Probes and the small handler components write to one shared
 * journal, whose order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputScene.h"

using namespace engine;

namespace {

// Takes clicks only.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    // The journal is kept by reference, so it has to outlive the component.
    explicit ClickOnly(inputtest::Journal& j) : journal(j) {}
    void OnPointerClick(PointerEventData& e) override {
        journal.Add(owner()->name() + ".click" + std::to_string(e.clickCount));
    }
    inputtest::Journal& journal;
};

// Takes drags only.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragOnly(inputtest::Journal& j) : journal(j) {}
    void OnBeginDrag(PointerEventData&) override { journal.Add(owner()->name() + ".begindrag"); }
    void OnDrag(PointerEventData& e) override {
        // Only the x part of the delta is written, cut to a whole number: a move from x = 50 to 62
        // gives "drag12" and the way back "drag-12".
        journal.Add(owner()->name() + ".drag" + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { journal.Add(owner()->name() + ".enddrag"); }
    inputtest::Journal& journal;
};

class PointerInputTest : public inputtest::InputSceneTest {
protected:
    // Feeds the inputs, then runs one frame.
    template <typename Feed>
    std::string FrameWith(Feed&& feed) {
        // Clearing first makes the returned text cover this frame alone. Calls recorded between
        // frames, such as those of SetSelectedObject, are dropped here.
        journal.lines.clear();
        feed(input());
        Frame();
        return journal.Text();
    }
};

TEST_F(PointerInputTest, InputWaitsForTheNextFrame) {
    AddProbe(Box("a", 50, 50, 20), "a");
    input().Press(0, {50, 50});
    EXPECT_TRUE(journal.lines.empty());
    Frame();
    EXPECT_EQ(journal.Text(), "a.enter a.down");
}

TEST_F(PointerInputTest, ATapOnOneObjectClicksIt) {
    AddProbe(Box("a", 50, 50, 20), "a");
    EXPECT_EQ(FrameWith([](PointerInput& in) {
                  in.Press(0, {50, 50});
                  // The release is 2 pixels from the press but still on the box, which spans 40 to
                  // 60. Both inputs are taken in one frame and still give the full sequence,
                  // ending with an exit because the pointer is gone.
                  in.Release(0, {52, 50});
              }),
              "a.enter a.down a.up a.click1 a.exit");
}

TEST_F(PointerInputTest, AReleaseAwayFromThePressedObjectIsNoClick) {
    AddProbe(Box("a", 20, 50, 10), "a");
    AddProbe(Box("b", 80, 50, 10), "b");
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Press(0, {20, 50}); }), "a.enter a.down");
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Move(0, {80, 50}); }), "a.exit b.enter");
    // The up goes to a, which took the press, although the pointer is over b. No click follows
    // because the object under the release is another one.
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Release(0, {80, 50}); }), "a.up b.exit");
}

TEST_F(PointerInputTest, EnterAndExitSkipTheParentTheTwoObjectsShare) {
    SceneObject* parent = host->CreateObject("p");
    // The parent has no box of its own, so it is entered only through its children. Moving from a
    // to b leaves p entered, and only the release, which ends the pointer, walks up from b and
    // exits p too.
    AddProbe(parent, "p");
    AddProbe(Box("a", 20, 50, 10, 0, parent), "a");
    AddProbe(Box("b", 80, 50, 10, 0, parent), "b");
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Press(0, {20, 50}); }), "a.enter p.enter a.down");
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Move(0, {80, 50}); }), "a.exit b.enter");
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Release(0, {80, 50}); }), "a.up b.exit p.exit");
}

TEST_F(PointerInputTest, ThePressGoesUpToTheNearestParentThatTakesIt) {
    SceneObject* panel = host->CreateObject("panel");
    // The panel handles clicks but not presses, and still becomes the target of a press on its
    // child icon.
    panel->AddComponent<ClickOnly>(journal);
    Box("icon", 50, 50, 10, 0, panel);  // no handler of its own
    EXPECT_EQ(FrameWith([](PointerInput& in) {
                  in.Press(0, {50, 50});
                  in.Release(0, {50, 50});
              }),
              "panel.click1");
}

TEST_F(PointerInputTest, ADragBeginsPastTheThresholdAndDropsOnTheObjectUnderThePointer) {
    // The box spans 5 to 35 in x and 35 to 65 in y, so the short moves below stay on it and cause
    // no exit. Only the drag threshold decides what they report.
    Box("a", 20, 50, 30)->AddComponent<inputtest::DragProbe>(journal, "a");
    AddProbe(Box("b", 80, 50, 10), "b");
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Press(0, {20, 50}); }), "a.enter a.down a.initdrag");
    // (4, -9) from the press is short of the 10-pixel threshold, (4, -10) is past it.
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Move(0, {24, 41}); }), "");
    // The squared distance from the press is 16 + 100 = 116, over 10 * 10, while the move before
    // it gave 16 + 81 = 97. The first drag call comes in the same frame as the begin.
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Move(0, {24, 40}); }), "a.begindrag a.drag");
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Move(0, {80, 50}); }), "a.exit b.enter a.drag");
    // a takes both the press and the drag, so the release over b is an up and a drop.
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Release(0, {80, 50}); }), "a.up b.drop a.enddrag b.exit");
}

TEST_F(PointerInputTest, ADragTakenByAParentEndsTheChildsPressWithoutAClick) {
    // The list lies at depth 1, behind the item at depth 0, so the press lands on the item and the
    // drag has to be looked for among its parents.
    SceneObject* list = Box("list", 50, 50, 100, 1);
    list->AddComponent<DragOnly>(journal);
    SceneObject* item = Box("item", 50, 50, 10, 0, list);
    item->AddComponent<ClickOnly>(journal);
    AddProbe(item, "item");
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Press(0, {50, 50}); }), "item.enter item.down");
    EXPECT_EQ(FrameWith([](PointerInput& in) {
                  // 12 pixels passes the threshold and also leaves the item, which ends at x = 55.
                  // As the list takes the drag and the item took the press, the item gets its up
                  // at once.
                  in.Move(0, {62, 50});
              }),
              "item.exit list.begindrag item.up list.drag12");
    EXPECT_EQ(FrameWith([](PointerInput& in) {
                  in.Move(0, {50, 50});
                  // The pointer is back over the pressed item, yet no click comes because the drag
                  // already ended that press. The item is only the drop target.
                  in.Release(0, {50, 50});
              }),
              "item.enter list.drag-12 item.drop list.enddrag item.exit");
}

TEST_F(PointerInputTest, QuickRepeatedPressesOnOneObjectCountClicks) {
    Box("a", 20, 50, 10)->AddComponent<ClickOnly>(journal);
    Box("b", 80, 50, 10)->AddComponent<ClickOnly>(journal);
    // Press and release go into the same frame, so each tap costs exactly one frame of time.
    const auto tap = [this](Vec2 at) {
        return FrameWith([at](PointerInput& in) {
            in.Press(0, at);
            in.Release(0, at);
        });
    };
    // The length of one frame. The tap's own frame adds it to the time stepped before, so stepping
    // 0.25 - dt puts the next press at 0.25 s, which still counts as a repeat.
    const float dt = 1.0f / 60;
    EXPECT_EQ(tap({20, 50}), "a.click1");
    EXPECT_EQ(tap({20, 50}), "a.click2");  // one frame later
    EXPECT_EQ(tap({20, 50}), "a.click3");
    EXPECT_EQ(tap({80, 50}), "b.click1");  // another object starts again
    host->Step(0.3f);                      // 0.3 s is too slow for a repeated click
    // The count restarts at 1 although the object is the same, and this click is the one the next
    // tap is measured from.
    EXPECT_EQ(tap({80, 50}), "b.click1");
    host->Step(0.25f - dt);  // the press comes 0.25 s after the last one
    EXPECT_EQ(tap({80, 50}), "b.click2");
}

TEST_F(PointerInputTest, TouchesAreThePressedPointersInPressOrder) {
    Box("a", 20, 50, 10);
    input().Press(3, {20, 50});
    input().Press(1, {80, 50});
    input().Move(7, {10, 10});  // never pressed: no touch
    Frame();
    ASSERT_EQ(input().touchCount(), 2);
    // Finger 3 was pressed before finger 1, so it comes first: the index follows the order of the
    // presses and not the ids.
    EXPECT_EQ(input().GetTouch(0).fingerId, 3);
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);
    // An index past the last touch gives a touch with finger id -1.
    EXPECT_EQ(input().GetTouch(2).fingerId, -1);
    EXPECT_TRUE(input().IsPointerOverObject(3));
    // Pointer 1 is a touch, but at x = 80 it misses the only box, which spans 15 to 25.
    EXPECT_FALSE(input().IsPointerOverObject(1));
    EXPECT_FALSE(input().IsPointerOverObject(7));
    input().Release(3, {20, 50});
    Frame();
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_FALSE(input().IsPointerOverObject(3));
}

TEST_F(PointerInputTest, RefusedInputIsReportedAndChangesNothing) {
    AddProbe(Box("a", 50, 50, 20), "a");
    EXPECT_EQ(FrameWith([](PointerInput& in) {
                  in.Press(0, {50, 50});
                  in.Press(0, {50, 50});    // already down
                  in.Release(5, {50, 50});  // never pressed
              }),
              "a.enter a.down");
    EXPECT_EQ(log.Count(LogType::Warning, "[PointerInput] press of pointer 0 ignored"), 1);

    // Pointer 0 is still down, so ids from 1 up to the maximum fill the remaining places. Pointer
    // 99 then finds none free, and the count stays at 16.
    for (int id = 1; id < PointerInput::kMaxPointers; ++id) input().Press(id, {1, 1});
    input().Press(99, {50, 50});
    Frame();
    EXPECT_EQ(input().touchCount(), 16);
    EXPECT_EQ(log.Count(LogType::Warning, "[PointerInput] press of pointer 99 refused"), 1);

    // Five inputs more than the queue holds give one warning for the frame and not one for each
    // dropped input.
    for (int i = 0; i < PointerInput::kMaxQueuedInputs + 5; ++i) input().Move(0, {50, 50});
    Frame();
    EXPECT_EQ(log.Count(LogType::Warning, "inputs in one frame"), 1);
}

TEST_F(PointerInputTest, SelectionGetsUpdatesSubmitsAndIsClearedByAPressElsewhere) {
    SceneObject* a = Box("a", 20, 50, 10);
    SceneObject* b = Box("b", 80, 50, 10);
    AddProbe(a, "a");
    AddProbe(b, "b");
    input().SetSelectedObject(a);
    // Selecting calls the handlers at once, without waiting for a frame.
    EXPECT_EQ(journal.Text(), "a.select");
    // The selected object gets its update before the submit of the same frame.
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Submit(); }), "a.updateselected a.submit");
    journal.lines.clear();
    input().SetSelectedObject(b);
    EXPECT_EQ(journal.Text(), "a.deselect b.select");
    // A press on the selected object keeps it; a press elsewhere clears it.
    EXPECT_EQ(FrameWith([](PointerInput& in) { in.Press(0, {80, 50}); }), "b.updateselected b.enter b.down");
    EXPECT_EQ(FrameWith([](PointerInput& in) {
                  in.Release(0, {80, 50});
                  // The press clears the selection before a gets its down, and it does not select
                  // a, so nothing is selected afterwards.
                  in.Press(0, {20, 50});
              }),
              "b.updateselected b.up b.click1 b.exit a.enter b.deselect a.down");
    EXPECT_EQ(input().selectedObject(), nullptr);
}

TEST_F(PointerInputTest, ScrollGoesToTheObjectUnderThePoint) {
    AddProbe(Box("a", 50, 50, 20), "a");
    EXPECT_EQ(FrameWith([](PointerInput& in) {
                  in.Scroll({50, 50}, {0, 3});
                  // Nothing lies at (5, 5), so the second scroll reaches no handler and the
                  // journal holds just one entry.
                  in.Scroll({5, 5}, {0, 3});
              }),
              "a.scroll");
}

TEST_F(PointerInputTest, ADestroyedInputIsMadeAnewAndForgetsItsPointers) {
    input().Press(0, {50, 50});
    Frame();
    ASSERT_EQ(input().touchCount(), 1);
    host->Destroy(input().owner());
    Frame();
    // Find has to be checked before input() is called again, since input() makes a new object when
    // there is none.
    EXPECT_EQ(PointerInput::Find(), nullptr);
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(PointerInputTest, TheMouseIsWhereTheLastTakenInputWas) {
    EXPECT_EQ(input().mousePosition(), (Vec2{0, 0}));
    input().Press(0, {10, 20});
    EXPECT_EQ(input().mousePosition(), (Vec2{0, 0}));  // queued, not yet taken
    Frame();
    EXPECT_EQ(input().mousePosition(), (Vec2{10, 20}));
    input().Move(0, {30, 40});
    input().Release(0, {35, 45});
    Frame();
    EXPECT_EQ(input().mousePosition(), (Vec2{35, 45}));
    input().Scroll({70, 80}, {0, 1});
    // A submit has no position, so the mouse stays where the scroll before it was.
    input().Submit();
    Frame();
    EXPECT_EQ(input().mousePosition(), (Vec2{70, 80}));
}

}  // namespace

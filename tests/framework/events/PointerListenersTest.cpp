/*
 * Presses, drags and scrolls on boxes in the pointer scene and checks which component hears what,
 * in which order. Listeners offer callbacks for the events of their own object, connectors hand
 * events on to a listener on another object, and penetraters pass them to what lies underneath.
 * Pointer input only takes effect in the next Frame, so helpers and tests step the host after it.
 * Expected strings list the journal in call order, so a missing, doubled or misplaced callback
 * fails the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerScene.h"
#include "framework/events/ClickConnector.h"
#include "framework/events/ClickListener.h"
#include "framework/events/ClickPenetrater.h"
#include "framework/events/ComponentUtil.h"
#include "framework/events/DragConnector.h"
#include "framework/events/DragListener.h"
#include "framework/events/DragPenetrater.h"
#include "framework/events/EventConnector.h"
#include "framework/events/EventListener.h"
#include "framework/events/EventPenetrater.h"

using namespace ZendricCore;
using engine::BoxCollider;
using engine::BoxCollider2D;

namespace {

class PointerListenersTest : public eventstest::PointerSceneTest {
protected:
    // Writes every press callback of the listener into the journal as "<name>.<what>".
    void NotePresses(ClickListener* l, const std::string& name) {
        l->onClickDown += Note(name + ".down");
        l->onClickUp += Note(name + ".up");
        l->onClick += Note(name + ".click");
    }
    // A drag from the point to 12 pixels higher (past the 10-pixel threshold) and the release there.
    void DragUp(engine::Vec2 from) {
        input().Press(0, from);
        Frame();
        input().Move(0, {from.x, from.y + 12});
        Frame();
        input().Release(0, {from.x, from.y + 12});
        Frame();
    }
};

TEST_F(PointerListenersTest, TheFormAccessorsAddAColliderOnlyWhenTheObjectHasNone) {
    engine::SceneObject* bare = host->CreateObject("bare");
    ClickListener* listener = ClickListener::GetForm2D(bare);
    EXPECT_EQ(bare->GetComponents<BoxCollider2D>().size(), 1u);
    EXPECT_EQ(ClickListener::GetForm2D(bare), listener);  // has one already: adds none
    EXPECT_EQ(bare->GetComponents<BoxCollider2D>().size(), 1u);
    EXPECT_EQ(bare->GetComponents<ClickListener>().size(), 1u);

    engine::SceneObject* plain = host->CreateObject("plain");
    // The listener is still created; just the collider is left out.
    EXPECT_NE(DragListener::GetForm3D(plain, AddCollider::Never), nullptr);
    EXPECT_EQ(plain->GetComponent<BoxCollider>(), nullptr);
    // The second accessor, with its default, supplies the 3D collider that the first one withheld.
    EXPECT_NE(EventListener::GetForm3D(plain), nullptr);
    EXPECT_EQ(plain->GetComponents<BoxCollider>().size(), 1u);
    // The casts pick the overload: a component leads to the listener on its owner, and a null
    // object gives null instead of a new listener.
    EXPECT_EQ(ClickListener::Get(static_cast<engine::Component*>(listener)), listener);
    EXPECT_EQ(ClickListener::Get(static_cast<engine::SceneObject*>(nullptr)), nullptr);
}

TEST_F(PointerListenersTest, GetBoxCollider2DAddsItsOwnColliderOnceEvenBesideAnExistingOne) {
    ClickListener* listener = ClickListener::GetForm2D(host->CreateObject("o"));
    BoxCollider2D* own = listener->GetBoxCollider2D();
    // One collider came from GetForm2D, which the listener does not count as its own, and one from
    // the call above.
    EXPECT_EQ(listener->owner()->GetComponents<BoxCollider2D>().size(), 2u);
    EXPECT_EQ(listener->GetBoxCollider2D(), own);
    EXPECT_EQ(listener->boxCollider2D.get(), own);
    host->Destroy(own);
    // The remembered collider is destroyed, so a new one is made. No frame has passed, so the old
    // one still occupies its memory and the two addresses cannot be equal by chance.
    BoxCollider2D* again = listener->GetBoxCollider2D();
    EXPECT_NE(again, own);
    EXPECT_EQ(listener->GetBoxCollider(), listener->GetBoxCollider());
}

TEST_F(PointerListenersTest, CallbacksCombineAndAreEmptiedByClearAllEventAndByDestruction) {
    ClickListener* listener = ClickListener::GetForm2D(Box("block", 50, 50, 20));
    // Kept so that -= can name the same callback again; one built anew by Note would not do for
    // that.
    const PointerCallback::Callback first = Note("first");
    listener->onClick += first;
    listener->onClick += Note("second");
    Tap({50, 50});
    listener->onClick -= first;
    Tap({50, 50});
    // The first tap writes "first second"; after the removal the second tap writes just "second".
    EXPECT_EQ(Calls(), "first second second");

    listener->onLongPress += [](engine::SceneObject*) {};
    listener->ClearAllEvent();
    EXPECT_FALSE(listener->onClick);
    EXPECT_FALSE(listener->onLongPress);
    EXPECT_NE(listener->owner()->GetComponent<BoxCollider2D>(), nullptr);  // colliders stay

    EventListener* events = EventListener::Get(listener->owner());
    events->onScroll += Note("scroll");
    events->onSelect += [](engine::BaseEventData&) {};
    // The two checks below must come before the next Frame, while the destroyed listener can still
    // be read.
    host->Destroy(events);
    EXPECT_FALSE(events->onScroll);  // memory lives until the frame ends
    EXPECT_FALSE(events->onSelect);
}

TEST_F(PointerListenersTest, EventListenerHearsAWholeDragAndTheSelection) {
    EventListener* l = EventListener::GetForm2D(Box("block", 50, 50, 40));
    l->onPointerEnter += Note("enter");
    l->onPointerExit += Note("exit");
    l->onClickDown += Note("down");
    l->onClickUp += Note("up");
    l->onClick += Note("click");
    l->onInitializePotentialDrag += Note("init");
    l->onBeginDrag += Note("begin");
    l->onDrag += Note("drag");
    l->onEndDrag += Note("end");
    l->onDrop += Note("drop");
    l->onScroll += Note("scroll");
    // The selection callbacks take BaseEventData, so they cannot use Note.
    l->onSelect += [this](engine::BaseEventData&) { calls.push_back("select"); };
    l->onUpdateSelect += [this](engine::BaseEventData&) { calls.push_back("update"); };
    l->onSubmit += [this](engine::BaseEventData&) { calls.push_back("submit"); };
    l->onDeselect += [this](engine::BaseEventData&) { calls.push_back("deselect"); };

    DragUp({50, 50});
    // The box spans 30 to 70, so the release at y = 62 is still on it and clicks in spite of the
    // drag. The click comes before the end of the drag, and the exit last.
    EXPECT_EQ(Calls(), "enter down init begin drag up click end exit");
    calls.clear();
    // Called before the selection but written after it: scroll and submit wait for the Frame,
    // while selecting and deselecting call back at once. That is also why no Frame follows the
    // deselection.
    input().Scroll({50, 50}, {0, 1});
    input().SetSelectedObject(l->owner());
    input().Submit();
    Frame();
    input().SetSelectedObject(nullptr);
    EXPECT_EQ(Calls(), "select update scroll submit deselect");
}

TEST_F(PointerListenersTest, DragListenerHearsDragsAndPresses) {
    DragListener* l = DragListener::GetForm2D(Box("block", 50, 50, 40));
    l->onClickDown += Note("down");
    l->onInitializePotentialDrag += Note("init");
    l->onBeginDrag += Note("begin");
    l->onDrag += Note("drag");
    l->onEndDrag += Note("end");
    l->onClickUp += Note("up");
    l->onClick += Note("click");
    DragUp({50, 50});
    // The same order as for EventListener, without the enter and exit.
    EXPECT_EQ(Calls(), "down init begin drag up click end");
}

TEST_F(PointerListenersTest, AClickConnectorLetsItsListenerTrackALongPress) {
    // Get adds no collider, so whatever this listener hears must come through the connector.
    ClickListener* target = ClickListener::Get(host->CreateObject("target"));  // not under the pointer
    NotePresses(target, "target");
    engine::SceneObject* pressed = nullptr;
    target->onLongPress += [&](engine::SceneObject* o) { pressed = o; };
    ClickConnector* connector = ClickConnector::Get(Box("proxy", 50, 50, 20));

    Tap({50, 50});  // not connected yet
    EXPECT_TRUE(calls.empty());
    connector->listener = target->refAs<ClickListener>();
    input().Press(0, {50, 50});
    // The first of the four 0.5 s frames takes the press and the other three hold it for 1.5 s,
    // beyond the listener's default of 1 s.
    host->StepFrames(4, 0.5f);
    input().Release(0, {50, 50});
    Frame();
    // The long press names the listener's own object, not the proxy that was touched.
    EXPECT_EQ(pressed, target->owner());
    EXPECT_EQ(Calls(), "target.down target.up");  // the long press took the click

    host->Destroy(target->owner());
    Tap({50, 50});  // a destroyed listener is skipped
    EXPECT_EQ(Calls(), "target.down target.up");
}

TEST_F(PointerListenersTest, EventAndDragConnectorsForwardToTheirListeners) {
    EventListener* events = EventListener::Get(host->CreateObject("events"));
    events->onBeginDrag += Note("events.begin");
    events->onEndDrag += Note("events.end");
    events->onClick += Note("events.click");
    DragListener* drags = DragListener::Get(host->CreateObject("drags"));
    drags->onDrag += Note("drags.drag");
    drags->onClick += Note("drags.click");  // a drag connector forwards no clicks
    engine::SceneObject* proxy = Box("proxy", 50, 50, 40);
    // Two connectors share one proxy, and each drag step goes to both. The listeners note
    // different steps, so the journal shows which path each one took.
    EventConnector::Get(proxy)->listener = events->refAs<EventListener>();
    DragConnector::Get(proxy)->listener = drags->refAs<DragListener>();
    DragUp({50, 50});
    EXPECT_EQ(Calls(), "events.begin drags.drag events.click events.end");
}

TEST_F(PointerListenersTest, AClickPenetraterPassesTheClickToTheObjectUnderneath) {
    // Smaller z is nearer: the cover at -2 takes the touch first, then come the block at 0 and the
    // floor at 1.
    ClickPenetrater* cover = ClickPenetrater::Add(Box("cover", 50, 50, 30, -2));
    ClickListener* block = ClickListener::GetForm2D(Box("block", 50, 50, 20, 0));
    ClickListener* floor = ClickListener::GetForm2D(Box("floor", 50, 50, 40, 1));
    NotePresses(block, "block");
    NotePresses(floor, "floor");
    engine::SceneObject* pressTarget = nullptr;
    // The event that is passed on must name its receiver as the pressed object, not the cover that
    // was hit.
    block->onClick += [&](engine::PointerEventData& e) { pressTarget = e.pointerPress.get(); };

    Tap({50, 50});
    EXPECT_EQ(Calls(), "block.down block.up block.click");
    EXPECT_EQ(pressTarget, block->owner());

    calls.clear();
    // Now everything underneath gets the event. Each kind goes through all receivers, nearest
    // first, before the next kind starts, hence down, down, up, up, click, click.
    cover->isPenetrateOnce = false;
    Tap({50, 50});
    EXPECT_EQ(Calls(), "block.down floor.down block.up floor.up block.click floor.click");

    calls.clear();
    ClickPenetrater::Remove(block->owner());  // has none: nothing happens
    ClickPenetrater::Remove(cover->owner());
    // Gives the removal a frame to complete before the tap. The cover keeps its box collider, so
    // it still takes the hit.
    Frame();
    Tap({50, 50});  // nothing passes the press on now: the cover hides the block
    EXPECT_EQ(Calls(), "");
    EXPECT_TRUE(ClickPenetrater::Add(block->owner())->isPenetrateOnce);
}

TEST_F(PointerListenersTest, StackedPenetratersReachTheBottomOnceAndNeverTheScreenCorner) {
    ClickPenetrater::Add(Box("cover", 50, 50, 30, -2));
    ClickPenetrater::Add(Box("sheet", 50, 50, 200, -1));  // covers the whole screen, (0, 0) too
    NotePresses(ClickListener::GetForm2D(Box("block", 50, 50, 20, 0)), "block");
    // Spans (0, 0) to (4, 4), so it would be heard if a penetrater searched from a default
    // position instead of the touched point.
    NotePresses(ClickListener::GetForm2D(Box("corner", 2, 2, 4, 0)), "corner");
    Tap({50, 50});
    // The cover passes to the sheet and the sheet to the block. One set of notes shows that the
    // two do not both deliver to it.
    EXPECT_EQ(Calls(), "block.down block.up block.click");
}

TEST_F(PointerListenersTest, AnEventPenetraterPassesDragsToTheObjectUnderneath) {
    EventPenetrater::Get(Box("cover", 50, 50, 60, -1));
    DragListener* below = DragListener::GetForm2D(Box("below", 50, 50, 40, 0));
    below->onClickDown += Note("down");
    below->onBeginDrag += Note("begin");
    below->onDrag += [this](engine::PointerEventData& e) {
        // While dragging, the event passed on must name one object both as dragged and as first
        // pressed; a mix of cover and receiver would write the plain "drag".
        calls.push_back(e.pointerDrag.get() == e.rawPointerPress.get() ? "drag of itself" : "drag");
    };
    below->onEndDrag += Note("end");
    below->onClickUp += Note("up");
    below->onClick += Note("click");
    DragUp({50, 50});
    EXPECT_EQ(Calls(), "down begin drag of itself up click end");

    calls.clear();
    // There is none on this object, so the call changes nothing.
    EventPenetrater::Remove(below->owner());
    DragPenetrater::Add(below->owner());
    DragUp({50, 50});  // the cover still passes everything, the drag penetrater below has nothing under it
    EXPECT_EQ(Calls(), "down begin drag of itself up click end");
}

TEST_F(PointerListenersTest, ComponentUtilAnswersForCamerasAndTheFirstTouch) {
    engine::SceneObject* block = Box("block", 50, 50, 20);
    // The fixture's camera starts with just the 2D raycaster, so the 3D one found below was added
    // by the call that enables it.
    EXPECT_EQ(camera->owner()->GetComponent<engine::PhysicsRaycaster>(), nullptr);
    ComponentUtil::SetPhysicsRaycasterEnabled(camera, true);
    ASSERT_NE(camera->owner()->GetComponent<engine::PhysicsRaycaster>(), nullptr);
    EXPECT_TRUE(ComponentUtil::GetOrAddPhysicsRaycaster(camera)->enabled());
    ComponentUtil::SetPhysics2DRaycasterEnabled(camera, false);
    EXPECT_FALSE(ComponentUtil::GetOrAddPhysics2DRaycaster(camera)->enabled());
    // The 3D raycaster is on, but the block has just a 2D collider, so nothing is hit until the 2D
    // one is enabled again.
    EXPECT_TRUE(ComponentUtil::RaycastUI({50, 50}).empty());
    ComponentUtil::SetPhysics2DRaycasterEnabled(camera, true);
    ASSERT_EQ(ComponentUtil::RaycastUI({50, 50}).size(), 1u);
    EXPECT_NE(ComponentUtil::GetOrAddGraphicRaycaster(camera), nullptr);
    EXPECT_EQ(ComponentUtil::RaycastUI({50, 50}).size(), 1u);  // UI graphics: none on this host

    EXPECT_TRUE(ComponentUtil::IsFirstTouchOverNothing());  // no touch at all
    EXPECT_EQ(ComponentUtil::GetObjectUnderFirstTouch(), nullptr);
    EXPECT_FALSE(ComponentUtil::IsFirstTouchOverUI());
    // Pointer id 4 shows that the first touch is not looked up as id 0.
    input().Press(4, {50, 50});
    Frame();
    EXPECT_FALSE(ComponentUtil::IsFirstTouchOverNothing());
    EXPECT_EQ(ComponentUtil::GetObjectUnderFirstTouch(), block);
    // The block is a plain collider object, not a UI graphic: a raycast hit is enough to count as
    // UI here.
    EXPECT_TRUE(ComponentUtil::IsFirstTouchOverUI());

    ClickListener* listener = ClickListener::Get(block);
    // Starts at -1 so that a click that never came differs from one that reports a count of 0.
    int clickCount = -1;
    listener->onClick += [&](engine::PointerEventData& e) { clickCount = e.clickCount; };
    // Calls the listener directly, so no pointer input and no Frame are needed.
    ComponentUtil::SendClick(block);
    EXPECT_EQ(clickCount, 0);
}

}  // namespace
